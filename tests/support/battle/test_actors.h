// Bodies for the actor tests: a plain actor on an object with a kinematic body and a trigger
// circle, and a helper that makes one where the test wants it.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/battle/actors/actor.h"

namespace korvane::testing {

class TestActor : public Actor {
public:
    bool takesBump = true;
    bool CanTakeBumpDamage() const override { return takesBump; }
};

inline TestActor* MakeActor(const std::string& name, engine::Vector3 position, ETeam team = ETeam::TEAM_ALIEN,
                            EActorTag tag = EActorTag::AT_CHARACTER, float radius = 0.5f)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::ERigidbodyType2D::KINEMATIC);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    auto* actor = object->AddComponent<TestActor>();
    actor->SetTeam(team);
    actor->SetActorTag(tag, false);
    return actor;
}

} // namespace korvane::testing
