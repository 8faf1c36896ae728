// Skill abilities: which skills a slot effect reaches, how an ability's operations are grouped,
// and what applying them does to a bound skill's actions and modifiers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_ability_system.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_action.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// Turns a tag into its integer bits, so that tags can be combined with | and stored in the case
// table.
constexpr auto T = [](ESkillAttributeTag tag) { return static_cast<std::int32_t>(tag); };

// The effect's tag is a mask that the skill must cover in full: asking for SPREAD and BOUNCE
// misses a skill with BOUNCE alone, while extra tags on the skill do no harm. A zero mask asks for
// nothing and so reaches any skill, even one without tags.
TEST(SkillAbilitySystem, ASlotEffectReachesASkillOnlyWhenTheSkillCarriesEveryBitOfItsTag)
{
    struct Case {
        std::int32_t diceTag, skillTags;
        bool reaches;
    };
    const std::vector<Case> cases = {
        {T(ESkillAttributeTag::BOUNCE), T(ESkillAttributeTag::SPREAD) | T(ESkillAttributeTag::BOUNCE), true},
        {T(ESkillAttributeTag::BOUNCE), T(ESkillAttributeTag::SPREAD), false},
        {T(ESkillAttributeTag::SPREAD) | T(ESkillAttributeTag::BOUNCE), T(ESkillAttributeTag::BOUNCE), false},
        {0, 0, true},
        {0, T(ESkillAttributeTag::PIERCING), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillAbilitySystem::Reaches(c.diceTag, c.skillTags), c.reaches) << c.diceTag << " " << c.skillTags;
}

// Holds a bound skill whose one modifier spawns two shots on an attack. Nothing is performed here:
// the tests apply abilities and read the resulting count from the clone's runtime dataset.
class SkillAbilityApplyTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        body = testing::MakeActor("Dice", {}, ETeam::TEAM_PLAYER);
        performer = std::make_unique<testing::FakePerformer>(body);
        auto asset = std::make_shared<SkillAsset>();
        asset->Key = "bolt";
        asset->TargetingType = ETargetingType::TT_NONE;
        skill = std::make_unique<ActiveSkill>(nullptr, 1);
        skill->ApplyAsset(asset);
        // The ability system is still empty at this point, so binding changes nothing and the
        // effects seen later come from the tests' own calls.
        skill->ApplyTo(performer.get(), body, &runTime, &abilities);
        SpawnProjectileDataset data;
        data.MaxCount = 2;
        auto spawn = std::make_shared<ActionSpawnProjectile>();
        spawn->Dataset = DatasetPtr<SpawnProjectileDataset>(std::make_shared<SpawnProjectileDataset>(data));
        skill->AddCloneModifier(testing::MakeModifierAsset({testing::MakeHandler(EGameEvent::SKILL_ATTACK, {spawn})}));
    }
    void TearDown() override
    {
        // The table is shared by the whole process, so it is emptied here. Rows left behind would
        // reach later tests, one of which relies on finding no row.
        Vessa::Tables::SkillAbility().Load({});
        BattleFixture::TearDown();
    }
    // Reaches the clone made from the spawn action in SetUp, since abilities change the clone and
    // not the authored action. Modifiers added later go behind it, so index 0 stays right. A
    // different action kind there would throw std::bad_cast.
    ActionSpawnProjectile& Clone()
    {
        return dynamic_cast<ActionSpawnProjectile&>(*skill->Modifiers()[0]->EventHandledAction[0].RuntimeActions()[0]);
    }
    // Sets the ability's name only. The tag keeps its default, with which the effect still reaches
    // the fixture's skill.
    static Vessa::RowSlotEffect Effect(std::string ability)
    {
        Vessa::RowSlotEffect effect;
        effect.Ability = std::move(ability);
        return effect;
    }

    testing::TestActor* body = nullptr;
    std::unique_ptr<testing::FakePerformer> performer;
    ActorRunTimeData runTime;
    SkillAbilitySystem abilities;
    // Declared last so that it is destroyed first, while the performer, runtime data and ability
    // system it was bound to still exist.
    std::unique_ptr<ActiveSkill> skill;
};

TEST_F(SkillAbilityApplyTest, ASlotEffectsAbilityRaisesTheShotsAndAddsItsModifierAgainAtEachApply)
{
    // The ability below names this file as its modifier, so it has to be in the store before the
    // effect is applied.
    Write("Skill/Modifier/mod_extra.asset", R"({"Key": "mod_extra", "Context": {"Identifier": "mod_extra"}})");
    ASSERT_TRUE(
        Vessa::Tables::SkillAbility()
            .Load({Vessa::RowSkillAbility(
                "sa_split",
                {EModifyType::INCREASE_SHOOT_COUNT, EModifyType::ADD_MODIFIER, EModifyType::INCREASE_SHOOT_COUNT},
                {EModifyOperate::ABSOLUTE, EModifyOperate::ADDRESS, EModifyOperate::PERCENTAGE},
                {"2", "Skill/Modifier/mod_extra.asset", "0.5"}, "", "", "", EBodyPointType::NONE)})
            .ok);
    // Adds the ability and applies it to the listed skills in one call.
    abilities.ApplySlotEffect(Effect("sa_split"), {skill.get()});
    // Grouped by type in order of first appearance: (2 + 2 + 1) shots.
    ASSERT_EQ(abilities.Groups().size(), 2u);
    EXPECT_EQ(abilities.Groups()[0].Type, EModifyType::INCREASE_SHOOT_COUNT);
    EXPECT_EQ(abilities.Groups()[0].Operations.size(), 2u);
    EXPECT_EQ(Clone().RuntimeDataset()->ProjectileCount, 5);
    // The modifier from SetUp and mod_extra.
    ASSERT_EQ(skill->Modifiers().size(), 2u);

    // Applying again is not neutral. The shot count is recomputed from the authored 2 and stays at
    // 5, but the modifier is appended once more, even though a copy is already there.
    abilities.ApplyTo(*skill);
    EXPECT_EQ(Clone().RuntimeDataset()->ProjectileCount, 5); // each update starts from the authored value
    EXPECT_EQ(skill->Modifiers().size(), 3u);
}

TEST_F(SkillAbilityApplyTest, ASlotEffectWithoutASkillAbilityRowLeavesTheSystemEmpty)
{
    // No row carries this name, so the effect is passed over: no ability is stored and the clone
    // keeps its two shots.
    abilities.ApplySlotEffect(Effect("stat_hp_up"), {skill.get()});
    EXPECT_TRUE(abilities.Abilities().empty());
    EXPECT_EQ(Clone().RuntimeDataset()->ProjectileCount, 2);
    EXPECT_EQ(abilities.GetAbilityProjectile(), nullptr);
}

TEST_F(SkillAbilityApplyTest, AGameSkillWhoseTagsLackTheEffectsTagIsLeftAlone)
{
    ASSERT_TRUE(Vessa::Tables::SkillAbility()
                    .Load({Vessa::RowSkillAbility("sa_more", {EModifyType::INCREASE_SHOOT_COUNT},
                                                  {EModifyOperate::ABSOLUTE}, {"1"}, "", "", "", EBodyPointType::NONE)})
                    .ok);
    Vessa::RowSlotEffect effect = Effect("sa_more");
    effect.DiceTag = ESkillAttributeTag::BOUNCE; // the skill has no row, so no tags
    abilities.ApplySlotEffect(effect, {skill.get()});
    // The tag is checked per skill when applying, not when adding. The ability is therefore stored
    // even though this skill stays as it was.
    EXPECT_EQ(abilities.Abilities().size(), 1u);
    EXPECT_EQ(Clone().RuntimeDataset()->ProjectileCount, 2);
}

} // namespace
} // namespace korvane
