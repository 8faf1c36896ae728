/*
 * Loads skill assets from JSON text through the fixture's store and checks the typed object that
 * comes out. A complete asset shows that keys are matched by field name, enums by member name, and
 * that omitted fields keep their defaults. A broken one shows that a bad enum name fails the whole
 * load instead of falling back to a default.
 */
#include "game/skills/skill_asset.h"

#include <gtest/gtest.h>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

class SkillAssetTest : public testing::BattleFixture {};

TEST_F(SkillAssetTest, ReadsItsFieldsByNameAndKeepsDefaults)
{
    // The nested "Type" names the class to create for the condition, which the cast below
    // confirms. PerformDelay, SkillTag and TargetActorTagFlags are left out on purpose, to show
    // their defaults.
    Write("Skill/bolt.asset", R"({"Key": "bolt", "TargetingType": "TT_NONE", "CoolTime": 2.5,
        "UseExecutionCondition": true, "TypeConditionExecutive": "LIFE_RATE",
        "ConditionDataset": {"Type": "ConditionDatasetLifeRate", "ThresholdRate": 0.4, "Comparison": "OVER"},
        "targetingParam": {"RadiusMax": 8, "TargetTeam": "UNIT_TARGET_TEAM_FRIENDLY", "ExceptTargeted": true}})");
    auto asset = Store().Load<SkillAsset>("Skill/bolt.asset");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Key, "bolt");
    EXPECT_EQ(asset->TargetingType, ETargetingType::TT_NONE);
    EXPECT_EQ(asset->CoolTime, 2.5f);
    EXPECT_EQ(asset->PerformDelay, 0.0f);
    EXPECT_EQ(asset->SkillTag, ESkillTag::ACTIVE);
    const auto* lifeRate = dynamic_cast<const ConditionDatasetLifeRate*>(asset->ConditionDataset.get());
    ASSERT_NE(lifeRate, nullptr);
    EXPECT_EQ(lifeRate->Comparison, EComparison::OVER);
    EXPECT_FLOAT_EQ(lifeRate->ThresholdRate, 0.4f);
    EXPECT_EQ(asset->targetingParam.RadiusMax, 8.0f);
    EXPECT_EQ(asset->targetingParam.TargetTeam, EUnitTargetTeam::UNIT_TARGET_TEAM_FRIENDLY);
    EXPECT_TRUE(asset->targetingParam.ExceptTargeted);
    EXPECT_EQ(asset->targetingParam.TargetActorTagFlags, EActorTag::AT_CHARACTER);
}

TEST_F(SkillAssetTest, AnUnknownMemberNameIsABadAsset)
{
    Write("Skill/broken.asset", R"({"Key": "broken", "TargetingType": "TT_EVERYWHERE"})");
    engine::ScopedLogCapture logs;
    EXPECT_EQ(Store().Load<SkillAsset>("Skill/broken.asset"), nullptr);
    // The log names the offending text, so the bad entry can be found in the asset.
    EXPECT_TRUE(logs.Contains("TT_EVERYWHERE"));
}

} // namespace
} // namespace korvane
