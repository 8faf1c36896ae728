// Every row class's table-file layout, and a round trip of a generated row per class through the
// writer and the reader: no field id, name, type or order can drift from the data format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/tables/rows/unregistered_tables.h"
#include "game/tables/serialization/serializer.h"
#include "game/tables/tables.h"
#include "tests/support/tables/all_rows.h"
#include "tests/support/tables/row_record_builder.h"

namespace Vessa {
namespace {

// One column as the table file is expected to describe it. The field id isn't stored, because it
// is the position in ExpectedRow::fields.
struct ExpectedField
{
    // Compared character by character with the descriptor's field name, so a spelling such as
    // DorpLv or NameKeyv has to stay the same on both sides.
    const char* name;
    // The type name that the descriptor reports: Single for a float, Int32 for a 32-bit integer,
    // the enum's own name for an enum, and a [] suffix for a sequence.
    // RowGachaDice::LevelRangeMin, a vector of std::int32_t, is therefore "Int32[]".
    const char* type;
};

// The expected description of one row class. CheckLayout finds it by class name and compares it
// with what the class's own descriptor says, so the two are written down independently and a
// change to either one alone fails the test.
struct ExpectedRow
{
    const char* rowClass;
    // The type of field 0, stated separately from the field list so that the key is checked by its
    // own expectation. It is String except for RowStat and RowFeature, whose keys are the enums
    // EStat and EFeature.
    const char* keyType;
    // Inserting or moving an entry shifts the expected id of each entry behind it. In RowOption,
    // Key is 0 and Value is 1; a new entry between them would make Value 2 and fail against a
    // descriptor that still says 1.
    std::vector<ExpectedField> fields;  // field ids 0, 1, 2 … in this order
};

// The data format of the table files, one entry per row class.
const std::vector<ExpectedRow>& Layouts()
{
    // Built once, on the first call, and kept until the program ends, so the references and
    // pointers handed out from it stay valid. The order of the rows has no meaning because they
    // are looked up by name; the order of the fields inside a row does. A new row class needs an
    // entry here, a place in AllRows and higher counts in EveryRowClassHasTheFileLayout.
    static const std::vector<ExpectedRow> layouts = {
        {"RowDice", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"RequireCondition", "ERequireCondition"}, {"DescCondition", "String"}, {"RequireValue", "String"}, {"IconAddr", "String"}, {"PrefabAddr", "String"}, {"ImageAddr", "String[]"}, {"DiceType", "EDiceType"}, {"Grade", "EDiceGrade"}, {"GradeIconAddr", "String"}, {"ActiveSkills", "String[]"}, {"PassiveSkills", "String[]"}, {"FormationGridAddr", "String"}, {"FormationAbilityValue", "String"}, {"RankMax", "Int32"}, {"LevelMax", "Int32"}, {"Power", "Single"}, {"Hp", "Single"}, {"Armor", "Single"}, {"StatModifier", "String"}, {"CriRate", "Single"}, {"CriDamMultiplier", "Single"}, {"MoveSpeed", "Single"}, {"BossDamScale", "Single"}, {"UniqueAbility", "String"}, {"RankCube", "String"}, {"Rune", "String[]"}, {"AttractRadius", "Single"}, {"Compose", "String[]"}, {"HalfWidth", "Single"}, {"DampTime", "Single"}, {"ActiveAbilityConditionValues", "Int32[]"}, {"EnergyConsumeInSec", "Single"}, {"EnergyRegenAmount", "Single"}, {"DefaultEnergy", "Single"}, {"Shield", "Single"}, {"DashSpeed", "Single"}, {"ExpScale", "Single"}, {"GoldScale", "Single"}}},
        {"RowDiceStatModifier", "String", {{"Key", "String"}, {"HpScale", "Double"}, {"PowerScale", "Double"}, {"ArmorScale", "Double"}, {"MaxLv", "Int32"}, {"NextLv", "String"}}},
        {"RowDiceRank", "String", {{"Key", "String"}, {"StatOp", "EStatOperate"}, {"HpScale", "Single"}, {"PowerScale", "Single"}, {"ArmorScale", "Single"}, {"RequireGauge", "Int32"}, {"CurrencyType", "String"}, {"RankUpCost", "Int32"}, {"ProvideRankCube", "Int32"}, {"ResetCurrencyType", "String"}, {"ResetCostValue", "Int32"}, {"UserExpType", "EItemType"}, {"UserExpKey", "String"}, {"UserExpValue", "Int32"}, {"Grade", "EDiceGrade"}}},
        {"RowDiceCube", "String", {{"Key", "String"}, {"CubeStatOp", "EStatOperate[]"}, {"CubeStatType", "EStat[]"}, {"CubeStatValue", "Single[]"}, {"RankBonusStatOp", "EStatOperate[]"}, {"RankBonusStatValue", "Single[]"}, {"RankBonusThreshold", "Int32"}}},
        {"RowDiceAbility", "String", {{"Key", "String"}, {"DescColor", "String"}, {"RateValue", "Int32"}, {"RateWeight", "Single"}, {"AbilityGrade", "EDiceGrade"}, {"StatType", "EStat"}, {"StatOp", "EStatOperate"}, {"MinValue", "Single"}, {"MaxValue", "Single"}, {"LockCurrencyType", "String"}, {"LockCost", "Int32"}}},
        {"RowDiceUniqueAbility", "String", {{"Key", "String"}, {"ActivationConditionStats", "EStat[]"}, {"StatOp", "EStatOperate"}, {"StatType", "EStat"}, {"Value", "Single"}}},
        {"RowDiceOwnAbility", "String", {{"Key", "String"}, {"ActivationConditionStats", "EStat[]"}, {"StatOp", "EStatOperate"}, {"OwnAbilityType", "EStat"}, {"OwnAbilityValue", "Single"}}},
        {"RowDiceRune", "String", {{"Key", "String"}, {"NameKey", "String"}, {"PrefabAddr", "String"}, {"OnIconAddr", "String"}, {"OffIconAddr", "String"}, {"EffDescKey", "String[]"}, {"EffDescColorKey", "String[]"}, {"SkillAbility", "String[]"}, {"CostTypes", "String[]"}, {"CostValues", "Int32[]"}, {"LevelTextDesc", "String"}, {"UpgradeCheck", "Boolean"}}},
        {"RowFormationAbility", "String", {{"Key", "String"}, {"DescKey", "String"}, {"StatType", "EStat"}, {"StatOp", "EStatOperate"}, {"DefaultValue", "Single"}, {"IncreasementValue", "Single"}, {"MaxUpgradeCount", "Int32"}, {"AddStatRequireLevel", "Int32[]"}, {"AddStatValue", "Single[]"}, {"CurrencyType", "String"}, {"Price", "Int32[]"}}},
        {"RowCoordLock", "String", {{"Key", "String"}, {"Tag", "String"}, {"CoordAddr", "String"}, {"SlotUnlockType", "ERequireCondition"}, {"RequireValue", "String"}, {"ConditionDesc", "String"}, {"IconAddr", "String"}}},
        {"RowSlotEffect", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"IconAddr", "String"}, {"Type", "String"}, {"Tier", "Int32"}, {"Rate", "Int32"}, {"MaxSlotCount", "Int32"}, {"DiceTag", "ESkillAttributeTag"}, {"AbilityTable", "EAbilityTable"}, {"Ability", "String"}, {"AbilityCurrencyType", "String"}, {"AbilityDefaultPrice", "Int32"}, {"AbilityIncreasementPrice", "Int32"}, {"SlotCurrencyType", "String"}, {"SlotAddPrice", "Int32[]"}}},
        {"RowSlotGacha", "String", {{"Key", "String"}, {"Type", "ESlotGachaType"}, {"Active", "Int32"}, {"RequireLevel", "Int32"}, {"MinTier", "Int32"}, {"MaxTier", "Int32"}, {"SlotCountRate", "Int32[]"}, {"GachaCurrencyType", "String"}, {"DefaultPrice", "Int32"}, {"IncreasementPrice", "Int32"}, {"MaxPrice", "Int32"}}},
        {"RowSpecialAbility", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"ConditionLevel", "Int32"}, {"Tier", "Int32"}, {"Locate", "Int32"}, {"Linked", "String"}, {"EffectType", "EAbilityTable"}, {"EffectValue", "String"}, {"CostType", "String"}, {"CostValue", "Int64"}, {"IconPrefabAddr", "String"}}},
        {"RowOption", "String", {{"Key", "String"}, {"Value", "String"}}},
        {"RowSkill", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"Icon", "String"}, {"ActiveSkillModifierKey", "String[]"}, {"ActiveSkillTag", "ESkillAttributeTag[]"}, {"DescActiveSkillTag", "String[]"}, {"IsPassive", "Boolean"}, {"MaxLevel", "Int32"}}},
        {"RowActiveSkillModifier", "String", {{"Key", "String"}, {"SkillDesc", "String"}, {"SkillAddr", "String"}, {"SkillCoolTime", "Single"}, {"SkillDam", "Single"}, {"RequireGauge", "Int32"}, {"CurrencyType", "String"}, {"LevelUpCost", "Int32"}, {"NextLevelKey", "String"}, {"ActivationMiniDice", "Int32"}}},
        {"RowPassiveSkillModifier", "String", {{"Key", "String"}, {"SkillDesc", "String"}, {"SkillAddr", "String"}, {"Value1", "Single"}, {"Value2", "Single"}, {"RequireMaterial", "String"}, {"RequireValue", "Int32"}}},
        {"RowSkillAbility", "String", {{"Key", "String"}, {"ModifyType", "EModifyType[]"}, {"ModifyOp", "EModifyOperate[]"}, {"Value", "String[]"}, {"ProjectileAddr", "String"}, {"EffectAddr", "String"}, {"HitEffectAddr", "String"}, {"AttachPoint", "EBodyPointType"}}},
        {"RowSkillContent", "String", {{"Key", "String"}, {"Name", "String"}, {"IconAddr", "String"}, {"DescKey", "String"}, {"SkillAddr", "String"}, {"SkillTag", "String"}, {"MaxLv", "Int32"}, {"UpgradePrice", "String"}, {"KeyNextSkill", "String"}}},
        {"RowStat", "EStat", {{"Key", "EStat"}, {"NameKey", "String"}, {"DefaultValue", "Double"}, {"MinValue", "String"}, {"MaxValue", "String"}, {"IsRate", "Boolean"}, {"IsHidden", "Boolean"}, {"IsShowMultiply", "Boolean"}, {"DecimalDigit", "Int32"}, {"OpDecimalDigit", "Int32"}, {"BattlePoint", "Int32"}, {"IconAddr", "String"}, {"GaugeAddr", "String"}}},
        {"RowStatAbility", "String", {{"Key", "String"}, {"DescKey", "String"}, {"StatType", "EStat"}, {"StatOp", "EStatOperate"}, {"Value", "Single"}, {"ValueRangeMin", "Single[]"}, {"ValueRangeMax", "Single[]"}, {"ValueRate", "Int32[]"}, {"DefaultValue", "Single"}, {"MaxValue", "Single"}, {"IncreasementValue", "Single"}}},
        {"RowStage", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"CoordLockTag", "String[]"}, {"Addr", "String"}, {"Tag", "String"}, {"Lv", "Int32"}, {"DropLv", "Int32"}, {"DropItemKeys", "String[]"}, {"SpawnSeqs", "String[]"}, {"StageType", "EStageType"}, {"TimeLimit", "Single"}, {"Bgm", "String"}, {"RewardType", "String[]"}, {"RewardValue", "Int64[]"}, {"KillRewardType", "String"}, {"KillRewardValue", "Single"}, {"BossRewardScale", "Single"}}},
        {"RowSpawnSeq", "String", {{"Key", "String"}, {"SpawnKeys", "String[]"}, {"FormationPresetAddr", "String"}, {"Dur", "Single"}, {"CompleteType", "ESeqCompleteType"}, {"WarningType", "EWarningType"}, {"CamName", "EVirtualCamType"}, {"StageScrollType", "EStageScrollType"}}},
        {"RowSpawn", "String", {{"Key", "String"}, {"ObjectType", "ESpawnObjectType"}, {"ObjectKey", "String"}, {"PositionX", "Single"}, {"PositionY", "Single"}, {"ControlPointType", "EControlPointType"}, {"LoopCount", "Int32"}, {"LoopInterval", "Single"}, {"LoopPosOffset", "Single[]"}, {"SpawnCount", "Int32"}, {"SpawnInterval", "Single"}, {"GapBetween", "Single[]"}, {"LineCountX", "Int32"}, {"LineCountY", "Int32"}, {"MovingPath", "String"}, {"MovingSpeed", "Single"}, {"PowerScale", "Single"}, {"EnergyScale", "Single"}, {"ShieldScale", "Single"}, {"AttackProbability", "Int32"}, {"CollisionDamagePer", "Single"}, {"FirstCoolDown", "Single"}, {"SpawnDur", "Single"}}},
        {"RowMonster", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"PrefabAddr", "String"}, {"IconAddr", "String"}, {"DefaultPower", "Int64"}, {"DefaultEnergy", "Int64"}, {"Shield", "Int64"}, {"MoveSpeed", "Single"}, {"IsBoss", "Boolean"}, {"DropLvMin", "Int32"}, {"DropLvMax", "Int32"}, {"SkillAddrs", "String[]"}}},
        {"RowDrop", "String", {{"Key", "String"}, {"ItemKey", "String[]"}}},
        {"RowDropItem", "String", {{"Key", "String"}, {"Desc", "String"}, {"ItemType", "String"}, {"IconAddr", "String"}, {"PrefabAddr", "String"}, {"ContentKey", "String"}, {"DorpLv", "Int32"}, {"Amount", "Int64"}, {"Probability", "Int32"}, {"Tier", "Int32"}}},
        {"RowChapter", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"ImgAddr", "String"}, {"PrefabAddr", "String"}, {"RequireCondition", "ERequireCondition"}, {"RequireValue", "String"}, {"DescCondition", "String"}, {"StageKey", "String"}, {"RewardTag", "String"}}},
        {"RowChallenge", "String", {{"Key", "String"}, {"ConditionType", "ERequireCondition"}, {"ConditionKey", "String"}, {"ConditionDesc", "String"}, {"NameKey", "String"}, {"UiPrefabAddr", "String"}, {"StageKey", "String[]"}}},
        {"RowDungeon", "String", {{"Key", "String"}, {"NameKey", "String"}, {"ImgAddr", "String"}, {"PrefabAddr", "String"}, {"ConditionType", "ERequireCondition"}, {"ConditionValue", "Int64"}, {"ConditionDesc", "String"}, {"StageTag", "String"}, {"ResetTime", "Int64"}, {"ResetValue", "Int64"}, {"ValueMax", "Int64"}, {"PurchaseCostType", "String"}, {"CostValue", "Int64[]"}, {"Amount", "Int64"}}},
        {"RowGrade", "String", {{"Key", "String"}, {"UserGrade", "EUserGrade"}, {"IconAddr", "String"}, {"Desc", "String"}, {"ImageAddr", "String"}, {"RequireCondition", "ERequireCondition"}, {"ConditionValue", "String"}, {"RoundStageKey", "String[]"}, {"GradeChallengeKey", "String"}, {"UpgradeGrade", "EUserGrade"}, {"GradeRewardType", "String[]"}, {"GradeRewardValue", "Int64[]"}}},
        {"RowItem", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"Type", "EItemType"}, {"Stack", "Boolean"}, {"DefaultValue", "Int64"}, {"Min", "Int64"}, {"Max", "Int64"}, {"IconAddr", "String"}}},
        {"RowProduct", "String", {{"Key", "String"}, {"PurchaseType", "EPurchaseType"}, {"IAPKeyGoogle", "String"}, {"IAPKeyApple", "String"}, {"Name", "String"}, {"Desc", "String"}, {"IconAddr", "String"}, {"PrefabAddr", "String"}, {"RequireCondition", "ERequireCondition"}, {"ConditionDesc", "String"}, {"ConditionValue", "String"}, {"Category", "EProductCategory"}, {"Attribute", "EProductAttribute"}, {"Tag", "String"}, {"ActivationPeriod", "Int32"}, {"PityKeys", "String[]"}, {"CurrencyKey", "String"}, {"Amount", "Int32"}, {"CostValue", "Int32"}, {"AmountMultiple", "Int32"}, {"CostValueMultiple", "Int32"}, {"ResetType", "EResetType"}, {"ResetTime", "Int64"}, {"Stock", "Int32"}, {"MaxAD", "Int32"}, {"DelayAD", "Int32"}, {"GooglePrice", "Int64"}, {"ApplePrice", "Int64"}, {"UserExpType", "EItemType"}, {"UserExpKey", "String"}, {"UserExpValue", "Int32"}, {"HasBonus", "Boolean"}, {"BonusCount", "Int32"}, {"BonusDesc", "String"}, {"ProductContentType", "EProductContentType"}, {"BonusItemKey", "String"}, {"BonusAmount", "Int64"}}},
        {"RowRandomProduct", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"RequireCondition", "ERequireCondition"}, {"RequireValue", "String"}, {"IconAddr", "String"}, {"Tag", "String"}, {"Rate", "Int32"}, {"CostType", "String"}, {"CostValue", "Int32"}, {"ProductContentType", "EProductContentType"}, {"ItemKey", "String"}, {"ItemValue", "Int32"}}},
        {"RowPackage", "String", {{"Key", "String"}, {"ProductContentType", "EProductContentType[]"}, {"ItemKey", "String[]"}, {"ItemValue", "Int32[]"}}},
        {"RowShopConfig", "String", {{"Key", "String"}, {"DailyRandomResetMax", "Int32"}, {"DailyRandomChargeTime", "Int64"}, {"DailyRandomCost", "Int32[]"}, {"DailyRandomCostKey", "String"}}},
        {"RowGacha", "String", {{"Key", "String"}, {"GachaTag", "String"}, {"FixedRate", "Boolean"}, {"Rate", "Int32"}, {"ItemType", "EItemType"}, {"GachaResultKey", "String"}}},
        {"RowGachaDice", "String", {{"Key", "String"}, {"DiceKey", "String"}, {"LevelRangeMin", "Int32[]"}, {"LevelRangeMax", "Int32[]"}, {"LevelRate", "Int32[]"}, {"RankExpMin", "Int32[]"}, {"RankExpMax", "Int32[]"}, {"RankExpRate", "Int32[]"}}},
        {"RowGachaPity", "String", {{"Key", "String"}, {"DescKey", "String"}, {"PityCount", "Int32"}, {"GachaTag", "String"}, {"ResetTargetGrade", "EDiceGrade"}}},
        {"RowRewardDice", "String", {{"Key", "String"}, {"DiceKey", "String"}, {"LevelValue", "Int32"}, {"RankExpValue", "Int32"}}},
        {"RowBoost", "String", {{"Key", "String"}, {"NameKey", "String"}, {"DescKey", "String"}, {"IconAddr", "String"}, {"Type", "EBoostType"}, {"DefaultValue", "Int64"}, {"Min", "Int64"}, {"ChargeType", "EChargeType"}, {"ParamForCharge", "String"}, {"ChargeValue", "Int64"}, {"ChargeMax", "Int64"}, {"ValueMax", "Int64"}, {"BoostConsumeValue", "Single"}, {"RewardOperate", "EModifyOperate"}, {"RewardType", "ERewardType"}, {"RewardKey", "String"}, {"RewardValue", "Int64"}}},
        {"RowAccountLevel", "String", {{"Key", "String"}, {"RequireExp", "Int32"}, {"RewardType", "EItemType[]"}, {"RewardKey", "String[]"}, {"RewardValue", "String[]"}, {"IncreaseGachaKey", "String"}, {"IncreaseCostValue", "Int32"}, {"CostMax", "Int32"}}},
        {"RowMission", "String", {{"Key", "String"}, {"Type", "EMissionType"}, {"Repeat", "Boolean"}, {"NameKey", "String"}, {"ConditionType", "ERequireCondition"}, {"ConditionKey", "String"}, {"ConditionValue", "Int64"}, {"RewardType", "EItemType[]"}, {"RewardKey", "String[]"}, {"RewardValue", "String[]"}, {"ResetTime", "Int64"}, {"MissionMovementType", "EMissionMovementType"}, {"MissionScore", "Int64"}, {"Feature", "EFeature"}}},
        {"RowFeature", "EFeature", {{"Key", "EFeature"}, {"NameKey", "String"}, {"IconAddr", "String"}, {"IsForceDisable", "Boolean"}, {"IsInitialDisable", "Boolean"}, {"EventTimeKey", "String"}, {"DescKey", "String"}}},
        {"RowExpLevelup", "String", {{"Key", "String"}, {"Values", "Double[]"}}},
        {"RowGachaCurrency", "String", {{"Key", "String"}, {"CurrencyType", "String"}, {"ValueRangeMin", "Int32[]"}, {"ValueRangeMax", "Int32[]"}, {"ValueRate", "Int32[]"}}},
        {"RowIdleReward", "String", {{"Key", "String"}, {"ConditionType", "ERequireCondition"}, {"ConditionValue", "String"}, {"ItemType", "EItemType"}, {"ItemKey", "String"}, {"Value", "Int64"}}},
        {"RowTimeReward", "String", {{"Key", "String"}, {"Time", "Int64"}, {"ItemRewardTypeKey", "String[]"}, {"ItemRewardTime", "Int64[]"}}},
        {"RowLocalize", "String", {{"Key", "String"}, {"Korean", "String"}, {"English", "String"}, {"Japanese", "String"}, {"Vietnamese", "String"}, {"Spanish", "String"}, {"Indonesian", "String"}, {"Chinese", "String"}, {"Thai", "String"}, {"French", "String"}, {"Russian", "String"}}},
        {"RowSound", "String", {{"Key", "String"}, {"Addr", "String"}, {"Type", "ESoundType"}, {"SpaceType", "ESoundSpaceType"}}},
        {"RowConfig", "String", {{"Key", "String"}, {"NameKeyv", "String"}}},
        {"RowSheet1", "String", {{"Key", "String"}, {"NameKey", "String"}, {"PrefabAddr", "String"}, {"OnIconAddr", "String"}, {"OffIconAddr", "String"}, {"EffDescKey", "String[]"}, {"EffDescColorKey", "String[]"}, {"SkillAbility", "String[]"}, {"CostTypes", "String[]"}, {"CostValues", "Int32[]"}, {"LevelTextDesc", "String"}, {"UpgradeCheck", "Boolean"}}},
    };
    return layouts;
}

// Searches from the front and returns the first entry with that class name, or null when there is
// none. A second entry with the same name would never be reached. The pointer refers into the
// static list of Layouts(), so the caller neither owns it nor has to copy the entry.
const ExpectedRow* FindLayout(std::string_view rowClass)
{
    for (const ExpectedRow& row : Layouts())
    {
        // The left side is a string_view, so this compares the characters, not the addresses of
        // the two strings.
        if (rowClass == row.rowClass) return &row;
    }
    return nullptr;
}


// Compares the descriptor of one row class with its entry in Layouts(). It returns void because
// the ASSERT macros leave the function with a plain return. Such a return ends the check of this
// class only, and the fold in the calling test goes on with the next class.
template <class Row>
void CheckLayout()
{
    const Kavro::ClassInfo& info = Row::Descriptor();
    // The same lines run for each row class, so without this trace a failure message would not say
    // which class it belongs to.
    SCOPED_TRACE(std::string(info.Name()));
    // Checked before the fields, so that a descriptor which reports an error about its own
    // declaration shows that text ahead of the mismatches that may follow from it.
    EXPECT_TRUE(info.DeclarationError().empty()) << info.DeclarationError();
    const ExpectedRow* expected = FindLayout(info.Name());
    // Must stop here on null, since the following lines dereference the entry. A row class that
    // was added without a layout ends up at this line.
    ASSERT_NE(expected, nullptr);
    // The loop below indexes both lists with the same i, so different lengths have to end the
    // check first. It also catches an extra field at the end of the descriptor, which a loop over
    // the expected fields alone would not visit.
    ASSERT_EQ(info.Fields().size(), expected->fields.size());
    for (std::size_t i = 0; i < expected->fields.size(); ++i)
    {
        const Kavro::FieldInfo& field = info.Fields()[i];
        // Ids must be dense and start at 0, in declaration order. For RowDrop this means Key has
        // id 0 and ItemKey has id 1; a gap such as 0 and 2 fails even when names and types are
        // right.
        EXPECT_EQ(field.id, i) << expected->fields[i].name;
        EXPECT_EQ(field.name, expected->fields[i].name) << "id " << i;
        // A changed member type shows up here even if id and name are untouched, for example when
        // a Single column becomes a Double as in the scales of RowDiceStatModifier.
        EXPECT_EQ(field.Type().name, expected->fields[i].type) << expected->fields[i].name;
        // No row class of the table files may declare an optional field. Optional members are
        // covered by the JSON bridge test with RowAllTypes instead.
        EXPECT_FALSE(field.optional) << expected->fields[i].name;
    }
    // The key has to be the first field of each row. Reading index 0 relies on the size check
    // above together with the fact that each layout lists at least one field.
    EXPECT_EQ(info.Fields()[0].name, "Key");
    EXPECT_EQ(info.Fields()[0].Type().name, expected->keyType);
}

// Sends one generated record of a row class through the reader and back through the writer, then
// does the same with a default row. The record is built from the descriptor and the salt, not from
// a Row object, so the reader is given bytes that didn't come from Serialize.
template <class Row>
void CheckRoundTrip(int salt)
{
    using Kavro::Serialization::IO::Serializer;
    SCOPED_TRACE(std::string(Row::Descriptor().Name()));
    std::vector<std::uint8_t> record = Vessa::Test::BuildRecord(Row::Descriptor(), salt);
    // DeSerialize takes a span of mutable bytes. Reading from a copy keeps record as the unchanged
    // reference for the comparison further down, whatever happens to the input buffer.
    std::vector<std::uint8_t> input = record;
    auto read = Serializer::DeSerialize<Row>(std::span<std::uint8_t>(input));
    // Stops here on a read error, because read.value would then say nothing useful about the
    // writer.
    ASSERT_TRUE(read.Ok()) << read.error;
    // The streamed operand is evaluated only when the expectation fails, and then the list has at
    // least one warning. That is why calling front() here does not touch an empty list in the
    // passing case.
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
    // A null record could read without an error and still carry no row, so success alone is not
    // enough.
    EXPECT_FALSE(read.isNull);
    // Every field landed in its own member: writing the row back gives the generated bytes.
    const auto written = Serializer::Serialize(read.value);
    ASSERT_TRUE(written.Ok()) << written.error;
    // If two fields of the same type were bound to one member, the later value would overwrite the
    // earlier one and be written twice. With differing generated values the bytes then no longer
    // match the record. The comparison covers field order and encoding at the same time.
    EXPECT_EQ(written.bytes, record);
    // The neighbouring salt must give other bytes, which shows that the salt really reaches the
    // generated values. If it were ignored, each class would be tested with one fixed record
    // whatever salt the caller passes. Because the comparison is reduced to a bool, a failure
    // prints true or false and not two long byte lists.
    EXPECT_EQ(Vessa::Test::BuildRecord(Row::Descriptor(), salt + 1) == record, false);

    // A default row survives the trip as well (empty texts and arrays, zero numbers).
    const auto empty = Serializer::Serialize(Row{});
    ASSERT_TRUE(empty.Ok()) << empty.error;
    // The result in empty is const while DeSerialize wants mutable bytes, so the input has to be a
    // copy.
    std::vector<std::uint8_t> emptyInput = empty.bytes;
    auto emptyRead = Serializer::DeSerialize<Row>(std::span<std::uint8_t>(emptyInput));
    ASSERT_TRUE(emptyRead.Ok()) << emptyRead.error;
    // The rows are compared through their bytes, so a row class needs no equality operator for
    // this test.
    EXPECT_EQ(Serializer::Serialize(emptyRead.value).bytes, empty.bytes);
}

// The two counts and the walk over AllRows work together. The walk finds a row class that has no
// layout or a different one, but it can't notice a layout whose class is absent from AllRows, or a
// class dropped from both lists; the counts catch these.
TEST(RowDescriptors, EveryRowClassHasTheFileLayout)
{
    // Two more than the 50 registered tables, because RowDiceOwnAbility and RowSheet1 have a
    // layout but no registered table.
    EXPECT_EQ(std::tuple_size_v<Vessa::Test::AllRows>, 52u);
    EXPECT_EQ(Layouts().size(), 52u);
    // Only the types of the tuple elements matter; the default rows in it are never read. The
    // lambda takes them by value so that decltype(rows) is the plain class. With auto&& it would
    // be a reference type, and Row::Descriptor() would not compile.
    std::apply([](auto... rows) { (CheckLayout<decltype(rows)>(), ...); }, Vessa::Test::AllRows{});
}

TEST(RowDescriptors, GeneratedRowsRoundTripThroughWriterAndReader)
{
    int salt = 1;
    // The comma fold runs from left to right, so each class gets a fixed salt: 8 for the first, 15
    // for the second, 22 for the third. Steps of 7 keep these apart from the salt + 1 that
    // CheckRoundTrip uses inside, such as 9 and 16. Moving a class within AllRows changes its salt
    // and so its generated record.
    std::apply([&salt](auto... rows) { ((CheckRoundTrip<decltype(rows)>(salt += 7)), ...); }, Vessa::Test::AllRows{});
}

// Pins which tables are registered and in which order All() returns them. Adding a table means
// adding its name at the right place in this list and raising the count.
TEST(RowDescriptors, RegisteredTablesInLoadOrder)
{
    // The names are in alphabetical order and carry no Row or Table prefix.
    const std::vector<std::string_view> expected = {
        "AccountLevel", "ActiveSkillModifier", "Boost", "Challenge", "Chapter", "Config", "CoordLock", "Dice", "DiceAbility", "DiceCube", "DiceRank", "DiceRune", "DiceStatModifier", "DiceUniqueAbility", "Drop", "DropItem", "Dungeon", "ExpLevelup", "Feature", "FormationAbility", "Gacha", "GachaCurrency", "GachaDice", "GachaPity", "Grade", "IdleReward", "Item", "Localize", "Mission", "Monster", "Option", "Package", "PassiveSkillModifier", "Product", "RandomProduct", "RewardDice", "ShopConfig", "Skill", "SkillAbility", "SkillContent", "SlotEffect", "SlotGacha", "Sound", "Spawn", "SpawnSeq", "SpecialAbility", "Stage", "Stat", "StatAbility", "TimeReward"};
    const auto tables = Tables::All();
    // This has to be an ASSERT: the loop runs over the 50 expected names and indexes tables with
    // the same i, so a shorter list would be read past its end.
    ASSERT_EQ(tables.size(), 50u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(tables[i]->Name(), expected[i]) << i;
        // Ties the table name to its row class by the prefix: the table "Dice" must hold
        // "RowDice". Since the row's layout is checked under that class name, this links each
        // registered table to its expected columns.
        EXPECT_EQ(tables[i]->RowClass().Name(), "Row" + std::string(expected[i]));
        // Compares pointers, so the lookup by name must return the very object listed in All(),
        // not another table with the same name.
        EXPECT_EQ(Tables::Find(expected[i]), tables[i]);
    }
    // These two names must stay unknown to the lookup, even though their row classes take part in
    // the layout and round trip tests above.
    EXPECT_EQ(Tables::Find("DiceOwnAbility"), nullptr);
    EXPECT_EQ(Tables::Find("Sheet1"), nullptr);
    // The two unregistered table classes exist and read their rows like the others.
    TableDiceOwnAbility ownAbilities;
    // Constructed directly, as Find returns null for it. The two checks below cover one table's
    // name and the other table's row class.
    TableSheet1 sheet;
    EXPECT_EQ(ownAbilities.Name(), "DiceOwnAbility");
    EXPECT_EQ(sheet.RowClass().Name(), "RowSheet1");
}

}  // namespace
}  // namespace Vessa
