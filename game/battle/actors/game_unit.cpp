/*
 * Answers every placement call from the engine transform and keeps no copy, so a change made
 * directly on the transform shows up in the next read. The W_ accessors work in world space, the
 * L_ ones relative to the parent transform. An override of W_Pos affects callers that come through
 * the unit; code that uses CachedTransform() directly bypasses it.
 */
#include "game/battle/actors/game_unit.h"

namespace korvane {

engine::Vector3 GameUnit::W_Pos() const { return CachedTransform()->Position(); }
void GameUnit::SetW_Pos(engine::Vector3 position) { CachedTransform()->SetPosition(position); }
engine::Vector3 GameUnit::L_Pos() const { return CachedTransform()->LocalPosition(); }
void GameUnit::SetL_Pos(engine::Vector3 position) { CachedTransform()->SetLocalPosition(position); }
engine::Quaternion GameUnit::W_Rot() const { return CachedTransform()->Rotation(); }
void GameUnit::SetW_Rot(engine::Quaternion rotation) { CachedTransform()->SetRotation(rotation); }
engine::Vector3 GameUnit::W_Euler() const { return CachedTransform()->EulerAngles(); }
void GameUnit::SetW_Euler(engine::Vector3 euler) { CachedTransform()->SetEulerAngles(euler); }
engine::Quaternion GameUnit::L_Rot() const { return CachedTransform()->LocalRotation(); }
void GameUnit::SetL_Rot(engine::Quaternion rotation) { CachedTransform()->SetLocalRotation(rotation); }
engine::Vector3 GameUnit::L_Euler() const { return CachedTransform()->LocalEulerAngles(); }
void GameUnit::SetL_Euler(engine::Vector3 euler) { CachedTransform()->SetLocalEulerAngles(euler); }
engine::Vector3 GameUnit::L_Scale() const { return CachedTransform()->LocalScale(); }
void GameUnit::SetL_Scale(engine::Vector3 scale) { CachedTransform()->SetLocalScale(scale); }

} // namespace korvane
