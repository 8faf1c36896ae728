/*
 * Steps a stage through its waves by completion signals rather than by polling. Initialize fills
 * the queue and the full list, Perform takes the first step, and every completion that reaches
 * OnSpawnSeqComplete takes the next one. Skill sequences join the full list but not the queue, so
 * they hold back the clear while their completions still move the queue on. Spawned monsters are
 * held as handles, so the list may outlast them until StopSpawn releases the rest.
 */
#include "game/battle/waves/spawn_controller.h"

#include <algorithm>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle_events/battle_events.h"
#include "game/tables/rows/row_spawn_seq.h"

namespace korvane {

SpawnController::~SpawnController()
{
    // Clears the slot only while this controller still holds it, so a performer registered later
    // keeps its place.
    if (ISpawnSeqPerformer::Current() == this)
        ISpawnSeqPerformer::SetCurrent(nullptr);
}

void SpawnController::Awake()
{
    (void)instance();
    ISpawnSeqPerformer::SetCurrent(this);
}

void SpawnController::OnDestroy()
{
    // A summon cast after the stage scene is gone logs and places nothing.
    if (ISpawnSeqPerformer::Current() == this)
        ISpawnSeqPerformer::SetCurrent(nullptr);
}

void SpawnController::Initialize(const SeqList& seqs)
{
    m_queue.assign(seqs.begin(), seqs.end());
    m_allSeqs = seqs;
}

engine::Routine SpawnController::WarmUpCrtn(SeqList seqs)
{
    m_warmUpSeqs = std::move(seqs);
    // The loop runs over a copy in the routine's frame, because a second warm-up may reassign the
    // member while this one is suspended.
    const SeqList warming = m_warmUpSeqs;
    for (const std::shared_ptr<SpawnSeq>& seq : warming)
        co_await SpawnSeq::WarmUp(seq->Row);
}

void SpawnController::Perform()
{
    // The flag gates this entry only; a completion calls StepPhase directly and moves on
    // regardless.
    if (!bDisable)
        StepPhase();
}

void SpawnController::StepPhase()
{
    const bool allComplete =
        std::all_of(m_allSeqs.begin(), m_allSeqs.end(), [](const auto& seq) { return seq->bComplete; });
    // Tested before the queue. If the last wave ends while a summon is running, the queue is empty
    // but the clear waits for the summon's completion to step again. An empty list counts as all
    // complete.
    if (allComplete) {
        GameManager::ChangeGameState(EGameState::ON_STAGE_CLEAR);
        return;
    }
    if (m_queue.empty()) {
        m_currentSeq = nullptr;
        return;
    }
    m_currentSeq = m_queue.front();
    m_queue.pop_front();
    std::shared_ptr<SpawnSeq> wave = m_currentSeq;
    // Hooked before the routine starts, since a sequence without a warning or a wait can complete
    // without suspending.
    HookCompletion(*wave);
    m_seqRoutine = StartRoutine(
        SpawnSeq::Perform(wave, engine::Ref<engine::Behaviour>(this), engine::Ref<engine::Transform>(GetTransform())));
    onChangeSeq.Emit(*wave);
    BattleEvents::onWaveStart().Emit(WaveRecord{wave->Row.Key});
}

void SpawnController::PerformSpawnSeq(std::shared_ptr<SpawnSeq> seq, engine::Transform* parent)
{
    if (!seq)
        return;
    m_allSeqs.push_back(seq);
    HookCompletion(*seq);
    StartRoutine(SpawnSeq::Perform(seq, engine::Ref<engine::Behaviour>(this), engine::Ref<engine::Transform>(parent)));
}

void SpawnController::PerformSpawnSeq(SkillSpawnSequence& sequence, engine::Transform* parent)
{
    if (!sequence.Row)
        return;
    if (!sequence.State)
        sequence.State = std::make_shared<SpawnSeq>(*sequence.Row);
    PerformSpawnSeq(std::static_pointer_cast<SpawnSeq>(sequence.State), parent);
}

void SpawnController::HookCompletion(SpawnSeq& seq)
{
    m_hooks.emplace_back(&seq, seq.onComplete.Connect(engine::BindLive(this, &SpawnController::OnSpawnSeqComplete)));
}

void SpawnController::OnSpawnSeqComplete(SpawnSeq& seq)
{
    auto hook = std::find_if(m_hooks.begin(), m_hooks.end(), [&seq](const auto& entry) { return entry.first == &seq; });
    if (hook != m_hooks.end()) {
        // Dropped before stepping on, so a later run of the same sequence, which adds its own
        // hook, is not reported twice.
        hook->second.Disconnect();
        m_hooks.erase(hook);
    }
    BattleEvents::onWaveEnd().Emit(WaveRecord{seq.Row.Key});
    // StepPhase pops a wave before starting it, so a match means the sequence has another turn
    // waiting in the queue.
    const bool queued =
        std::any_of(m_queue.begin(), m_queue.end(), [&seq](const auto& held) { return held.get() == &seq; });
    if (queued && m_seqRoutine) {
        StopRoutine(m_seqRoutine);
        m_seqRoutine = {};
    }
    StepPhase();
}

void SpawnController::StopSpawn()
{
    // Routines and hooks go first, so that no completion can start another wave during the
    // releases below. The queue and the full list stay as they are.
    StopAllRoutines();
    for (auto& hook : m_hooks)
        hook.second.Disconnect();
    m_hooks.clear();
    m_currentSeq = nullptr;
    m_seqRoutine = {};
    std::vector<engine::Ref<MonsterController>> spawned = std::move(m_spawned);
    m_spawned.clear();
    for (MonsterController* under : GetComponentsInChildren<MonsterController>())
        spawned.emplace_back(under);
    for (const engine::Ref<MonsterController>& controller : spawned)
        if (MonsterController* live = controller.Get())
            live->ReleaseFromSpawn();
}

void SpawnController::PauseSpawn()
{
    if (m_seqRoutine)
        StopRoutine(m_seqRoutine);
}

void SpawnController::Track(MonsterController* controller)
{
    if (!controller || !HasInstance())
        return;
    auto& spawned = instance()->m_spawned;
    // Empty handles are dropped at each new controller, so the list does not pile up dead entries
    // over a long stage.
    std::erase_if(spawned, [](const engine::Ref<MonsterController>& held) { return !held; });
    spawned.emplace_back(controller);
}

void SpawnController::AdoptSummons(MonsterActor* body)
{
    if (!body || !HasInstance())
        return;
    engine::Transform* root = instance()->GetTransform();
    for (MonsterController* summon : body->GetComponentsInChildren<MonsterController>(true))
        summon->GetTransform()->SetParent(root, true);
}

} // namespace korvane
