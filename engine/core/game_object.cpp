/*
 * Builds game objects into the registry in Core(), switches their activity, finds them and
 * attaches components. The Create overloads end in CreateImpl, which makes the Transform,
 * registers the object and then sets its parent. SetActive and AttachComponent update flags and
 * lists first and only then let CoreAccess run callbacks, so those see the new state.
 */
#include "engine/core/game_object.h"

#include "engine/core/core_internal.h"
#include "engine/core/layer_mask.h"
#include "engine/core/live_components.h"

namespace engine {

using detail::Core;
using detail::CoreAccess;
using detail::CoreState;

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject()
{
    // Newest first, the Transform last: a component's destructor may still read its transform.
    while (!m_components.empty())
        m_components.pop_back();
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return CreateImpl(std::move(name), parent, []() { return new Transform(); });
}

GameObject* GameObject::Create(KeptName name, Transform* parent)
{
    // m_name stays empty: the object stores only the address of the kept text, and Name() reads
    // through it until SetName clears the pointer.
    return CreateImpl(
        std::string(), parent, []() { return new Transform(); }, &name.Text());
}

namespace {
constexpr std::size_t kComponentsReserved = 4;
} // namespace

GameObject* GameObject::CreateImpl(std::string name, Transform* parent, Transform* (*makeTransform)(),
                                   const std::string* keptName)
{
    CoreState& core = Core();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->m_keptName = keptName;
    {
        detail::ConstructingScope scope(object);
        object->m_transform = makeTransform();
        // Room for the few components an object usually gets: one allocation instead of a
        // regrowth at the second and third AddComponent (pooled objects are built mid-battle).
        object->m_components.reserve(kComponentsReserved);
        object->m_components.emplace_back(object->m_transform);
        CoreAccess::StampComponents(object);
    }
    object->m_registryIndex = static_cast<std::uint32_t>(core.objects.size());
    core.objects.push_back(std::move(owned));
    ++core.liveObjects;
    if (core.batchDepth > 0) {
        object->m_inBatch = true;
        core.batchObjects.push_back(object);
    }
    // Last, once the object has its Transform, registry slot and batch mark. Without a parent the
    // flags keep their defaults and the object is an active root.
    if (parent)
        object->m_transform->SetParent(parent, false);
    return object;
}

void GameObject::SetActive(bool active)
{
    if (IsDestroyed() || m_activeSelf == active)
        return;
    m_activeSelf = active;
    Transform* parent = m_transform->Parent();
    // Under an inactive parent only the object's own flag changes: its value in the hierarchy
    // stays false, PropagateActive reports no change and no callbacks run. Otherwise the whole
    // subtree has its new flags before SyncSubtree runs the first callback.
    const bool parentActive = !parent || parent->GetGameObject()->ActiveInHierarchy();
    if (CoreAccess::PropagateActive(this, parentActive))
        CoreAccess::SyncSubtree(this);
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Error("layer " + std::to_string(layer) + " is outside 0..31 ('" + Name() + "')");
        return;
    }
    m_layer = layer;
}

// Only the root's mark counts; one set on a child has no effect here while it has a parent.
bool GameObject::IsKeptAcrossLoads() const { return m_transform->Root()->GetGameObject()->m_keptAcrossLoads; }

namespace {

// Cuts off the first segment: "Canvas/Popup" gives "Canvas" and leaves "Popup", which then leaves
// nothing. A trailing slash adds no segment, but "a//b" yields an empty one in the middle.
bool SplitFirst(std::string_view& path, std::string_view& segment)
{
    if (path.empty())
        return false;
    std::size_t slash = path.find('/');
    segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return true;
}

// Follows the rest of the path through active children.
GameObject* FollowActive(GameObject* from, std::string_view rest)
{
    std::string_view segment;
    GameObject* current = from;
    // Takes the first active match at each level and doesn't go back: of two siblings named
    // "Popup" only the first is searched further. An empty rest returns the start object.
    while (SplitFirst(rest, segment)) {
        GameObject* next = nullptr;
        for (Transform* child : current->GetTransform()->Children()) {
            GameObject* candidate = child->GetGameObject();
            if (candidate->ActiveInHierarchy() && candidate->Name() == segment) {
                next = candidate;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    const bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored)
        nameOrPath.remove_prefix(1);
    std::string_view rest = nameOrPath;
    std::string_view first;
    if (!SplitFirst(rest, first))
        return nullptr;
    CoreState& core = Core();
    for (std::size_t i = 0; i < core.objects.size(); ++i) {
        GameObject* object = core.objects[i].get();
        if (!object || !object->ActiveInHierarchy() || object->Name() != first)
            continue;
        if (anchored && object->GetTransform()->Parent())
            continue;
        // A start whose remaining path fails doesn't end the search; a later object with the same
        // first name may still lead to the target.
        if (GameObject* found = FollowActive(object, rest))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (const auto& object : Core().objects)
        if (object && object->ActiveInHierarchy() && object->CompareTag(tag))
            return object.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> out;
    for (const auto& object : Core().objects)
        if (object && object->ActiveInHierarchy() && object->CompareTag(tag))
            out.push_back(object.get());
    return out;
}

// --- detail ----------------------------------------------------------------------------------

void detail::AttachComponent(GameObject* owner, std::unique_ptr<Component> component, std::uint8_t frameCallbacks)
{
    Component* raw = component.get();
    // Comes before SyncBehaviour, so that a component added in an open batch waits for the batch's
    // end.
    CoreAccess::DeferInOpenBatch(owner);
    CoreAccess::OwnerOf(raw) = owner;
    CoreAccess::Components(owner).push_back(std::move(component));
    CoreAccess::StampComponents(owner);
    // By now the component is owned, listed and stamped, so an Awake run from SyncBehaviour finds
    // it through GetComponent.
    if (Behaviour* b = CoreAccess::AsBehaviour(raw)) {
        CoreAccess::Register(b, frameCallbacks);
        CoreAccess::SyncBehaviour(b);
    }
}

void detail::LogRefusedAdd(const GameObject* owner)
{
    Log::Error("AddComponent refused: '" + owner->Name() + "' is destroyed");
}

// Pairs compare by the object's slot first, then by position on it: the third component of the
// object in slot 7 gives {7, 2}.
std::pair<std::uint32_t, std::uint32_t> detail::SceneOrderOf(const Component* component)
{
    const GameObject* object = component->GetGameObject();
    std::uint32_t index = 0;
    while (index < object->ComponentCount() && object->ComponentAt(index) != component)
        ++index;
    return {CoreAccess::RegistryIndex(object), index};
}

bool detail::IsComponentActive(const Component* component)
{
    if (component->IsDestroyed() || !component->GetGameObject()->ActiveInHierarchy())
        return false;
    const Behaviour* b = CoreAccess::AsBehaviour(component);
    return !b || b->Enabled();
}

std::size_t detail::ObjectSlotCount() { return Core().objects.size(); }

GameObject* detail::ObjectAt(std::size_t slot)
{
    CoreState& core = Core();
    // Past the end gives null as well, so a walk may keep a slot count it read before the list
    // shrank.
    return slot < core.objects.size() ? core.objects[slot].get() : nullptr;
}

// The previous owner is saved before it is overwritten, so scopes nest: if a constructor for A
// creates object B, the value goes from A to B and back to A.
detail::ConstructingScope::ConstructingScope(GameObject* owner) : m_previous(Core().constructingFor)
{
    Core().constructingFor = owner;
}

detail::ConstructingScope::~ConstructingScope() { Core().constructingFor = m_previous; }

} // namespace engine
