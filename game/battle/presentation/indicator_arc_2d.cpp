/*
 * Lays out the sector each frame from Radius, Arc and Angle and passes the cut and the fill to the
 * masked renderers. Step follows the performer first, then updates the fill, then places the parts
 * and writes the shader values.
 */
#include "game/battle/presentation/indicator_arc_2d.h"

#include "engine/math/mathf.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {
namespace {

struct ArcIds {
    int arc = engine::Shader::PropertyToID("_Arc");
    int angle = engine::Shader::PropertyToID("_Angle");
    int progress = engine::Shader::PropertyToID("_Progress");
};

const ArcIds& Ids()
{
    static const ArcIds ids;
    return ids;
}

} // namespace

void IndicatorArc2D::OnInitialize(const CastingIndicatorParam& param)
{
    Radius = param.radius;
    Arc = param.arc;
}

void IndicatorArc2D::Step()
{
    engine::Transform* dot = CentreDot.Get();
    engine::Transform* centre = Centre.Get();
    if (!dot || !LeftSide || !RightSide || !centre)
        return;
    // Once the performer is gone the sector stays at its last position.
    if (ISkillActionPerformable* owner = Owner())
        GetTransform()->SetPosition(owner->PerformerPos());
    SetFillProgress(AnimatedFill(*this, FillProgress()));

    dot->SetLocalPosition({0.0f, 0.01f, 0.0f});
    dot->SetLocalScale(engine::Vector3::One() * (0.3f * Radius));
    centre->SetLocalPosition({});
    centre->SetLocalScale(engine::Vector3::One() * (2.0f * Radius));

    // The side angles are world angles, so the object's own Y turn is subtracted to get local
    // ones: 50 under a turn of 20 becomes 30.
    const float worldY = GetTransform()->EulerAngles().y;
    PlaceSide(LeftSide.Get(), LeftAngle(), worldY);
    PlaceSide(RightSide.Get(), RightAngle(), worldY);

    // The shader gets the share of the circle outside the sector: an Arc of 90 gives 0.75, a full
    // 360 gives 0.
    const float arc = 1.0f - Arc / 360.0f;
    // Repeat keeps the shifted angle from going negative: an Angle of 0 becomes 270 degrees, or
    // 0.75, and 90 becomes 0.
    const float angle = engine::Mathf::Repeat(Angle - 90.0f, 360.0f) / 360.0f;
    for (const auto& masked : MaskedCentres) {
        engine::Renderer* renderer = masked.Get();
        SetRendererFloat(renderer, Ids().arc, arc, m_block);
        SetRendererFloat(renderer, Ids().angle, angle, m_block);
        SetRendererFloat(renderer, Ids().progress, FillProgress(), m_block);
    }
}

void IndicatorArc2D::PlaceSide(engine::Transform* side, float worldAngle, float worldEulerY)
{
    engine::Vector3 euler = side->LocalEulerAngles();
    euler.y = worldAngle - worldEulerY;
    side->SetLocalEulerAngles(euler);
    side->SetLocalScale(engine::Vector3::One() * (1.2f * Radius));
}

} // namespace korvane
