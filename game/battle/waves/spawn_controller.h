#pragma once
// Runs the waves of a stage one after another from a queue: each completed sequence (a wave or a
// sequence a skill started) starts the next queued wave, and when every sequence it knows of is
// complete it announces the stage clear. It keeps track of every monster controller its
// sequences place, wherever they are parented, so that stopping releases them all.
//
// While it lives it is the skills' spawn-sequence performer: a summoning action hands it its one
// sequence, which it builds from the row on the first run and runs again on later ones.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/battle/waves/spawn_seq.h"
#include "game/core/singleton/singleton.h"
#include "game/skills/skill_world.h"

namespace korvane {

class MonsterActor;
class MonsterController;

class SpawnController : public SceneSingleton<SpawnController>, public ISpawnSeqPerformer {
public:
    ~SpawnController() override;

    using SeqList = std::vector<std::shared_ptr<SpawnSeq>>;

    // A new queue and a new list of all sequences, both holding seqs in order.
    void Initialize(const SeqList& seqs);
    // Pre-creates the pooled bodies of every sequence, one after the other.
    engine::Routine WarmUpCrtn(SeqList seqs);
    // Starts the next wave (or announces the clear) unless disabled.
    void Perform();
    // A skill's sequence, placed under parent (the caster when it follows it) or the controller.
    void PerformSpawnSeq(std::shared_ptr<SpawnSeq> seq, engine::Transform* parent);
    // A summoning skill's sequence: the same SpawnSeq object at every run, kept in the sequence's
    // State (so a sequence run again is complete for the clear from its first completion on).
    void PerformSpawnSeq(SkillSpawnSequence& sequence, engine::Transform* parent) override;
    // Stops every routine, forgets the current wave and releases every monster placed.
    void StopSpawn();
    void PauseSpawn();

    SpawnSeq* CurrentSeq() const { return m_currentSeq.get(); }
    const SeqList& AllSeqs() const { return m_allSeqs; }

    // Called by the monster spawnable for every controller it places.
    static void Track(MonsterController* controller);
    // A body going back to the pool hands the summon controllers under it to the controller,
    // keeping their world positions, so they neither go into the pool nor come back with it.
    static void AdoptSummons(MonsterActor* body);

    bool bDisable = false;
    engine::Signal<SpawnSeq&> onChangeSeq;

protected:
    // Stored at once: the spawnables report to the scene's controller without looking it up.
    void Awake() override;
    void OnDestroy() override;

private:
    void StepPhase();
    void HookCompletion(SpawnSeq& seq);
    void OnSpawnSeqComplete(SpawnSeq& seq);

    std::deque<std::shared_ptr<SpawnSeq>> m_queue;
    SeqList m_allSeqs;
    std::shared_ptr<SpawnSeq> m_currentSeq;
    engine::RoutineHandle m_seqRoutine;
    SeqList m_warmUpSeqs;
    std::vector<engine::Ref<MonsterController>> m_spawned;
    // One completion hook per sequence start.
    std::vector<std::pair<SpawnSeq*, engine::Connection>> m_hooks;
};

} // namespace korvane
