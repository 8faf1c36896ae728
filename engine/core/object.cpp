/*
 * Carries objects from handle slot to destruction, and keeps behaviours' callbacks in step with
 * their active state. A constructor takes a slot in the global handle table; a destroy bumps the
 * slot's counters, so existing handles read empty, while the memory waits in a pending list and
 * the slot is given back only in the destructor. Activation runs from PropagateActive, which sets
 * flags, through SyncSubtree down to SyncBehaviour, which runs callbacks. Destruction marks a
 * whole hierarchy first, then runs OnDisable and OnDestroy over it. Callbacks may re-enter this
 * code, so state flags change before the callback that announces them.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/core_internal.h"
#include "engine/core/lifecycle.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

using detail::Core;
using detail::CoreAccess;
using detail::CoreState;

// --- Object ----------------------------------------------------------------------------------

namespace {

// Steps a counter and skips 0 when it wraps: 4294967295 goes to 1. Slots also start at 1, so a
// default handle (index 0, generation 0) never matches slot 0.
std::uint32_t Next(std::uint32_t& counter)
{
    counter = counter + 1 == 0 ? 1 : counter + 1;
    return counter;
}

} // namespace

// Reuses the slot freed last, or appends one. A reused slot keeps its bumped counters, which is
// what makes handles to its former owner fail.
std::uint32_t detail::TakeHandleSlot()
{
    CoreState& core = Core();
    HandleTable& handles = g_handles;
    if (!core.freeHandles.empty()) {
        const std::uint32_t index = core.freeHandles.back();
        core.freeHandles.pop_back();
        return index;
    }
    // Both arrays grow together and share one capacity: 1024 at first, then 2048, 4096 and so on.
    // Growth moves them, so no pointer into either may be kept across a construction.
    if (handles.size == handles.capacity) {
        const std::uint32_t capacity = handles.capacity == 0 ? 1024 : handles.capacity * 2;
        auto* grown = new std::uint32_t[capacity];
        std::copy(handles.generations, handles.generations + handles.size, grown);
        delete[] handles.generations;
        handles.generations = grown;
        auto* grownLives = new std::uint32_t[capacity];
        std::copy(handles.lives, handles.lives + handles.size, grownLives);
        delete[] handles.lives;
        handles.lives = grownLives;
        handles.capacity = capacity;
    }
    handles.generations[handles.size] = 1;
    handles.lives[handles.size] = 1;
    return handles.size++;
}

// Moves both counters, so Ref and LifeRef go empty together. The index is not reusable yet; that
// takes FreeHandleSlot.
void detail::RetireHandleSlot(std::uint32_t index)
{
    Next(g_handles.generations[index]);
    Next(g_handles.lives[index]);
}

void detail::FreeHandleSlot(std::uint32_t index) { Core().freeHandles.push_back(index); }

Object::Object() : m_handleIndex(detail::TakeHandleSlot())
{
    m_handleGeneration = detail::g_handles.generations[m_handleIndex];
    m_handleLife = detail::g_handles.lives[m_handleIndex];
    m_instanceId = Core().nextInstanceId++;
}

// An object deleted without Destroy is retired here; one already destroyed must not be bumped
// again. Until this point the slot stays taken, so no new object shares an index with one awaiting
// its free.
Object::~Object()
{
    if (!m_destroyed)
        CoreAccess::RetireHandle(this);
    detail::FreeHandleSlot(m_handleIndex);
}

void detail::CoreAccess::RetireHandle(Object* object)
{
    RetireHandleSlot(object->m_handleIndex);
    object->m_destroyed = true;
}

// --- Handled ---------------------------------------------------------------------------------

Handled::Handled() : m_handleIndex(detail::TakeHandleSlot())
{
    m_handleGeneration = detail::g_handles.generations[m_handleIndex];
    m_handleLife = detail::g_handles.lives[m_handleIndex];
}

Handled::~Handled()
{
    detail::RetireHandleSlot(m_handleIndex);
    detail::FreeHandleSlot(m_handleIndex);
}

// Only the generation moves. With generation 5, older Refs hold 5 and the table now says 6; the
// object's own copy must follow to 6, or Refs made from now on would be empty at once. The life is
// untouched, so LifeRefs still match.
void Object::EndHandles(Object* object)
{
    if (!object || object->m_destroyed)
        return;
    object->m_handleGeneration = Next(detail::g_handles.generations[object->m_handleIndex]);
}

void Object::Destroy(Object* object)
{
    if (!object || object->m_destroyed)
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        CoreAccess::DestroyGameObject(gameObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        CoreAccess::DestroyComponent(component);
}

void Object::DestroyImmediate(Object* object)
{
    Destroy(object);
    // A free already running (a destructor calling this) picks the object up itself.
    const CoreState& core = Core();
    // With a frame, batch, reap or callback under way, the object just stays in the pending list.
    if (!core.frameInProgress && core.batchDepth == 0 && !core.reaping && !Lifecycle::InCallback())
        Lifecycle::ReapDestroyed();
}

// Only queues: nothing is marked and no callback runs yet, so handles keep working. A repeated
// call adds another entry.
void Object::DestroyAtEndOfFrame(Object* object)
{
    if (object && !object->m_destroyed)
        Core().endOfFrameDestroys.emplace_back(object);
}

void Object::DontDestroyOnLoad(Object* object)
{
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object))
            gameObject = component->GetGameObject();
    // A destroyed object keeps its parent pointer, so without this test the climb below could
    // reach a living root and keep that one instead.
    if (!gameObject || gameObject->IsDestroyed())
        return;
    Transform* root = gameObject->GetTransform()->Root();
    CoreAccess::KeepAcrossLoads(root->GetGameObject());
}

// --- callbacks -------------------------------------------------------------------------------

void detail::CoreAccess::LogCallbackException(const Behaviour* behaviour, const char* what)
{
    Log::CurrentException(std::string(what) + " of " + behaviour->Name());
}

// An exception ends here, so the depth is lowered on both paths and the caller's walk goes on.
void detail::CoreAccess::InvokeFlag(Behaviour* behaviour, void (Behaviour::*callback)(bool), bool value,
                                    const char* what)
{
    CoreState& core = Core();
    ++core.callbackDepth;
    try {
        (behaviour->*callback)(value);
    } catch (...) {
        Log::CurrentException(std::string(what) + " of " + behaviour->Name());
    }
    --core.callbackDepth;
}

// kRunnable needs both m_started and m_enableCalled. On a first enable, SetEnableCalled leaves it
// off and this call adds it; on a later enable, SetEnableCalled adds it itself.
void detail::CoreAccess::SetStarted(Behaviour* b)
{
    b->m_started = true;
    if (b->m_enableCalled)
        StoreFrameCallbacks(b->m_listIndex, Core().frameCallbacks[b->m_listIndex] | kRunnable);
}

void detail::CoreAccess::SetEnableCalled(Behaviour* b, bool value)
{
    b->m_enableCalled = value;
    // A destroyed behaviour has left the list (its slot may be reused): it is disabled after.
    if (b->IsDestroyed())
        return;
    const std::uint8_t callbacks = Core().frameCallbacks[b->m_listIndex];
    StoreFrameCallbacks(b->m_listIndex,
                        value && b->m_started ? callbacks | kRunnable
                                              : callbacks & static_cast<std::uint8_t>(~kRunnable));
}

// Leaves a null hole instead of erasing, so the m_listIndex of the other behaviours stays right
// and a loop over the list is not shifted.
void detail::CoreAccess::Unregister(Behaviour* b)
{
    CoreState& core = Core();
    core.behaviours[b->m_listIndex] = nullptr;
    StoreFrameCallbacks(b->m_listIndex, 0);
    ++core.behaviourHoles;
    --core.liveBehaviours;
}

// Pending invokes are cancelled even when OnEnable never ran. The flag drops before OnDisable, so
// a callback that comes back here does not run OnDisable twice.
void detail::CoreAccess::EndEnabled(Behaviour* b)
{
    b->CancelInvoke();
    if (!b->m_enableCalled)
        return;
    SetEnableCalled(b, false);
    Invoke(b, &Behaviour::OnDisable, "OnDisable");
}

// Brings one behaviour in line with its flags: Awake once, when first synced on an active object,
// then OnEnable or OnDisable only on a change. Repeating it without a change runs no callback.
void detail::CoreAccess::SyncBehaviour(Behaviour* b)
{
    GameObject* object = b->m_gameObject;
    if (b->IsDestroyed() || object->m_inBatch)
        return;
    if (!object->m_activeInHierarchy) {
        b->m_routines.StopAll();
        EndEnabled(b);
        return;
    }
    // Set before the call, because a SetEnabled inside Awake re-enters this method and would
    // otherwise run Awake again.
    if (!b->m_awoken) {
        b->m_awoken = true;
        Invoke(b, &Behaviour::Awake, "Awake");
    }
    // Read after Awake, which may have destroyed or disabled the behaviour or deactivated its
    // object.
    const bool wanted = !b->IsDestroyed() && b->m_enabled && object->m_activeInHierarchy;
    if (wanted && !b->m_enableCalled) {
        SetEnableCalled(b, true);
        // Enable, disable and enable again before Start still gives one entry in the list.
        if (!b->m_started && !b->m_startQueued) {
            b->m_startQueued = true;
            Core().pendingStart.push_back(b);
        }
        Invoke(b, &Behaviour::OnEnable, "OnEnable");
    } else if (!wanted) {
        // Unlike the inactive branch above, this leaves the behaviour's routines running.
        EndEnabled(b);
    }
}

void detail::CoreAccess::SyncObject(GameObject* object)
{
    // Index loop: callbacks may add components to this object. When one removes components, the
    // walk starts again so none is skipped (syncing a component twice changes nothing).
    ComponentList& components = object->m_components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (Behaviour* b = AsBehaviour(component)) {
            SyncBehaviour(b);
            // The largest size_t wraps to 0 at the loop's ++i, which restarts the walk.
            if (i >= components.size() || components[i].get() != component)
                i = static_cast<std::size_t>(-1);
        }
    }
}

void detail::CoreAccess::SyncSubtree(GameObject* object)
{
    if (object->IsDestroyed())
        return;
    SyncObject(object);
    // A callback may destroy or move a child: then the walk starts again so no sibling is skipped.
    ChildList& children = object->m_transform->m_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Transform* child = children[i];
        SyncSubtree(child->GetGameObject());
        if (i >= children.size() || children[i] != child)
            i = static_cast<std::size_t>(-1);
    }
}

// Sets flags only and runs no callbacks, so the whole subtree holds its new values before a caller
// such as AttachTo syncs it. Returns whether this object changed: under an inactive parent, an
// object with m_activeSelf true ends up false.
bool detail::CoreAccess::PropagateActive(GameObject* object, bool parentActive)
{
    const bool was = object->m_activeInHierarchy;
    object->m_activeInHierarchy = parentActive && object->m_activeSelf;
    if (was == object->m_activeInHierarchy)
        return false; // descendants keep their values too
    for (Transform* child : object->m_transform->m_children)
        PropagateActive(child->GetGameObject(), object->m_activeInHierarchy);
    return true;
}

// --- destruction -----------------------------------------------------------------------------

void detail::CoreAccess::MarkDestroyed(GameObject* object)
{
    // Runs no callbacks. Children stay in their parents' lists, since RunDisable and RunOnDestroy
    // still walk them.
    CoreState& core = Core();
    RetireHandle(object);
    for (auto& component : object->m_components) {
        RetireHandle(component.get());
        if (Behaviour* b = AsBehaviour(component.get()))
            Unregister(b);
    }
    // Destroys come in bursts (a wave's kills): the list, and the one it swaps with at the reap,
    // start with room for a busy frame's, so their first growth steps fall outside the battle.
    if (constexpr std::size_t kBurst = 512; core.pendingFree.capacity() < kBurst)
        core.pendingFree.reserve(kBurst);
    // Ownership moves to the pending list, which keeps raw pointers valid through the callbacks;
    // the registry slot is left as a hole.
    core.pendingFree.push_back(std::move(core.objects[object->m_registryIndex]));
    ++core.objectHoles;
    --core.liveObjects;
    for (Transform* child : object->m_transform->m_children)
        MarkDestroyed(child->GetGameObject());
}

// Everything here is already marked, so a Destroy from a callback returns early instead of
// shrinking the lists being walked.
void detail::CoreAccess::RunDisable(GameObject* object)
{
    for (std::size_t i = 0; i < object->m_components.size(); ++i) {
        Behaviour* b = AsBehaviour(object->m_components[i].get());
        if (!b)
            continue;
        b->m_routines.StopAll();
        EndEnabled(b);
    }
    ChildList& children = object->m_transform->m_children;
    for (std::size_t i = 0; i < children.size(); ++i)
        RunDisable(children[i]->GetGameObject());
}

// A behaviour that never had Awake gets no OnDestroy.
void detail::CoreAccess::RunOnDestroy(GameObject* object)
{
    for (std::size_t i = 0; i < object->m_components.size(); ++i) {
        Behaviour* b = AsBehaviour(object->m_components[i].get());
        if (b && b->m_awoken) {
            b->m_awoken = false; // once
            Invoke(b, &Behaviour::OnDestroy, "OnDestroy");
        }
    }
    ChildList& children = object->m_transform->m_children;
    for (std::size_t i = 0; i < children.size(); ++i)
        RunOnDestroy(children[i]->GetGameObject());
}

void detail::CoreAccess::DestroyGameObject(GameObject* object)
{
    if (object->IsDestroyed())
        return;
    // Out of the parent's children at once; the object keeps its parent pointer for reads.
    if (Transform* parent = object->m_transform->m_parent) {
        parent->m_children.Remove(object->m_transform);
    }
    // For a parent P with child C the order is OnDisable of P, then C, then OnDestroy of P, then
    // C. Marking first lets those callbacks find both destroyed.
    MarkDestroyed(object);
    RunDisable(object);
    RunOnDestroy(object);
}

void detail::CoreAccess::DestroyComponent(Component* component)
{
    GameObject* object = component->m_gameObject;
    // Refused before the handle is retired, so the Transform stays fully usable.
    if (component == object->m_transform) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its game object ('" + object->Name() + "')");
        return;
    }
    CoreState& core = Core();
    RetireHandle(component);
    auto& components = object->m_components;
    auto it =
        std::find_if(components.begin(), components.end(), [component](const auto& c) { return c.get() == component; });
    if (it != components.end()) {
        // The pending list now owns the component, so it can still be used for the callbacks
        // below.
        core.pendingFreeComponents.push_back(std::move(*it));
        components.erase(it);
        StampComponents(object);
    }
    Behaviour* b = AsBehaviour(component);
    if (!b)
        return;
    // The list slot is given up before EndEnabled; SetEnableCalled sees the destroyed mark and
    // leaves that slot alone.
    Unregister(b);
    b->m_routines.StopAll();
    EndEnabled(b);
    if (b->m_awoken) {
        b->m_awoken = false;
        Invoke(b, &Behaviour::OnDestroy, "OnDestroy");
    }
}

// --- Component and Behaviour -----------------------------------------------------------------

Component::Component() : m_gameObject(Core().constructingFor) {}

const std::string& Component::Name() const { return m_gameObject->Name(); }
const std::string& Component::Tag() const { return m_gameObject->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

Behaviour::~Behaviour() = default;

// On an inactive object this only records the wish; a sync after activation reads it.
void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    CoreAccess::SyncBehaviour(this);
}

// Needs an active object but not an enabled behaviour. A refusal logs an error and returns an
// empty handle.
RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (IsDestroyed() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Error("StartRoutine refused: '" + Name() + "' is " + (IsDestroyed() ? "destroyed" : "inactive"));
        return {};
    }
    // Passing m_routines ties the routine to this behaviour, so StopAll reaches it on deactivation
    // or destruction.
    return RoutineScheduler::Start(std::move(routine), &m_routines);
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Behaviour::StopAllRoutines() { m_routines.StopAll(); }

} // namespace engine
