#include "game/skills/actions/world_actions.h"

#include <algorithm>

#include "game/skills/i_skill_action_performable.h"

namespace korvane {

engine::Routine ActionSpawnActor::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    // The sequence runs once the battle world's spawn controller takes it.
    (void)event;
    (void)behaviour;
    co_return;
}

std::optional<CastingIndicatorParam> ActionMovingPath::GetIndicatorParam() const
{
    const ActionMovingPathDataset& data = Data();
    CastingIndicatorParam param(ERegionType::LINE, &data);
    param.bLookTarget = false;
    param.angle = data.IndicatorAngle;
    param.radius = data.IndicatorScale.y;
    param.width = data.IndicatorScale.x;
    param.length = std::clamp(data.IndicatorScale.y, 0.0f, 5.0f);
    return param;
}

void ActionMovingPath::OnInitialize() { m_controller = dynamic_cast<IActionMovingPathController*>(Performer()); }

engine::Routine ActionMovingPath::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    // The path changes once the battle world's moving paths take it.
    (void)event;
    (void)behaviour;
    co_return;
}

} // namespace korvane
