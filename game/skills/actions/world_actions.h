// The two kinds that reach into the battle world beyond hitting units: SPAWN_ACTOR runs a spawn
// sequence of the SpawnSeq table (a boss calls minions), and MOVING_PATH gives the performing unit
// new waypoints and lasts as long as its path takes.
#pragma once

#include <optional>
#include <string>

#include "game/skills/i_action_controllers.h"
#include "game/skills/performer/casting_indicator_param.h"
#include "game/skills/skill_action.h"
#include "game/skills/skill_world.h"

namespace korvane {

class SpawnActorDataset : public SkillActionDataset {
public:
    std::string SpawnKey;      // a SpawnSeq row
    bool FollowCaster = false; // the performer's transform parents what the sequence creates

    SKILL_ACTION_DATASET_JSON_FIELDS(SpawnKey, FollowCaster)
};

class ActionMovingPathDataset : public SkillActionDataset {
public:
    // Waypoint records joined by "|", each a JSON object with position, roll, StayDur and MovingDur.
    std::string PathData;
    EMovingPathUpdateType UpdateType = EMovingPathUpdateType::REPLACE;
    bool Loop = false;

    SKILL_ACTION_DATASET_JSON_FIELDS(PathData, UpdateType, Loop)
};

// Always a master. Its casting step has a duration but shows nothing, so it never waits.
class ActionSpawnActor final
      : public SkillActionOf<ActionSpawnActor, SpawnActorDataset, ESkillActionType::SPAWN_ACTOR> {
public:
    float CastingDur() const override { return Data().CastingDuration; }

    // The sequence made at initialise; no row when SpawnKey names none (then nothing is spawned).
    const SkillSpawnSequence& Sequence() const { return m_sequence; }

protected:
    bool IsCoolTimeTrigger() const override { return true; }
    void OnInitialize() override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    static engine::Routine Run(std::shared_ptr<ActionSpawnActor> self);

    SkillSpawnSequence m_sequence;
};

// Needs a performer that is a moving-path controller (monsters are); has no run-time dataset.
class ActionMovingPath final
      : public SkillActionOf<ActionMovingPath, ActionMovingPathDataset, ESkillActionType::MOVING_PATH> {
public:
    float CastingDur() const override { return Data().CastingDuration; }
    std::optional<CastingIndicatorParam> GetIndicatorParam() const override;
    IActionMovingPathController* MovingPathController() const { return m_controller; }

protected:
    bool IsCoolTimeTrigger() const override { return Data().MasterAction; }
    void OnInitialize() override;
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override { return nullptr; }
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    static engine::Routine Run(std::shared_ptr<ActionMovingPath> self);

    IActionMovingPathController* m_controller = nullptr;
};

} // namespace korvane
