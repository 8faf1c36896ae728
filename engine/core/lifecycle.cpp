#include "engine/core/lifecycle.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/core_internal.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

using detail::Core;
using detail::CoreAccess;
using detail::CoreState;

void detail::CoreAccess::Register(Behaviour* b, std::uint8_t frameCallbacks)
{
    CoreState& core = Core();
    b->m_serial = core.nextSerial++;
    b->m_listIndex = static_cast<std::uint32_t>(core.behaviours.size());
    core.behaviours.push_back(b);
    core.frameCallbacks.push_back(0);
    const std::size_t words = (core.behaviours.size() + 63) / 64;
    for (std::vector<std::uint64_t>& slots : core.passSlots)
        slots.resize(words);
    StoreFrameCallbacks(b->m_listIndex, frameCallbacks);
    ++core.liveBehaviours;
}

void detail::CoreAccess::StoreFrameCallbacks(std::size_t slot, std::uint8_t value)
{
    CoreState& core = Core();
    core.frameCallbacks[slot] = value;
    const std::uint64_t mask = std::uint64_t{1} << (slot % 64);
    for (std::size_t pass = 0; pass < core.passSlots.size(); ++pass) {
        const std::uint8_t wanted = static_cast<std::uint8_t>((1u << pass) | kRunnable);
        std::uint64_t& word = core.passSlots[pass][slot / 64];
        word = (value & wanted) == wanted ? word | mask : word & ~mask;
    }
}

void detail::CoreAccess::RunStart()
{
    CoreState& core = Core();
    std::swap(core.pendingStart, core.startProcessing);
    std::vector<Behaviour*>& list = core.startProcessing;
    std::sort(list.begin(), list.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->m_serial < b->m_serial; });
    for (Behaviour* b : list) {
        b->m_startQueued = false;
        if (b->IsDestroyed() || b->m_started || !b->m_enableCalled)
            continue; // disabled again before its first frame: queued anew on enable
        SetStarted(b);
        Invoke(b, &Behaviour::Start, "Start");
    }
    list.clear();
}

// The callback is a template argument, so each pass calls through the vtable directly instead
// of decoding a member pointer per call.
template <void (Behaviour::*Callback)()> void detail::CoreAccess::RunUpdatePass(std::uint8_t bit, const char* what)
{
    CoreState& core = Core();
    const std::vector<std::uint64_t>& slots = core.passSlots[static_cast<std::size_t>(std::countr_zero(bit))];
    // Every call of the pass runs inside a callback, as far as any code can tell: the loop itself
    // runs nothing else between two calls, so the depth is raised once for the pass.
    ++core.callbackDepth;
    // Slot order is creation order. A callback may add behaviours (appended, not yet started) or
    // start, stop and destroy others: the word is read again after each call, so a change to a
    // later slot holds at its turn, as it would walking the list one by one.
    for (std::size_t w = 0; w < slots.size(); ++w) {
        std::uint64_t word = slots[w];
        while (word != 0) {
            const int b = std::countr_zero(word);
            // The behaviours sit apart in memory and are each touched once a pass: the first two
            // lines (the engine's fields, then the first of the behaviour's own) of one a little
            // further in the word are fetched while this one runs. Only a hint (a slot freed
            // meanwhile is never read through it).
            if (std::uint64_t later = word & (word - 1); later != 0) {
                later &= later - 1; // two ahead: one call is too short to hide a miss
                if (later != 0) {
                    const auto ahead = reinterpret_cast<std::uintptr_t>(
                        core.behaviours[w * 64 + static_cast<std::size_t>(std::countr_zero(later))]);
                    __builtin_prefetch(reinterpret_cast<const void*>(ahead));
                    __builtin_prefetch(reinterpret_cast<const void*>(ahead + 64));
                }
            }
            Behaviour* behaviour = core.behaviours[w * 64 + static_cast<std::size_t>(b)];
            try {
                (behaviour->*Callback)();
            } catch (...) {
                LogCallbackException(behaviour, what);
            }
            word = b == 63 ? 0 : slots[w] & (~std::uint64_t{0} << (b + 1));
        }
    }
    --core.callbackDepth;
}

void detail::CoreAccess::Dispatch(void (Behaviour::*callback)(bool), bool value, const char* what)
{
    std::vector<Behaviour*>& list = Core().behaviours;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->m_enableCalled)
            InvokeFlag(b, callback, value, what);
    }
}

void detail::CoreAccess::DispatchQuit()
{
    std::vector<Behaviour*>& list = Core().behaviours;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->m_enableCalled)
            Invoke(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit");
    }
}

namespace {

// Lists keep their order and their holes until holes are a quarter of them: a frame's destroys
// then cost a pass over the lists only every so many frames (the walks skip the holes meanwhile).
bool WorthCompacting(std::size_t holes, std::size_t size) { return holes > 0 && holes * 4 >= size; }

} // namespace

void detail::CoreAccess::Compact()
{
    CoreState& core = Core();
    std::erase_if(core.pendingStart, [](const Behaviour* b) { return b->IsDestroyed(); });
    if (WorthCompacting(core.objectHoles, core.objects.size())) {
        std::erase_if(core.objects, [](const auto& object) { return !object; });
        for (std::size_t i = 0; i < core.objects.size(); ++i)
            core.objects[i]->m_registryIndex = static_cast<std::uint32_t>(i);
        core.objectHoles = 0;
    }
    if (WorthCompacting(core.behaviourHoles, core.behaviours.size())) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < core.behaviours.size(); ++i) {
            if (!core.behaviours[i])
                continue;
            core.behaviours[kept] = core.behaviours[i];
            core.frameCallbacks[kept] = core.frameCallbacks[i];
            core.behaviours[kept]->m_listIndex = static_cast<std::uint32_t>(kept);
            ++kept;
        }
        core.behaviours.resize(kept);
        core.frameCallbacks.resize(kept);
        for (std::vector<std::uint64_t>& slots : core.passSlots)
            slots.assign((kept + 63) / 64, 0);
        for (std::size_t i = 0; i < kept; ++i)
            StoreFrameCallbacks(i, core.frameCallbacks[i]);
        core.behaviourHoles = 0;
    }
}

void detail::CoreAccess::EndBatch()
{
    CoreState& core = Core();
    // The batch's list is taken and the kept spare goes in its place, so a batch opened by the
    // callbacks below starts its own list; the larger buffer is kept for the next batch, and
    // batches of pooled objects made mid-battle allocate nothing for their lists.
    std::vector<GameObject*> objects;
    objects.swap(core.batchObjects);
    core.batchObjects.swap(core.batchSpare);
    for (GameObject* object : objects)
        object->m_inBatch = false;
    for (GameObject* object : objects)
        if (!object->IsDestroyed())
            SyncObject(object);
    objects.clear();
    if (objects.capacity() > core.batchSpare.capacity())
        core.batchSpare.swap(objects);
}

void detail::CoreAccess::RunFixedUpdate() { RunUpdatePass<&Behaviour::FixedUpdate>(kFixedUpdate, "FixedUpdate"); }
void detail::CoreAccess::RunUpdate() { RunUpdatePass<&Behaviour::Update>(kUpdate, "Update"); }
void detail::CoreAccess::RunLateUpdate() { RunUpdatePass<&Behaviour::LateUpdate>(kLateUpdate, "LateUpdate"); }
void detail::CoreAccess::DispatchPause(bool paused)
{
    Dispatch(&Behaviour::OnApplicationPause, paused, "OnApplicationPause");
}
void detail::CoreAccess::DispatchFocus(bool focused)
{
    Dispatch(&Behaviour::OnApplicationFocus, focused, "OnApplicationFocus");
}

void Lifecycle::RunStart() { CoreAccess::RunStart(); }
void Lifecycle::RunFixedUpdate() { CoreAccess::RunFixedUpdate(); }
void Lifecycle::RunUpdate() { CoreAccess::RunUpdate(); }
void Lifecycle::RunLateUpdate() { CoreAccess::RunLateUpdate(); }

void Lifecycle::ReapDestroyed()
{
    CoreState& core = Core();
    // Destructors and the callbacks below may destroy more (DestroyImmediate included): what they
    // destroy joins this reap, never a second one running over the lists this one is clearing.
    if (core.reaping)
        return;
    core.reaping = true;
    while (!core.endOfFrameDestroys.empty()) {
        std::swap(core.endOfFrameDestroys, core.destroying);
        for (LifeRef<Object>& object : core.destroying)
            Object::Destroy(object.Get());
        core.destroying.clear();
    }
    CoreAccess::Compact();
    // Destructors might destroy more; keep going until nothing is left to free.
    while (!core.pendingFree.empty() || !core.pendingFreeComponents.empty()) {
        std::swap(core.pendingFree, core.freeing);
        std::swap(core.pendingFreeComponents, core.freeingComponents);
        core.freeingComponents.clear();
        core.freeing.clear();
        CoreAccess::Compact();
    }
    core.reaping = false;
}

void Lifecycle::DispatchApplicationPause(bool paused) { CoreAccess::DispatchPause(paused); }

void Lifecycle::DispatchApplicationFocus(bool focused) { CoreAccess::DispatchFocus(focused); }

void Lifecycle::DispatchApplicationQuit() { CoreAccess::DispatchQuit(); }

void Lifecycle::DestroyAllObjects(bool includeKept)
{
    CoreState& core = Core();
    for (std::size_t i = 0; i < core.objects.size(); ++i) {
        GameObject* object = core.objects[i].get();
        if (!object || object->IsDestroyed() || object->GetTransform()->Parent())
            continue;
        if (!includeKept && object->IsKeptAcrossLoads())
            continue;
        CoreAccess::DestroyGameObject(object);
    }
}

void Lifecycle::SetFrameInProgress(bool inProgress) { Core().frameInProgress = inProgress; }

bool Lifecycle::InCallback() { return Core().callbackDepth > 0 || RoutineScheduler::IsResuming(); }

std::size_t Lifecycle::ObjectCount() { return Core().liveObjects; }
std::size_t Lifecycle::BehaviourCount() { return Core().liveBehaviours; }

void Lifecycle::Reset()
{
    CoreState& core = Core();
    for (int round = 0; round < 8 && core.liveObjects > 0; ++round) {
        DestroyAllObjects(true);
        ReapDestroyed();
    }
    ReapDestroyed();
    core.pendingStart.clear();
    core.batchObjects.clear();
    core.endOfFrameDestroys.clear();
    core.batchDepth = 0;
    core.frameInProgress = false;
}

ActivationBatch::ActivationBatch() { ++Core().batchDepth; }

ActivationBatch::~ActivationBatch()
{
    if (--Core().batchDepth == 0)
        CoreAccess::EndBatch();
}

} // namespace engine
