/*
 * Draws a line as a stretching body and a head at its end, with one fill running through both.
 * Each step counts the cast down, follows the performer, lays out the parts and then turns toward
 * the attack direction if the parameter asks for it.
 */
#include "game/battle/presentation/indicator_line_2d.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {
namespace {

int FillId()
{
    static const int id = engine::Shader::PropertyToID("_FillProgress");
    return id;
}

} // namespace

void IndicatorLine2D::OnInitialize(const CastingIndicatorParam& param)
{
    Width = param.width;
    Length = param.length;
}

void IndicatorLine2D::Step(float dt)
{
    if (!BodyTransform || !HeadTransform)
        return;
    CountDown(dt);
    if (ISkillActionPerformable* owner = Owner())
        GetTransform()->SetPosition(owner->PerformerPos());
    PlaceParts();
    TurnTowardTarget(dt);
}

void IndicatorLine2D::CountDown(float dt)
{
    if (m_timer <= 0.0f)
        return;
    const float duration = CastingDuration();
    // The fill is taken before the timer is lowered, so the first step shows 0; with 0.5 s left of
    // 2 s it is 0.75.
    SetFillProgress(duration > 0.0f ? 1.0f - m_timer / duration : 1.0f);
    m_timer = std::max(0.0f, m_timer - dt);
}

void IndicatorLine2D::PlaceParts()
{
    engine::Transform* body = BodyTransform.Get();
    engine::Transform* head = HeadTransform.Get();

    const engine::Vector3 bodyWorld = body->EulerAngles();
    body->SetLocalEulerAngles({bodyWorld.x, bodyWorld.y, -Angle});
    // The last 2 units belong to the head: a Length of 5 gives a body of 3, and 2 or less leaves
    // no body.
    m_bodyLength = std::max(Length - 2.0f, 0.0f);
    body->SetLocalScale({Width, m_bodyLength, body->LocalScale().z});

    head->SetLocalScale({Width, std::min(Length * 0.5f, 1.0f), head->LocalScale().z});
    // Uses the body's up axis, so the body must be turned before the head is placed.
    head->SetPosition(body->Position() + body->Up() * m_bodyLength);
    head->SetRotation(body->Rotation());

    // The share of the length the body covers; a line of no length has no body.
    const float share = Length > 0.0f ? m_bodyLength / Length : 0.0f;
    const float fill = FillProgress();
    // The body fills before the head. With a share of 0.6, a fill of 0.3 gives body 0.5 and head
    // 0; 0.8 gives body 1 and head 0.5. The checks for 0 and 1 avoid dividing by zero.
    const float bodyFill = share == 0.0f ? 0.0f : engine::Mathf::Clamp01(fill / share);
    const float headFill = share == 1.0f ? 0.0f : engine::Mathf::Clamp01((fill - share) / (1.0f - share));
    SetRendererFloat(BodyRenderer.Get(), FillId(), bodyFill, m_block);
    SetRendererFloat(HeadRenderer.Get(), FillId(), headFill, m_block);
}

void IndicatorLine2D::TurnTowardTarget(float dt)
{
    const auto& param = IndicatorParam();
    ISkillActionPerformable* owner = Owner();
    if (!param || !owner || !param->bLookTarget)
        return;
    // The attack direction is passed as the up vector, and only the resulting z angle is used.
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(engine::Vector3::Forward(), owner->PerformerAttackDir());
    engine::Transform* transform = GetTransform();
    localRotEuler = transform->LocalEulerAngles();
    localRotEuler.z = look.EulerAngles().z;
    // Each step covers a part of the remaining turn, so it slows toward the end: a dt of 0.02
    // covers a fifth.
    transform->SetLocalRotation(
        engine::Quaternion::Slerp(transform->LocalRotation(), engine::Quaternion::Euler(localRotEuler), dt * 10.0f));
}

} // namespace korvane
