// The eight action kinds as data: the factory, who is a master, the run-time values they start
// from and the abilities that change them, their casting indicators, when they can report
// completion, and how modifier assets name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/actions/world_actions.h"
#include "game/skills/runtime_action_dataset.h"
#include "game/skills/skill_modifier.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// Builds an operation whose number is set directly, so these tests do not depend on how text is
// parsed. The type is always INCREASE_SHOOT_COUNT, even where the operation is passed to
// UpdateAbility for something else; the type given to that call decides what changes.
SkillAbilityOperation Op(EModifyOperate operate, double value, bool buff = false)
{
    SkillAbilityOperation op(EModifyType::INCREASE_SHOOT_COUNT, operate, "0");
    op.DoubleValue = value;
    op.IsBuffStat = buff;
    return op;
}

// The percentage is taken of the base and added, and the multiplier then covers the whole sum. For
// the worked example that is (10 + 5 + 10 * 0.5) * (1 + 1) = 40.
TEST(RuntimeActionDataset, FinalIsBasePlusAbsoluteAndPercentageTimesOnePlusMultiply)
{
    struct Case {
        const char* name;
        double base;
        SkillAbilityOperations operations;
        // The pure total leaves out operations marked as buffs, so a buff of 5 on a base of 10
        // gives 15 and 10.
        double final, pureFinal;
    };
    const std::vector<Case> cases = {
        {"the worked example",
         10,
         {Op(EModifyOperate::ABSOLUTE, 5), Op(EModifyOperate::PERCENTAGE, 0.5), Op(EModifyOperate::MULTIPLY, 1)},
         40,
         40},
        {"no operations", 10, {}, 10, 10},
        {"an address counts for nothing", 10, {Op(EModifyOperate::ADDRESS, 99)}, 10, 10},
        {"a buff stays out of the pure total", 10, {Op(EModifyOperate::ABSOLUTE, 5, true)}, 15, 10},
    };
    // One dataset serves all the cases, so totals left over from an earlier case would show up in
    // the next.
    RuntimeActionDataset runtime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(runtime.GetFinal(c.base, c.operations), c.final);
        EXPECT_DOUBLE_EQ(runtime.Final, c.final);
        EXPECT_DOUBLE_EQ(runtime.PureFinal, c.pureFinal);
        EXPECT_DOUBLE_EQ(runtime.GetFinal(c.base, c.operations), c.final); // each call starts over
    }
}

TEST(SkillAbilityOperation, ReadsNumbersWithAPointAndKeepsModifierAddresses)
{
    EXPECT_DOUBLE_EQ(SkillAbilityOperation(EModifyType::INCREASE_SCALE, EModifyOperate::PERCENTAGE, "0.25").DoubleValue,
                     0.25);
    // A comma is not taken as a decimal point in any locale: the text reads as 0, neither 0.25 nor
    // 25.
    EXPECT_DOUBLE_EQ(SkillAbilityOperation(EModifyType::INCREASE_SCALE, EModifyOperate::PERCENTAGE, "0,25").DoubleValue,
                     0.0);
    const SkillAbilityOperation add(EModifyType::ADD_MODIFIER, EModifyOperate::ADDRESS, "Skill/Modifier/m.asset");
    EXPECT_EQ(add.StrValue, "Skill/Modifier/m.asset");
    EXPECT_EQ(add.DoubleValue, 0.0);
    // END carries no value, so the text "3" is kept neither as a number nor as a string.
    const SkillAbilityOperation end(EModifyType::END, EModifyOperate::ABSOLUTE, "3");
    EXPECT_EQ(end.DoubleValue, 0.0);
    EXPECT_TRUE(end.StrValue.empty());
    EXPECT_FALSE(end.IsBuffStat);
}

TEST(SkillActionKinds, TheFactoryMakesTheEightKindsAndTheirMasterRules)
{
    struct Case {
        ESkillActionType type;
        bool masterByDefault;
        // True for the kinds that look at MasterAction in their dataset; the others keep their
        // default whatever the data says.
        bool masterFollowsDataset;
    };
    const std::vector<Case> cases = {
        {ESkillActionType::ATTACH_EFFECT, false, false}, {ESkillActionType::SPAWN_PROJECTILE, true, true},
        {ESkillActionType::DAMAGE, true, false},         {ESkillActionType::SPREAD_PROJECTILE, true, true},
        {ESkillActionType::SPAWN_ACTOR, true, false},    {ESkillActionType::MOVING_PATH, true, true},
        {ESkillActionType::HEAL, true, false},           {ESkillActionType::CONTROL_COOL_TIME, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        auto action = SkillAction::CreateAction(c.type);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->GetActionType(), c.type);
        EXPECT_EQ(action->IsMasterAction(), c.masterByDefault);
        // A master flag of false reaches only the kinds that read it; the clone shares the data.
        const std::string text = R"({"ActionType": ")" + std::string(engine::EnumName(c.type)) +
            R"(", "CompleteType": "PROJECTILE_DESTROYED", "Dataset": {"MasterAction": false}})";
        std::string error;
        auto read = engine::codec::ReadJson<std::shared_ptr<ISkillActionable>>(text, &error);
        ASSERT_TRUE(read.has_value()) << error;
        // The clone is what gets checked, so its type, completion rule and master flag must all
        // survive the copy.
        std::shared_ptr<ISkillActionable> clone = (*read)->Clone();
        EXPECT_EQ(clone->GetActionType(), c.type);
        EXPECT_EQ(clone->GetCompleteType(), EActionFinishType::PROJECTILE_DESTROYED);
        // With the flag set to false, SPAWN_PROJECTILE turns from master to non-master, DAMAGE
        // stays a master because it ignores the flag, and ATTACH_EFFECT was not one to begin with.
        EXPECT_EQ(clone->IsMasterAction(), c.masterByDefault && !c.masterFollowsDataset);
    }
    // These values exist in the enum but have no action class, so the factory gives null and a
    // caller has to check for it.
    for (ESkillActionType none :
         {ESkillActionType::NONE, ESkillActionType::PLAY_SOUND, ESkillActionType::APPLY_MODIFIER})
        EXPECT_EQ(SkillAction::CreateAction(none), nullptr);
}

TEST(SkillActionKinds, RunTimeValuesStartFromTheDatasetAndAbilitiesRecomputeThem)
{
    SpawnProjectileDataset spawnData;
    spawnData.MaxCount = 3;
    spawnData.Scale = 1.0f;
    spawnData.ProjectileParam.BounceMax = 2;
    ActionSpawnProjectile spawn;
    // Assigning the dataset is enough to fill the run-time values; no Initialize call comes before
    // they are read.
    spawn.Dataset = DatasetPtr<SpawnProjectileDataset>(std::make_shared<SpawnProjectileDataset>(spawnData));
    // The reference is kept across the updates below, which change this same object in place.
    RuntimeActionDataset& runtime = *spawn.RuntimeDataset();
    EXPECT_EQ(runtime.ProjectileCount, 3);
    EXPECT_EQ(runtime.BounceCount, 2);
    EXPECT_EQ(runtime.Scale, 1.0f);

    // 3 + 3 * 0.5 = 4.5, and the count is a whole number.
    spawn.UpdateAbility(EModifyType::INCREASE_SHOOT_COUNT, {Op(EModifyOperate::PERCENTAGE, 0.5)});
    EXPECT_EQ(runtime.ProjectileCount, 4); // 4.5 truncated
    spawn.UpdateAbility(EModifyType::INCREASE_SCALE, {Op(EModifyOperate::PERCENTAGE, 0.5)});
    EXPECT_FLOAT_EQ(runtime.Scale, 1.5f);
    spawn.UpdateAbility(EModifyType::INCREASE_BOUNCE, {Op(EModifyOperate::ABSOLUTE, 1)});
    EXPECT_EQ(runtime.BounceCount, 3);
    // A type that does not concern this action must leave its values alone, so the count stays at
    // 4.
    spawn.UpdateAbility(EModifyType::DAMAGE, {Op(EModifyOperate::ABSOLUTE, 100)});
    EXPECT_EQ(runtime.ProjectileCount, 4);

    SpreadProjectileDataset spreadData;
    spreadData.CountPerOnce = 2;
    spreadData.ShootCount = 10;
    // The minimum is larger than the maximum on purpose: both must come through as written,
    // neither swapped nor sorted.
    spreadData.AngleMin = 30.0f;
    spreadData.AngleMax = 20.0f;
    ActionSpreadProjectile spread;
    spread.Dataset = DatasetPtr<SpreadProjectileDataset>(std::make_shared<SpreadProjectileDataset>(spreadData));
    EXPECT_EQ(spread.RuntimeDataset()->SpreadAngleMin, 30.0f);
    EXPECT_EQ(spread.RuntimeDataset()->SpreadAngleMax, 20.0f);
    spread.UpdateAbility(EModifyType::INCREASE_SHOOT_COUNT,
                         {Op(EModifyOperate::ABSOLUTE, 2), Op(EModifyOperate::PERCENTAGE, 0.5)});
    EXPECT_EQ(spread.RuntimeDataset()->ProjectileCount, 5); // (2 + 2 + 1) per volley
    // The ability raises the count per volley; the number of volleys in the dataset stays as it
    // was.
    EXPECT_EQ(spread.Data().ShootCount, 10);

    DamageDataSet damageData;
    // Two entries, with a radius set on the first alone: the run-time targeting area is taken from
    // that first entry, not from the last.
    damageData.Damages.resize(2);
    damageData.Damages[0].TargetingParam.RadiusMin = 1.0f;
    damageData.Damages[0].TargetingParam.RadiusMax = 4.0f;
    ActionDamage damage;
    damage.Dataset = DatasetPtr<DamageDataSet>(std::make_shared<DamageDataSet>(damageData));
    EXPECT_EQ(damage.RuntimeDataset()->TargetingAreaMin, 1.0f);
    EXPECT_EQ(damage.RuntimeDataset()->TargetingAreaMax, 4.0f);
    // A moving path keeps no run-time values, so code that works with all kinds has to allow for
    // null here.
    EXPECT_EQ(ActionMovingPath().RuntimeDataset(), nullptr);
}

class ActionIndicatorTest : public testing::BattleFixture {};

TEST_F(ActionIndicatorTest, CastingIndicatorsFollowTheDatasetAndTheAim)
{
    testing::FakePerformer performer(testing::MakeActor("Caster", {}));
    performer.attackDirection = {1.0f, 0.0f, 0.0f};
    auto spawnData = std::make_shared<SpawnProjectileDataset>();
    // The x value becomes the width of the line. The 9 in y does not become its length, which is
    // expected to be 5.
    spawnData->IndicatorScale = {0.4f, 9.0f, 1.0f};
    ActionSpawnProjectile spawn;
    spawn.Dataset = DatasetPtr<SpawnProjectileDataset>(spawnData);
    // The aim comes from the performer, so the action must be initialised before it is asked for
    // its indicator.
    spawn.Initialize(&performer, nullptr, nullptr, nullptr, nullptr);
    auto line = spawn.GetIndicatorParam();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->regionType, ERegionType::LINE);
    EXPECT_TRUE(line->bLookTarget);
    EXPECT_FLOAT_EQ(line->angle, 270.0f); // +x is the up axis turned a quarter clockwise
    EXPECT_EQ(line->width, 0.4f);
    EXPECT_EQ(line->length, 5.0f);
    // The indicator points at the action's own dataset, not at a copy.
    EXPECT_EQ(line->dataSet, spawnData.get());

    auto spreadData = std::make_shared<SpreadProjectileDataset>();
    // The two angles are added to give the whole arc: 30 + 15 = 45.
    spreadData->AngleMin = 30.0f;
    spreadData->AngleMax = 15.0f;
    // A fixed direction wins over the performer's aim. Straight down is half a turn from up, hence
    // 180, where the aim along +x would give 270. It also turns off following the target.
    spreadData->ProjectileParam.FixedDirection = {0.0f, -1.0f, 0.0f};
    spreadData->IndicatorScale = {1.0f, 3.0f, 1.0f};
    ActionSpreadProjectile spread;
    spread.Dataset = DatasetPtr<SpreadProjectileDataset>(spreadData);
    spread.Initialize(&performer, nullptr, nullptr, nullptr, nullptr);
    auto arc = spread.GetIndicatorParam();
    ASSERT_TRUE(arc.has_value());
    EXPECT_EQ(arc->regionType, ERegionType::ARC);
    EXPECT_FALSE(arc->bLookTarget);
    EXPECT_FLOAT_EQ(arc->angle, 180.0f);
    EXPECT_EQ(arc->arc, 45.0f);
    // For an arc the y value of the indicator scale is the radius.
    EXPECT_EQ(arc->radius, 3.0f);

    // The kinds that cast inside their own processing, or show nothing, give no parameter.
    EXPECT_FALSE(SkillAction::CreateAction(ESkillActionType::DAMAGE)->GetIndicatorParam().has_value());
    EXPECT_FALSE(SkillAction::CreateAction(ESkillActionType::SPAWN_ACTOR)->GetIndicatorParam().has_value());
    EXPECT_FALSE(SkillAction::CreateAction(ESkillActionType::ATTACH_EFFECT)->GetIndicatorParam().has_value());
}

// An action that waits for an event its kind cannot produce would never finish, so the answer
// depends on the kind, the completion type and sometimes the data.
TEST(SkillActionKinds, WhetherAMasterCanEverReportCompletion)
{
    struct Case {
        const char* json;
        bool can;
    };
    // Two rows turn on the data: a spread with a ShootCount of 0 has no projectile whose
    // destruction could be reported, and a damage action can wait for a duration only if one of
    // its entries attaches an effect.
    const std::vector<Case> cases = {
        {R"({"ActionType": "SPAWN_PROJECTILE", "CompleteType": "PROJECTILE_DESTROYED"})", true},
        {R"({"ActionType": "SPAWN_PROJECTILE", "CompleteType": "ACTION_DURATION_TIME"})", false},
        {R"({"ActionType": "SPREAD_PROJECTILE", "CompleteType": "PROJECTILE_DESTROYED",
             "Dataset": {"ShootCount": 0}})",
         false},
        {R"({"ActionType": "DAMAGE", "CompleteType": "ACTION_DURATION_TIME",
             "Dataset": {"Damages": [{"Damage": 5}]}})",
         false},
        {R"({"ActionType": "DAMAGE", "CompleteType": "ACTION_DURATION_TIME",
             "Dataset": {"Damages": [{"Damage": 5}, {"AttachEffectData": {"PrefabAddr": "Effect/boom.prefab"}}]}})",
         true},
        {R"({"ActionType": "HEAL", "CompleteType": "PERFORM_FINISH"})", true},
        {R"({"ActionType": "HEAL", "CompleteType": "ACTION_DURATION_TIME"})", false},
        {R"({"ActionType": "CONTROL_COOL_TIME", "CompleteType": "PROJECTILE_DESTROYED"})", false},
        {R"({"ActionType": "SPAWN_ACTOR", "CompleteType": "ACTION_DURATION_TIME"})", false},
        {R"({"ActionType": "MOVING_PATH", "CompleteType": "PERFORM_FINISH"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto action = engine::codec::ReadJson<std::shared_ptr<ISkillActionable>>(c.json, &error);
        ASSERT_TRUE(action.has_value()) << error;
        std::string reason;
        // A cast to a reference throws when the type does not fit, so an unexpected action class
        // fails the test here.
        EXPECT_EQ(dynamic_cast<const SkillAction&>(**action).CanReportCompletion(&reason), c.can);
        // The reason is filled in exactly when the answer is no, so callers can show it without a
        // second check.
        EXPECT_EQ(reason.empty(), c.can);
    }
}

TEST(SkillModifierAsset, ReadsHandlersWithTaggedActionsAndNamesABadTag)
{
    // Vectors are written both ways here, FixedDirection as an object and Offset as a two-number
    // array, and fields are left out so that defaults can be checked.
    const char* text = R"({"Key": "mod_bolt", "Context": {"Identifier": "bolt", "EventHandledAction": [
        {"TargetEvent": "SKILL_ATTACK", "Actions": [
            {"ActionType": "SPAWN_PROJECTILE", "Dataset": {"PrefabAddr": "Projectile/bolt.prefab", "MaxCount": 2,
             "ProjectileParam": {"MovingType": "GUIDED", "FixedDirection": {"x": 0, "y": 1}, "Speed": 6}}},
            {"ActionType": "ATTACH_EFFECT", "Dataset": {"PrefabAddr": "Effect/flash.prefab", "AttachType": "FOLLOW_ORIGIN",
             "Offset": [0, 0.5]}}]},
        {"TargetEvent": "SKILL_PROJECTILE_HIT_UNIT", "Actions": [
            {"ActionType": "CONTROL_COOL_TIME", "Dataset": {"OpValueType": "RATE", "Value": -0.5}}]}]}})";
    std::string error;
    auto asset = engine::codec::ReadJson<SkillModifierAsset>(text, &error);
    ASSERT_TRUE(asset.has_value()) << error;
    const SkillModifier& modifier = *asset;
    ASSERT_EQ(modifier.EventHandledAction.size(), 2u);
    EXPECT_EQ(modifier.EventHandledAction[1].TargetEvent, EGameEvent::SKILL_PROJECTILE_HIT_UNIT);
    const auto& actions = modifier.EventHandledAction[0].Actions;
    ASSERT_EQ(actions.size(), 2u);
    // The ActionType tag alone picks the concrete class, and this cast proves the choice; a wrong
    // class would throw.
    const auto& spawn = dynamic_cast<const ActionSpawnProjectile&>(*actions[0]);
    EXPECT_EQ(spawn.Data().MaxCount, 2);
    EXPECT_EQ(spawn.Data().ShootInterval, 0.2f); // left out: the default
    EXPECT_EQ(spawn.Data().ProjectileParam.MovingType, EProjectileMovingType::GUIDED);
    EXPECT_EQ(spawn.Data().ProjectileParam.FixedDirection.y, 1.0f);
    // Defaults also hold inside a nested object that the text gives only in part.
    EXPECT_EQ(spawn.Data().ProjectileParam.SpawnDur, 0.5f);
    const auto& effect = dynamic_cast<const ActionAttachEffect&>(*actions[1]);
    EXPECT_EQ(effect.Data().AttachType, EEffectAttachType::FOLLOW_ORIGIN);
    EXPECT_EQ(effect.Data().Offset.y, 0.5f);
    EXPECT_EQ(effect.Data().LifeTime, 1.0f);
    const auto& cool = dynamic_cast<const ActionControlCoolTime&>(*modifier.EventHandledAction[1].Actions[0]);
    EXPECT_EQ(cool.Data().OpValueType, EControlValueType::RATE);

    std::string bad = text;
    // The 19 is the length of the replaced tag with its two quotes. Just that text changes, so the
    // dataset beside it stays as it was.
    bad.replace(bad.find("\"CONTROL_COOL_TIME\""), 19, "\"PLAY_SOUND\"");
    EXPECT_FALSE(engine::codec::ReadJson<SkillModifierAsset>(bad, &error).has_value());
    // The message gives the full path to the bad value: handler 1 is the second one, and action 0
    // is its first. PLAY_SOUND is a name in the enum, but no action is made for it, so it is
    // refused as a type.
    EXPECT_EQ(error, "$.Context.EventHandledAction[1].Actions[0].ActionType: \"PLAY_SOUND\" is not a known type");
}

} // namespace
} // namespace korvane
