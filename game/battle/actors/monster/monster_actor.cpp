/*
 * Gives a monster its visible and physical body: child components are looked up once on waking,
 * and later calls go to them, passing over a missing animator, collider, rigidbody or sorting
 * layer. OnGetFromPool and OnReleaseFromPool bracket each use; the first turns physics on again
 * after SetRagDoll or a death has turned it off.
 */
#include "game/battle/actors/monster/monster_actor.h"

#include <cmath>
#include <string>

namespace korvane {

void MonsterActor::Awake()
{
    Actor::Awake();
    SetAnim(GetComponentInChildren<engine::Animator>(true));
    if (!BodyRoot)
        BodyRoot = GetTransform();
    m_rigidbody = GetComponentInChildren<engine::Rigidbody2D>(true);
    m_collider = GetComponentInChildren<engine::Collider2D>(true);
    m_sortingLayer = GetComponentInChildren<CustomSortingLayer>(true);
}

engine::Vector3 MonsterActor::PointPos(EBodyPointType point) const
{
    (void)point;
    return W_Pos() + CenterOffset;
}

engine::Quaternion MonsterActor::PointRot(EBodyPointType point) const
{
    (void)point;
    return W_Rot();
}

engine::Vector3 MonsterActor::PositionTargeted(EBodyPointType point) const
{
    // Only a BODY point with a root is aimed at the root; other points, and a body without one,
    // use the plain world position.
    if (point == EBodyPointType::BODY && BodyRoot)
        return BodyRoot->Position() + BodyRootOffset;
    return W_Pos();
}

void MonsterActor::UpdateDirection(engine::Vector3 direction, EDirection side)
{
    (void)direction;
    // With an x scale of 1, DIR_RIGHT finds the sign bit clear and goes on to FaceSide; at -1 the
    // same call returns early.
    engine::Transform* root = BodyRoot.Get();
    // A walking monster is turned to its side every frame and nearly always faces it already. Facing
    // is the sign of the x scale alone, so a root whose sign matches would get its own scale back;
    // leaving it alone keeps the cached world values of the whole body below the root.
    if (root && (side == EDirection::DIR_LEFT || side == EDirection::DIR_RIGHT) &&
        std::signbit(root->LocalScale().x) == (side == EDirection::DIR_RIGHT))
        return;
    FaceSide(root, side, "MonsterActor");
}

void MonsterActor::SetIndex(int index)
{
    m_spawnIndex = index;
    if (CustomSortingLayer* sorting = m_sortingLayer.Get())
        sorting->UpdateLayer(index);
}

void MonsterActor::PlayAnimation(std::string_view stateName)
{
    if (engine::Animator* animator = Anim())
        animator->CrossFade(stateName, 0.05f, 0);
}

void MonsterActor::SetAnimTrigger(std::string_view triggerName)
{
    if (engine::Animator* animator = Anim())
        animator->SetTrigger(triggerName);
}

void MonsterActor::SetRagDoll()
{
    StopRoutines();
    SetPhysicsState(false);
}

// Only tells the onRelease listeners; unlike OnReleaseFromPool it does not itself rebind the
// animator or deactivate the object.
void MonsterActor::ForceRelease() { onRelease.Invoke(this); }

void MonsterActor::OnDestroy()
{
    ++s_destroyed;
    Actor::OnDestroy();
}

void MonsterActor::SetPhysicsState(bool enabled)
{
    if (engine::Collider2D* collider = m_collider.Get())
        collider->SetEnabled(enabled);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        if (enabled)
            body->WakeUp();
        else
            body->Sleep();
    }
}

void MonsterActor::OnGetFromPool()
{
    GetGameObject()->SetActive(true);
    SetPhysicsState(true);
    ResetAvoidBump();
}

void MonsterActor::OnReleaseFromPool()
{
    StopRoutines();
    if (engine::Animator* animator = Anim())
        animator->Rebind();
    // Listeners run after the routines have stopped but before this method deactivates the object.
    onRelease.Invoke(this);
    Actor::onActorDeActivate().Invoke(this);
    GetGameObject()->SetActive(false);
}

void MonsterActor::OnDestroyFromPool() { engine::Object::Destroy(GetGameObject()); }

} // namespace korvane
