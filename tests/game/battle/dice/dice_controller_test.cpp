/*
 * Plays whole dice units through hits, shields, heals, cool times, slot effects, death and stage
 * changes. The tests act on a placed unit through its body or its controller, then read the unit
 * data, the gauge value and the amounts that the fixture collects from game events. Expected
 * numbers follow from the fixture's row, which gives 100 hp and 10 armour. Game time passes only
 * when the runner is stepped, so a check without a step before it demands an effect within the
 * call itself.
 */
#include "game/battle/dice/dice_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/dice/dice_states.h"
#include "game/battle/dice/shield.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_modifier.h"
#include "game/skills/stats/stat_operation.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/rows/row_skill_ability.h"
#include "game/tables/rows/row_slot_effect.h"
#include "tests/game/battle/dice/dice_fixture.h"

namespace korvane {
namespace {

class DiceControllerTest : public testing::DiceFixture {
protected:
    // The tables are shared by all tests in the process and the fixture empties only Dice, so the
    // skill rows loaded by the slot effect test are removed here.
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SkillAbility().Load({}).ok);
        DiceFixture::TearDown();
    }
};

// The hit after armour 10: never less than 1.
struct ArmourCase {
    std::int64_t dam;
    double hpLost;
};

TEST_F(DiceControllerTest, ArmourLeavesAtLeastOneHpPerHit)
{
    // The loss is the larger of 1 and the hit minus 10: 3, 10 and 11 all cost 1 hp, and 25 costs
    // 15.
    for (const ArmourCase c : {ArmourCase{3, 1}, ArmourCase{10, 1}, ArmourCase{11, 1}, ArmourCase{25, 15}}) {
        // Every case gets a new unit, so its hp starts full.
        DiceController* unit = Unit();
        const double before = unit->UnitData()->Hp;
        unit->OwnActor()->TakeDamage(Hit(c.dam));
        EXPECT_EQ(before - unit->UnitData()->Hp, c.hpLost) << "hit " << c.dam;
        EXPECT_EQ(damages->back(), static_cast<std::int64_t>(c.hpLost)) << "the event carries the damage after armour";
        // The gauge has to follow in the same call. It is hp over the row's maximum of 100, for
        // example 85 / 100 = 0.85 after the hit of 25.
        EXPECT_FLOAT_EQ(unit->CurEnergyNormal().Value(), static_cast<float>(unit->UnitData()->Hp / 100.0));
    }
}

TEST_F(DiceControllerTest, AShieldTakesWholeHitsUntilItBreaksAndWhatItCouldNotHoldIsLost)
{
    DiceController* unit = Unit();
    EXPECT_EQ(unit->ShieldObject(), nullptr) << "no shield without a shield amount";
    // The amount arrives as a stat on the dice while the unit is already in play, and the shield
    // object must be there without a frame in between.
    dice.back()->AddStat(StatOperation::Make(EStat::SHIELD, EStatOperate::ABSOLUTE, 30, "test"));
    Shield* shield = unit->ShieldObject();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->GetTransform()->Parent(), unit->OwnActor()->BodyRoot.Get());

    // 20 of the 30 are used up and 10 remain; hp is not touched.
    unit->OwnActor()->TakeDamage(Hit(20));
    EXPECT_EQ(damages->back(), 20) << "armour is not applied to a shield";
    EXPECT_EQ(unit->UnitData()->ShieldAmount, 10.0);
    EXPECT_EQ(unit->UnitData()->Hp, 100.0);
    EXPECT_EQ(unit->ShieldObject(), shield);

    // The hit of 25 meets the remaining 10. The shield breaks and hp must stay at 100, so the
    // excess is not passed on.
    unit->OwnActor()->TakeDamage(Hit(25));
    EXPECT_EQ(unit->ShieldObject(), nullptr) << "the shield breaks";
    EXPECT_FALSE(shield->GetGameObject()->ActiveSelf()) << "and goes back to its pool";
    EXPECT_EQ(unit->UnitData()->Hp, 100.0) << "the 15 beyond the shield are lost";
    EXPECT_EQ(unit->CurEnergyNormal().Value(), 1.0f);

    // With the shield gone, 25 - 10 = 15 comes off the hp.
    unit->OwnActor()->TakeDamage(Hit(25));
    EXPECT_EQ(unit->UnitData()->Hp, 85.0) << "the next hit reaches hp through armour";
    EXPECT_EQ(unit->ShieldObject(), nullptr) << "a broken shield does not come back by itself";
}

TEST_F(DiceControllerTest, AHealFillsUpToTheMaximumAndItsEventCarriesTheAmountAsked)
{
    DiceController* unit = Unit();
    unit->OwnActor()->TakeHeal(Heal(50));
    EXPECT_TRUE(heals->empty()) << "a unit at full hp takes no heal";

    unit->OwnActor()->TakeDamage(Hit(40)); // 30 after armour
    unit->OwnActor()->TakeHeal(Heal(50));
    // Hp was 70, and 70 + 50 is cut to 100. The event below still carries 50, not the 30 gained,
    // so a listener cannot take it for the hp restored.
    EXPECT_EQ(unit->UnitData()->Hp, 100.0);
    ASSERT_EQ(heals->size(), 1u);
    EXPECT_EQ(heals->back(), 50);
    EXPECT_EQ(unit->CurEnergyNormal().Value(), 1.0f);
}

// A unit skill with a 10 s cool time, 4 s of which have passed, then a cool-time change.
struct CoolCase {
    EControlValueType type;
    float value;
    float remaining;
};

TEST_F(DiceControllerTest, CoolTimeChangesKeepTheElapsedTimeAndAFixedThreeFiresAtOnce)
{
    int attacks = 0;
    GameEventHandler::RegisterListener(
        EGameEvent::SKILL_ATTACK, GameEventCallback(GameEventCallback::Function([&](GameEventParam&) { ++attacks; })));
    // With 4 s of 10 gone, FIXED 3 makes the whole cool time 3 and leaves 3 - 4 = -1; CONST 2 adds
    // two seconds, 6 + 2 = 8; RATE 0.5 adds half of the cool time, 15 - 4 = 11.
    for (const CoolCase c :
         {CoolCase{EControlValueType::FIXED, 3.0f, -1.0f}, CoolCase{EControlValueType::CONST, 2.0f, 8.0f},
          CoolCase{EControlValueType::RATE, 0.5f, 11.0f}}) {
        DiceController* unit = Unit();
        SkillAsset asset;
        asset.CoolTime = 10.0f;
        asset.TargetingType = ETargetingType::TT_NONE;
        auto skill = std::make_unique<ActiveSkill>(nullptr, 1);
        skill->ApplyAsset(std::make_shared<SkillAsset>(std::move(asset)));
        // ApplySkill takes over the unique_ptr, so a plain pointer is kept beforehand for reading
        // the cool time.
        auto* active = skill.get();
        unit->ApplySkill(std::move(skill), true);
        StepSeconds(4.0);
        ASSERT_NEAR(active->RemainingCoolTime(), 6.0f, 0.05f);
        // Clears what was counted during the 4 s, so that only attacks after the change matter.
        attacks = 0;

        SControlCoolTimeInfo info;
        info.ControlValueType = c.type;
        info.Value = c.value;
        unit->OwnActor()->TakeControlCoolTime(info);
        EXPECT_NEAR(active->RemainingCoolTime(), c.remaining, 0.05f) << static_cast<int>(c.type);
        // A changed cool time takes effect in the next update: -1 fires within this frame, while 8
        // and 11 must not.
        runner->Step();
        EXPECT_EQ(attacks, c.remaining <= 0.0f ? 1 : 0) << static_cast<int>(c.type);
        // Retires the unit before the next case, as the listener counts the attacks of all units.
        unit->Dispose();
    }
}

TEST_F(DiceControllerTest, DeathIsAnnouncedOnceAndTheBodyGoesBackASecondLater)
{
    DiceController* unit = Unit();
    int deaths = 0;
    int actorDeaths = 0;
    // This event belongs to the one unit, whereas Actor::onDeath is shared by all actors. Both
    // must report the death once.
    unit->onActorDeath.Add([&](IDiceController&) { ++deaths; });
    auto connection = Actor::onDeath().Add([&](Actor*) { ++actorDeaths; });
    DiceActor* body = unit->OwnActor();
    ASSERT_NE(unit->MasterIndicator(), nullptr);

    body->TakeDamage(Hit(500));
    // The first hit takes 490 from 100 hp, which ends at 0 and not below. The second one meets a
    // dead unit and must add neither a damage event nor a death.
    body->TakeDamage(Hit(500));
    EXPECT_EQ(unit->UnitData()->Hp, 0.0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(actorDeaths, 1);
    EXPECT_EQ(damages->size(), 1u) << "a dead unit takes no hits";
    EXPECT_FALSE(body->IsValidTarget());

    // Just short of the one second the body is still shown; the 0.2 s further down lead past it,
    // to 1.1 s in all.
    StepSeconds(0.9);
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf());
    EXPECT_EQ(unit->MasterIndicator(), nullptr) << "the master indicator goes with the death";
    StepSeconds(0.2);
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(unit->ActorTransform(), nullptr);
    // Disposing of a unit whose body has already gone back must not announce the death again.
    unit->Dispose();
    EXPECT_EQ(actorDeaths, 1);
}

TEST_F(DiceControllerTest, ASlotEffectThatArrivesBeforeTheBodyIsPlacedHoldsOnceTheUnitIsActive)
{
    // The player hands the effects out when play starts; a placement that ends in the same frame
    // after it binds the skills afresh, which must not drop the effect.
    Write("Skill/Modifier/mod_extra.asset", R"({"Key": "mod_extra", "Context": {"Identifier": "mod_extra"}})");
    // The ability row points to the modifier asset written above, so the path must be the same in
    // both places.
    ASSERT_TRUE(
        Vessa::Tables::SkillAbility()
            .Load({Vessa::RowSkillAbility("sa_extra", {EModifyType::ADD_MODIFIER}, {EModifyOperate::ADDRESS},
                                          {"Skill/Modifier/mod_extra.asset"}, "", "", "", EBodyPointType::NONE)})
            .ok);
    Vessa::RowSkill skillRow;
    skillRow.Key = "sk_piercing";
    // The effect below carries the same tag; this match is what makes it reach the skill.
    skillRow.ActiveSkillTag = {ESkillAttributeTag::PIERCING};
    ASSERT_TRUE(Vessa::Tables::Skill().Load({skillRow}).ok);
    row.ActiveSkills = {"sk_piercing"};
    // The load in SetUp took a copy of the row, so a change to the member counts only after
    // another load, and that has to come before the dice is made.
    ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
    Vessa::RowSlotEffect effect;
    effect.DiceTag = ESkillAttributeTag::PIERCING;
    effect.AbilityTable = EAbilityTable::SKILL;
    effect.Ability = "sa_extra";
    // Counts by identifier in the first skill: 0 means that the effect was dropped, 2 that it was
    // applied twice.
    const auto added = [](const DiceController& unit) {
        int count = 0;
        for (const auto& modifier : unit.Skills().front()->Modifiers())
            count += modifier->Identifier == "mod_extra";
        return count;
    };

    // Repeats the steps of Unit() by hand, because the effect has to arrive between SetOffsetCoord
    // and TakeBody.
    dice.push_back(std::make_unique<DiceClass>(row.Key, 1, 0, 0));
    engine::GameObject* object = Store().Instantiate(IDiceController::kTemplateAddress, nullptr);
    units.emplace_back(object);
    auto* unit = object->GetComponent<DiceController>();
    unit->InitializeDice(dice.back().get());
    unit->SetOffsetCoord({3, 1}, {0, 0}, formation);
    unit->ApplySlotEffect(effect);
    engine::GameObject* body = unit->TakeBody();
    body->GetTransform()->SetParent(object->GetTransform(), false);
    // Possessing the body binds the skills anew. The effect given before must be on the new
    // binding, and there only once.
    unit->PossessPlaced(body);
    ASSERT_EQ(unit->Skills().size(), 1u);
    EXPECT_EQ(unit->Skills().front()->Performer(), unit);
    EXPECT_EQ(added(*unit), 1);

    // Handed out after the placement, as play normally starts: applied once.
    DiceController* placed = Unit();
    placed->ApplySlotEffect(effect);
    EXPECT_EQ(added(*placed), 1);
}

TEST_F(DiceControllerTest, InvincibleUnitsTakeNoHitAndRaiseNoEvent)
{
    DiceController* unit = Unit();
    // Time over makes the unit invincible, and the return to play further down must lift that
    // again.
    unit->OnGameStateChanged(EGameState::ON_TIME_OVER);
    EXPECT_TRUE(unit->Invincible());
    unit->TakeDamage(Hit(50));
    EXPECT_EQ(unit->UnitData()->Hp, 100.0);
    EXPECT_TRUE(damages->empty());
    unit->OnGameStateChanged(EGameState::ON_PLAY);
    unit->TakeDamage(Hit(50));
    // The same hit now counts: 50 - 10 = 40, so 60 hp are left.
    EXPECT_EQ(unit->UnitData()->Hp, 60.0);
}

TEST_F(DiceControllerTest, OnAClearEveryMovingUnitRisesElevenUnitsInTwoPointTwoSeconds)
{
    DiceController* master = Unit();
    DiceController* follower = Unit({1, -1});
    DiceController* dead = Unit({-1, 0});
    // The machine needs two updates to be in Move, and a unit has to be moving for the clear to
    // lift it.
    runner->Step(2);
    ASSERT_TRUE(master->FsmModule()->IsCurrentState<DiceStateMove>());
    ASSERT_TRUE(follower->FsmModule()->IsCurrentState<DiceStateMove>());
    dead->OwnActor()->TakeDamage(Hit(500));
    runner->Step(2); // the machine leaves Move in one update and enters Idle in the next
    ASSERT_TRUE(dead->FsmModule()->IsCurrentState<DiceStateIdle>());
    // Heights are read after the steps above, so that earlier movement is not counted as part of
    // the rise.
    const float masterY = master->ActorTransform()->Position().y;
    const float followerY = follower->ActorTransform()->Position().y;

    for (DiceController* unit : {master, follower, dead})
        unit->OnGameStateChanged(EGameState::ON_STAGE_CLEAR);
    runner->Step(2);
    EXPECT_TRUE(master->FsmModule()->IsCurrentState<DiceStateStageClear>());
    EXPECT_TRUE(dead->FsmModule()->IsCurrentState<DiceStateIdle>()) << "a unit in Idle stays";
    // About half of the 2.2 s, less one frame; 5.5 is half of the 11 units.
    StepSeconds(1.1 - 1.0 / 60.0);
    EXPECT_LT(master->ActorTransform()->Position().y - masterY, 5.5f) << "the rise eases in";
    // Together with the wait before, this makes about 2.23 s. The rise is over, and the height
    // must stop at 11 instead of going on.
    StepSeconds(1.15);
    EXPECT_NEAR(master->ActorTransform()->Position().y - masterY, 11.0f, 1e-3f);
    EXPECT_NEAR(follower->ActorTransform()->Position().y - followerY, 11.0f, 1e-3f);
}

} // namespace
} // namespace korvane
