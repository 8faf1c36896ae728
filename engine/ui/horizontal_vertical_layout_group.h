// Horizontal and vertical layout groups: children in a row (left to right) or a column (top to
// bottom) with spacing between them. With child control along an axis the group sets the
// children's sizes from their layout sizes (min, preferred, then flexible share of what is left);
// without it the children keep their sizes and are only placed. Force-expand makes every child
// flexible (at least 1) along that axis, so free space is shared out instead of left over.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }
    bool ChildForceExpandWidth() const { return m_forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_forceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return m_forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_forceExpandHeight, value); }
    bool ChildControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_controlWidth, value); }
    bool ChildControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_controlHeight, value); }

protected:
    // isVertical: the group stacks along y.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_spacing = 0.0f;
    bool m_forceExpandWidth = true;
    bool m_forceExpandHeight = true;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
