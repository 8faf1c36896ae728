// Layout sizes: what a layout group asks of each child along an axis (minimum, preferred and
// flexible size, in the parent's units), the interfaces of the components that answer or control
// layout, and LayoutElement, the component that states a child's sizes by hand.
//
// A child's size along an axis is read from the active components on it that answer layout
// sizes: of those that give a value (0 or more; -1 means "no say"), the one with the highest
// priority wins, the largest value among equal priorities. Unanswered sizes read 0; the preferred
// size is never below the minimum.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Answers layout sizes (layout groups for their children's total; LayoutElement by hand).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes are read: horizontal inputs, then after the
    // horizontal placement the vertical ones.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

// Places rectangles: its own (self controllers: content size fitters) or its children's (groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// A controller of its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    // A child that ignores layout is neither placed nor counted by its parent's group.
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const override { return m_minWidth; }
    void SetMinWidth(float value) { Set(m_minWidth, value); }
    float MinHeight() const override { return m_minHeight; }
    void SetMinHeight(float value) { Set(m_minHeight, value); }
    float PreferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value) { Set(m_preferredWidth, value); }
    float PreferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value) { Set(m_preferredHeight, value); }
    float FlexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(m_flexibleWidth, value); }
    float FlexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(m_flexibleHeight, value); }
    // 1 by default, above the groups' 0.
    int LayoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

namespace LayoutUtility {

// axis 0 = width, 1 = height.
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
// Whether the object's active LayoutElement says to ignore layout.
bool IgnoresLayout(const GameObject* object);

} // namespace LayoutUtility

} // namespace engine
