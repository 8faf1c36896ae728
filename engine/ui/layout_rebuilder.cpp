/*
 * Collects rects whose layout is out of date and rebuilds them together at the end of the frame.
 * Marks are queued without duplicates; RebuildPending adds groups whose signature changed, raises
 * each rect to its topmost connected group and drops roots lying under other roots. Each remaining
 * tree is then calculated and placed, width first and height second. Signatures are stored last,
 * so that the rebuild's own changes do not trigger another one.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Allocated once and never freed, so it outlives static destruction. Refs are held because a rect
// may be destroyed between its mark and the rebuild.
std::vector<Ref<RectTransform>>& Pending()
{
    static auto* pending = new std::vector<Ref<RectTransform>>();
    return *pending;
}

bool IsActiveComponent(const Component* component)
{
    if (!component->GetGameObject()->ActiveInHierarchy())
        return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->Enabled();
}

bool HasActiveGroup(const GameObject* object)
{
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        const Component* component = object->ComponentAt(i);
        if (dynamic_cast<const LayoutGroup*>(component) && IsActiveComponent(component))
            return true;
    }
    return false;
}

// Calls use(T*) for each active component of the class on object, in component order. Walked in
// place: a rebuild visits every node of the tree four times, and a list per visit would allocate.
template <class T, class Use> void ForEachActive(GameObject* object, Use use)
{
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (T* match = dynamic_cast<T*>(component); match && IsActiveComponent(component))
            use(match);
    }
}

// Children go first because a group's totals are sums or maxima of what its children answer.
// Inactive subtrees are skipped whole.
void Calculate(Transform* node, bool horizontal)
{
    GameObject* object = node->GetGameObject();
    if (!object->ActiveInHierarchy())
        return;
    for (Transform* child : node->Children())
        Calculate(child, horizontal);
    ForEachActive<ILayoutElement>(object, [horizontal](ILayoutElement* element) {
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    });
}

// Runs parents first, the opposite of Calculate: a group divides up its own size, which its
// parent's group may have just set.
void Control(Transform* node, bool horizontal)
{
    GameObject* object = node->GetGameObject();
    if (!object->ActiveInHierarchy())
        return;
    // Self controllers (a content size fitter) size the object before the groups place in it.
    for (const bool self : {true, false}) {
        ForEachActive<ILayoutController>(object, [horizontal, self](ILayoutController* controller) {
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != self)
                return;
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        });
    }
    for (Transform* child : node->Children())
        Control(child, horizontal);
}

// Climbs while the direct parent has an active group, since a changed child can alter that group's
// totals. For a row inside a column inside a plain panel the root is the column; a rect whose
// parent has no group is its own root.
RectTransform* LayoutRoot(RectTransform* rect)
{
    RectTransform* root = rect;
    for (RectTransform* parent = rect->ParentRect(); parent; parent = parent->ParentRect()) {
        if (!HasActiveGroup(parent->GetGameObject()))
            break;
        root = parent;
    }
    return root;
}

void Rebuild(RectTransform* rect)
{
    // The order is fixed. Placement needs the totals of its axis, the vertical pass needs the
    // child list collected by the horizontal one, and heights may depend on widths already set.
    Transform* node = rect->GetTransform();
    Calculate(node, true);
    Control(node, true);
    Calculate(node, false);
    Control(node, false);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect)
{
    if (!rect || rect->IsDestroyed())
        return;
    EnsureRegistered();
    // A rect marked again before the rebuild (a counter set at every kill) needs no second entry.
    std::vector<Ref<RectTransform>>& pending = Pending();
    if (std::none_of(pending.begin(), pending.end(),
                     [rect](const Ref<RectTransform>& ref) { return ref.Get() == rect; }))
        pending.emplace_back(rect);
}

// Rebuilds from the given rect downwards without climbing to a parent group. Storing the
// signatures keeps the end-of-frame step from taking the new sizes for changes. A mark already
// queued stays queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (!rect || rect->IsDestroyed())
        return;
    Rebuild(rect);
    for (LayoutGroup* group : rect->GetGameObject()->GetComponentsInChildren<LayoutGroup>())
        group->RememberSignature();
}

// Covers queued marks only; a changed signature is not seen until RebuildPending compares it.
bool LayoutRebuilder::HasPending() { return !Pending().empty(); }

void LayoutRebuilder::RebuildPending()
{
    // Kept from frame to frame with their storage; what a rebuild marks goes to the next frame.
    static auto* groups = new std::vector<LayoutGroup*>();
    LayoutGroup::FindAllInto(*groups);
    // Catches changes that mark nothing themselves, such as a child added, reordered or toggled,
    // or the group resized.
    for (LayoutGroup* group : *groups)
        if (group->SignatureChanged())
            MarkLayoutForRebuild(group->GetRectTransform());
    if (Pending().empty())
        return;
    static auto* pending = new std::vector<Ref<RectTransform>>();
    static auto* roots = new std::vector<RectTransform*>();
    static auto* outer = new std::vector<RectTransform*>();
    pending->clear();
    // Swapping empties the shared queue before any rebuild runs, so marks made during one land in
    // a separate list and the loop below is not disturbed.
    pending->swap(Pending());
    roots->clear();
    for (const Ref<RectTransform>& ref : *pending) {
        RectTransform* rect = ref.Get();
        // The mark is dropped here, not kept for when the object becomes active again.
        if (!rect || !rect->GetGameObject()->ActiveInHierarchy())
            continue;
        RectTransform* root = LayoutRoot(rect);
        // Several marked children of one group lead to the same root, which is rebuilt once.
        if (std::find(roots->begin(), roots->end(), root) == roots->end())
            roots->push_back(root);
    }
    pending->clear();
    // An outer root covers the roots below it.
    outer->clear();
    for (RectTransform* root : *roots) {
        // Nested roots arise when a plain object sits between two groups. The outer walk passes
        // through plain objects and reaches the inner group anyway.
        const bool covered = std::any_of(roots->begin(), roots->end(), [root](RectTransform* other) {
            return other != root && root->GetTransform()->IsChildOf(other->GetTransform());
        });
        if (!covered)
            outer->push_back(root);
    }
    for (RectTransform* root : *outer)
        if (Ref<RectTransform>(root))
            Rebuild(root);
    // Done for all found groups, not just the rebuilt ones, after every size is final. Without it,
    // a group resized by its parent would look changed in the next frame and be rebuilt again.
    LayoutGroup::FindAllInto(*groups);
    for (LayoutGroup* group : *groups)
        group->RememberSignature();
}

void LayoutRebuilder::EnsureRegistered()
{
    // The local static makes the registration happen once, on the first call, however often
    // components call this.
    static const int id = FrameSystems::Register(EFramePhase::END_OF_FRAME, 0, "UiLayout", [] { RebuildPending(); });
    (void)id;
}

} // namespace engine
