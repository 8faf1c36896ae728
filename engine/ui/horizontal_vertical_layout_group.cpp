/*
 * Turns the children's min, preferred and flexible sizes into group totals, then places the
 * children from those totals. For each axis CalcAlongAxis must run before SetChildrenAlongAxis,
 * because the placement reads the totals stored in the base class. Both work in one of two modes:
 * along the stacking axis sizes add up, across it the largest child counts. The row and column
 * classes differ only in the isVertical flag they pass, which selects the mode for each axis.
 */
#include "engine/ui/horizontal_vertical_layout_group.h"

#include "engine/math/mathf.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    // An uncontrolled child has min equal to preferred, so it neither shrinks nor grows; only its
    // slot can, when force-expand makes it flexible.
    if (!controlSize) {
        min = child->SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This is a floor, not an override: a child with flexible 3 keeps 3 and still gets three times
    // the share of a child raised to 1.
    if (forceExpand)
        flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const RectOffset padding = Padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    const bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when axis is not the stacking axis: a row (isVertical false) gives false for axis 0 and
    // true for axis 1, a column the reverse.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*>& children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, the last included, so one is taken back. With
    // padding 20, spacing 10 and children of 50 and 30, the sum 120 becomes 110. An empty group
    // stays at its padding alone.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const RectOffset padding = Padding();
    const float size = GetRectTransform()->Size()[axis];
    const bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    const bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*>& children = RectChildren();
    if (alongOtherAxis) {
        // Across the stacking axis each child is fitted on its own. In a size of 100 with padding
        // 10 + 10, a child with min 10 and preferred 40 gets 40 when not flexible and the full
        // inner 80 when flexible. A min above the inner size wins, and the child then overflows.
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: a child of 30 in a slot
                // of 80 at alignment 0.5 moves in by 25.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total goes one of two ways. If nothing is flexible, the whole run
    // of children is shifted by the alignment; the padding is subtracted first because
    // GetStartOffset adds it again. Otherwise it is shared by flexible weight: a surplus of 100
    // over weights 1 and 3 gives 25 and 75.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Says how far all children stand between min and preferred: size 150 with totals 100 and 200
    // gives 0.5. Below the total min it stays 0, so children keep their min and run past the edge.
    // Equal totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + m_spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call refills RectChildren, which CalcAlongAxis walks, so it must come first. The
    // vertical pass reuses that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace engine
