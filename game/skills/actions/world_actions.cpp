/*
 * Both skill actions resolve what they depend on at initialise, then act inside a static routine
 * that takes a shared pointer to the action, so the action stays alive while the routine waits.
 * The spawn action hands its table sequence to the current spawn performer and ends a frame later.
 * The path action gives the performer new waypoints and lasts for the summed time of the resulting
 * path.
 */
#include "game/skills/actions/world_actions.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor.h"
#include "game/battle/motion/moving_path.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/tables/tables.h"

namespace korvane {

// --- SPAWN_ACTOR ---

void ActionSpawnActor::OnInitialize()
{
    m_sequence = {};
    m_sequence.Row = Vessa::Tables::SpawnSeq().Get(Data().SpawnKey);
    if (!m_sequence.Row)
        engine::Log::Error("SpawnKey \"" + Data().SpawnKey + "\" names no SpawnSeq row; the action spawns nothing");
}

engine::Routine ActionSpawnActor::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)event;
    (void)behaviour;
    return Run(SelfAs());
}

engine::Routine ActionSpawnActor::Run(std::shared_ptr<ActionSpawnActor> self)
{
    ISkillActionPerformable* performer = self->Performer();
    // Stays null when the sequence does not follow the caster or there is no performer.
    engine::Transform* parent = self->Data().FollowCaster && performer ? performer->PerformerTrans() : nullptr;
    if (Actor* owner = self->OwnActor())
        owner->OnActionPerform(self.get(), self->Data().ActionAnimClipName);
    if (self->m_sequence.Row) {
        if (ISpawnSeqPerformer* spawner = ISpawnSeqPerformer::Current())
            spawner->PerformSpawnSeq(self->m_sequence, parent);
        else
            engine::Log::Error("No spawn controller takes the sequence \"" + self->Data().SpawnKey + "\"");
    }
    co_await engine::NextFrame();
}

// --- MOVING_PATH ---

std::optional<CastingIndicatorParam> ActionMovingPath::GetIndicatorParam() const
{
    const ActionMovingPathDataset& data = Data();
    CastingIndicatorParam param(ERegionType::LINE, &data);
    param.bLookTarget = false;
    param.angle = data.IndicatorAngle;
    param.radius = data.IndicatorScale.y;
    param.width = data.IndicatorScale.x;
    // Only the length is capped: an IndicatorScale.y of 8 gives radius 8 but length 5.
    param.length = std::clamp(data.IndicatorScale.y, 0.0f, 5.0f);
    return param;
}

// The cast yields null for a performer that is no path controller; Run tests for that.
void ActionMovingPath::OnInitialize() { m_controller = dynamic_cast<IActionMovingPathController*>(Performer()); }

engine::Routine ActionMovingPath::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)event;
    (void)behaviour;
    return Run(SelfAs());
}

engine::Routine ActionMovingPath::Run(std::shared_ptr<ActionMovingPath> self)
{
    IActionMovingPathController* controller = self->m_controller;
    if (!controller) {
        engine::Log::Error("A moving-path action on a unit without a moving path; it completes at once");
        co_return;
    }
    const ActionMovingPathDataset& data = self->Data();
    controller->UpdateMovingPathData(data.PathData, data.Loop, data.UpdateType);
    float duration = 0.0f;
    if (const MovingPath* path = controller->ActiveMovingPath()) {
        // Summed after the update, so waypoints kept by ADD count too, while a looping path counts
        // one pass. Two waypoints with StayDur 1 and MovingDur 2 give 6 seconds.
        for (const MovingPath::Waypoint& waypoint : path->Waypoints())
            duration += waypoint.StayDur + waypoint.MovingDur;
    }
    if (duration > 0.0f)
        co_await engine::WaitForSeconds(duration);
}

} // namespace korvane
