// LayoutGroup: the base of the components that place their children's rectangles (horizontal,
// vertical and grid groups). Children are placed in sibling order; inactive children and those
// whose LayoutElement ignores layout are skipped. Positions are set from the parent's top-left
// corner inwards (the child's anchors move to that corner along each placed axis).
//
// A group rebuilds at the end of the frame once marked dirty: when one of its settings changes,
// when it is enabled or disabled, and when the set of its laid-out children or its own size
// changed since its last rebuild. LayoutRebuilder::ForceRebuildLayoutImmediate places at once.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/ui/layout_element.h"

namespace engine {

// Padding in the group's units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Where children sit inside the group when they leave space free.
enum class EChildAlignment {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT,
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    // Every live LayoutGroup of the scene, as FindObjectsOfType<LayoutGroup>(includeInactive) gives them.
    static std::vector<LayoutGroup*> FindAll(bool includeInactive = false);
    // The same into out (emptied first), which keeps its storage: the per-frame layout pass.
    static void FindAllInto(std::vector<LayoutGroup*>& out, bool includeInactive = false);
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset Padding() const { return m_padding; }
    void SetPadding(RectOffset padding);
    EChildAlignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(EChildAlignment alignment);

    // The children taking part in the current rebuild, in sibling order (valid during a rebuild).
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }

    // ILayoutElement: the base collects the children; subclasses add their totals.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin.x; }
    float PreferredWidth() const override { return m_totalPreferred.x; }
    float FlexibleWidth() const override { return m_totalFlexible.x; }
    float MinHeight() const override { return m_totalMin.y; }
    float PreferredHeight() const override { return m_totalPreferred.y; }
    float FlexibleHeight() const override { return m_totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    RectTransform* GetRectTransform() const { return GetComponent<RectTransform>(); }
    // Marks the group for the end-of-frame rebuild.
    void SetDirty();

    // What the end-of-frame step compares to see whether the children or the size changed.
    std::size_t ChildrenSignature() const;
    void RememberSignature() { m_signature = ChildrenSignature(); }
    bool SignatureChanged() const { return m_signature != ChildrenSignature(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of requiredSpace (without padding) starts along axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (0 = left or top).
    float GetAlignmentOnAxis(int axis) const;
    // Places the child at pos from the group's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    template <class T> void SetProperty(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

private:
    RectOffset m_padding;
    EChildAlignment m_childAlignment = EChildAlignment::UPPER_LEFT;
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin;
    Vector2 m_totalPreferred;
    Vector2 m_totalFlexible;
    std::size_t m_signature = 0;
};

} // namespace engine
