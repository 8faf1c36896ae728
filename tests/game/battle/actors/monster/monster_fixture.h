// Monsters made the way the spawn code makes them: a class record from Monster and Spawn rows, a
// controller from the controller template, a pooled body placed in the world and possessed. The
// rows live in the fixture. Skill assets are written into the test content folder; a stand-in
// for the skills' actions completes a performed skill after a delay of its choosing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane::testing {

class MonsterFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterMonsterTemplates(Store());
        resources = ResourceController::instance();
        resources->monsterControllerPrefab = Store().LoadTemplate(ResourceController::kMonsterControllerAddress);
        spawnRoot = engine::GameObject::Create("SpawnRoot")->GetTransform();
        monsterRow =
            Vessa::RowMonster("mon_slime", "n", "d", "Monster/mon_slime.prefab", "", 8, 60, 0, 1.5f, false, 1, 1, {});
        spawnRow.Key = "sp_test";
        spawnRow.ObjectKey = "mon_slime";
        spawnRow.CollisionDamagePer = 1.0f;
        spawnRow.AttackProbability = 100;
    }

    MonsterController* Spawn(engine::Vector3 position = {}, int index = 0)
    {
        const StatOperationList extra = spawnRow.GetStatOperations();
        auto record = std::make_unique<MonsterClass>(monsterRow, &extra);
        record->AttackProbability = spawnRow.AttackProbability;
        engine::GameObject* object = resources->GetCharacterController(spawnRoot);
        auto* controller = object->GetComponent<MonsterController>();
        controller->InitializeFromSpawn(spawnRow, std::move(record));
        controller->SetMovingPath(spawnRow.MovingPath);
        auto* body = resources->Get<MonsterActor>(monsterRow.PrefabAddr);
        GameWorld::PlaceActor(body, position);
        body->SetIndex(index);
        body->SetActorTag(EActorTag::AT_CHARACTER, false);
        body->SetTeamTag(ETeam::TEAM_ALIEN);
        controller->Possess(body);
        return controller;
    }

    // A dice-like target of the player's side, in the registry.
    TestActor* Enemy(engine::Vector3 position)
    {
        TestActor* enemy = MakeActor("Dice", position, ETeam::TEAM_PLAYER);
        Actor::onActorPossessed().Invoke(enemy);
        return enemy;
    }

    // A skill asset at Skill/<name>.asset added to the monster row.
    void AddSkill(const std::string& name, const std::string& json)
    {
        const std::string address = "Skill/" + name + ".asset";
        Write(address, json);
        monsterRow.SkillAddrs.push_back(address);
    }

    // Completes every performed skill `delay` seconds after its attack, on the performer's body.
    void CompleteAttacksAfter(float delay)
    {
        GameEventHandler::RegisterListener(
            EGameEvent::SKILL_ATTACK, GameEventCallback(GameEventCallback::Function([this, delay](GameEventParam& p) {
                auto& attack = dynamic_cast<EventParamSkillAttack&>(p);
                ++attacks;
                Skill* skill = attack.Skill;
                if (delay <= 0.0f)
                    skill->CompletePerform();
                else if (Actor* owner = skill->Owner())
                    owner->StartRoutine(CompleteLater(skill, delay));
            })));
    }
    static engine::Routine CompleteLater(Skill* skill, float delay)
    {
        co_await engine::WaitForSeconds(delay);
        skill->CompletePerform();
    }

    static SDamageInfo Hit(std::int64_t dam, bool critical = false)
    {
        SDamageInfo info;
        info.SetDamage(dam, critical);
        return info;
    }

    ResourceController* resources = nullptr;
    engine::Transform* spawnRoot = nullptr;
    Vessa::RowMonster monsterRow;
    Vessa::RowSpawn spawnRow;
    int attacks = 0;
};

// Counts how often a body's animator starts a state, from frame to frame. Starts within a few
// frames of each other count once: the death state of the state machine plays "death" again a
// frame after the death routine did.
class StatePlays : public engine::Behaviour {
public:
    std::string state;
    engine::Ref<engine::Animator> animator;
    int plays = 0;

protected:
    void LateUpdate() override
    {
        engine::Animator* a = animator.Get();
        if (!a)
            return;
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        const bool in = info.IsName(state);
        const bool started = in && (!m_wasIn || info.normalizedTime < m_lastTime);
        ++m_frame;
        if (started) {
            if (m_frame - m_lastStart > 3)
                ++plays;
            m_lastStart = m_frame;
        }
        m_wasIn = in;
        m_lastTime = info.normalizedTime;
    }

private:
    bool m_wasIn = false;
    float m_lastTime = 0.0f;
    int m_frame = 0;
    int m_lastStart = -100;
};

} // namespace korvane::testing
