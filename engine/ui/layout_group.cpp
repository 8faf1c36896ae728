/*
 * Supplies what the placing groups share: the list of laid-out children, the totals per axis,
 * alignment arithmetic and change detection. The horizontal input pass refills the child list,
 * subclasses then store totals through SetLayoutInputForAxis, and the placement pass reads both.
 * Groups also enter themselves in a live list, which the end-of-frame step walks to compare
 * signatures.
 */
#include "engine/ui/layout_group.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/live_components.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

std::vector<LayoutGroup*> LayoutGroup::FindAll(bool includeInactive)
{
    return LiveComponents<LayoutGroup>::Instance().Find(includeInactive);
}

void LayoutGroup::FindAllInto(std::vector<LayoutGroup*>& out, bool includeInactive)
{
    LiveComponents<LayoutGroup>::Instance().FindInto(out, includeInactive);
}

LayoutGroup::LayoutGroup() { LiveComponents<LayoutGroup>::Instance().Add(this); }

LayoutGroup::~LayoutGroup() { LiveComponents<LayoutGroup>::Instance().Remove(this); }

void LayoutGroup::Awake()
{
    RectTransform::Of(GetGameObject());
    LayoutRebuilder::EnsureRegistered();
}

void LayoutGroup::OnEnable() { SetDirty(); }

// The parent is marked rather than this rect because RebuildPending drops rects whose object is
// inactive, and a mark here would be lost in that case.
void LayoutGroup::OnDisable()
{
    // The parent's layout may have counted this group's sizes.
    if (RectTransform* rect = GetRectTransform())
        if (RectTransform* parent = rect->ParentRect())
            LayoutRebuilder::MarkLayoutForRebuild(parent);
}

void LayoutGroup::SetPadding(RectOffset padding) { SetProperty(m_padding, padding); }
void LayoutGroup::SetChildAlignment(EChildAlignment alignment) { SetProperty(m_childAlignment, alignment); }

void LayoutGroup::SetDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Rebuilt from scratch on each horizontal pass. The raw pointers are not refreshed between
    // rebuilds, so the list must not be relied on outside one.
    m_rectChildren.clear();
    for (Transform* child : GetTransform()->Children()) {
        GameObject* object = child->GetGameObject();
        if (!object->ActiveInHierarchy() || LayoutUtility::IgnoresLayout(object))
            continue;
        if (RectTransform* rect = object->GetComponent<RectTransform>())
            m_rectChildren.push_back(rect);
    }
}

// Order matters in the hash, so swapping two siblings changes it. Inactive and ignoring children
// are mixed in with their state, so toggling either shows up. The children's own sizes are not
// included; a change there needs its own mark.
std::size_t LayoutGroup::ChildrenSignature() const
{
    std::size_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::size_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (Transform* child : GetTransform()->Children()) {
        const GameObject* object = child->GetGameObject();
        mix(static_cast<std::size_t>(object->GetInstanceID()));
        mix(object->ActiveSelf() ? 1u : 2u);
        mix(LayoutUtility::IgnoresLayout(object) ? 3u : 4u);
    }
    if (const RectTransform* rect = GetRectTransform()) {
        const Vector2 size = rect->Size();
        mix(std::hash<float>{}(size.x));
        mix(std::hash<float>{}(size.y));
    }
    return hash;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // Relies on the enum's order of three rows of three: MIDDLE_RIGHT is 5, so 5 % 3 = 2 gives 1
    // across and 5 / 3 = 1 gives 0.5 down.
    const int alignment = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    const float availableSpace = GetRectTransform()->Size()[axis];
    // Width 200 with padding 10 left and 30 right and content of 100 leaves 60, so centred content
    // starts at 10 + 30 = 40. The surplus goes negative when content is too large: content of 200
    // starts at -10, spilling over both sides.
    const float surplus = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size)
{
    if (!child)
        return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? ERectEdge::LEFT : ERectEdge::TOP, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos)
{
    if (!child)
        return;
    // Passes the current size back in, so only the position changes.
    SetChildAlongAxis(child, axis, pos, child->Size()[axis]);
}

} // namespace engine
