/*
 * Builds a dice row, lists its 41 fields for table serialization and turns its base stats into
 * stat operations. The row plays two parts: as a table row it is found by Key, and as a stats
 * source it answers GetStatOperations. The constructor, the member declarations and the descriptor
 * keep the same field order, numbered 0 to 40. Skills, runes, growth chains and assets appear just
 * as keys or addresses, which other code has to resolve. Nothing here changes a row after
 * construction.
 */
#include "game/tables/rows/row_dice.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The order of the condition fields differs from RowChapter: here DescCondition comes before
// RequireValue, and both are strings, so arguments copied from a chapter call would compile with
// the two exchanged. The same care is needed for runs of floats, such as Power, Hp and Armor, or
// the seven from EnergyConsumeInSec to GoldScale. RankMax and LevelMax are stored as given, with
// no clamping. Initialization follows the declaration order in the header, whatever the order of
// this list, so keep the two alike.
RowDice::RowDice(std::string Key, std::string NameKey, std::string DescKey, korvane::ERequireCondition RequireCondition,
                 std::string DescCondition, std::string RequireValue, std::string IconAddr, std::string PrefabAddr,
                 std::vector<std::string> ImageAddr, korvane::EDiceType DiceType, korvane::EDiceGrade Grade,
                 std::string GradeIconAddr, std::vector<std::string> ActiveSkills,
                 std::vector<std::string> PassiveSkills, std::string FormationGridAddr,
                 std::string FormationAbilityValue, std::int32_t RankMax, std::int32_t LevelMax, float Power, float Hp,
                 float Armor, std::string StatModifier, float CriRate, float CriDamMultiplier, float MoveSpeed,
                 float BossDamScale, std::string UniqueAbility, std::string RankCube, std::vector<std::string> Rune,
                 float AttractRadius, std::vector<std::string> Compose, float HalfWidth, float DampTime,
                 std::vector<std::int32_t> ActiveAbilityConditionValues, float EnergyConsumeInSec,
                 float EnergyRegenAmount, float DefaultEnergy, float Shield, float DashSpeed, float ExpScale,
                 float GoldScale) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      RequireCondition(RequireCondition),
      DescCondition(std::move(DescCondition)),
      RequireValue(std::move(RequireValue)),
      IconAddr(std::move(IconAddr)),
      PrefabAddr(std::move(PrefabAddr)),
      ImageAddr(std::move(ImageAddr)),
      DiceType(DiceType),
      Grade(Grade),
      GradeIconAddr(std::move(GradeIconAddr)),
      ActiveSkills(std::move(ActiveSkills)),
      PassiveSkills(std::move(PassiveSkills)),
      FormationGridAddr(std::move(FormationGridAddr)),
      FormationAbilityValue(std::move(FormationAbilityValue)),
      RankMax(RankMax),
      LevelMax(LevelMax),
      Power(Power),
      Hp(Hp),
      Armor(Armor),
      StatModifier(std::move(StatModifier)),
      CriRate(CriRate),
      CriDamMultiplier(CriDamMultiplier),
      MoveSpeed(MoveSpeed),
      BossDamScale(BossDamScale),
      UniqueAbility(std::move(UniqueAbility)),
      RankCube(std::move(RankCube)),
      Rune(std::move(Rune)),
      AttractRadius(AttractRadius),
      Compose(std::move(Compose)),
      HalfWidth(HalfWidth),
      DampTime(DampTime),
      ActiveAbilityConditionValues(std::move(ActiveAbilityConditionValues)),
      EnergyConsumeInSec(EnergyConsumeInSec),
      EnergyRegenAmount(EnergyRegenAmount),
      DefaultEnergy(DefaultEnergy),
      Shield(Shield),
      DashSpeed(DashSpeed),
      ExpScale(ExpScale),
      GoldScale(GoldScale)
{}

// Static, so the layout is available without a dice row, while the stat operations below need an
// actual row to read from.
const Kavro::ClassDescriptor<RowDice>& RowDice::Descriptor()
{
    // Created on first use and then reused. When a field is added, it needs a member, a
    // constructor parameter with its initializer, and an entry here; leaving out the entry still
    // compiles, but the descriptor then does not know the field. Lists such as ImageAddr, Rune and
    // ActiveAbilityConditionValues are single entries, each under one number, however many
    // elements they hold.
    static const Kavro::ClassDescriptor<RowDice> descriptor{"RowDice",
                                                            {
                                                                KAVRO_FIELD(RowDice, 0, Key),
                                                                KAVRO_FIELD(RowDice, 1, NameKey),
                                                                KAVRO_FIELD(RowDice, 2, DescKey),
                                                                KAVRO_FIELD(RowDice, 3, RequireCondition),
                                                                KAVRO_FIELD(RowDice, 4, DescCondition),
                                                                KAVRO_FIELD(RowDice, 5, RequireValue),
                                                                KAVRO_FIELD(RowDice, 6, IconAddr),
                                                                KAVRO_FIELD(RowDice, 7, PrefabAddr),
                                                                KAVRO_FIELD(RowDice, 8, ImageAddr),
                                                                KAVRO_FIELD(RowDice, 9, DiceType),
                                                                KAVRO_FIELD(RowDice, 10, Grade),
                                                                KAVRO_FIELD(RowDice, 11, GradeIconAddr),
                                                                KAVRO_FIELD(RowDice, 12, ActiveSkills),
                                                                KAVRO_FIELD(RowDice, 13, PassiveSkills),
                                                                KAVRO_FIELD(RowDice, 14, FormationGridAddr),
                                                                KAVRO_FIELD(RowDice, 15, FormationAbilityValue),
                                                                KAVRO_FIELD(RowDice, 16, RankMax),
                                                                KAVRO_FIELD(RowDice, 17, LevelMax),
                                                                KAVRO_FIELD(RowDice, 18, Power),
                                                                KAVRO_FIELD(RowDice, 19, Hp),
                                                                KAVRO_FIELD(RowDice, 20, Armor),
                                                                KAVRO_FIELD(RowDice, 21, StatModifier),
                                                                KAVRO_FIELD(RowDice, 22, CriRate),
                                                                KAVRO_FIELD(RowDice, 23, CriDamMultiplier),
                                                                KAVRO_FIELD(RowDice, 24, MoveSpeed),
                                                                KAVRO_FIELD(RowDice, 25, BossDamScale),
                                                                KAVRO_FIELD(RowDice, 26, UniqueAbility),
                                                                KAVRO_FIELD(RowDice, 27, RankCube),
                                                                KAVRO_FIELD(RowDice, 28, Rune),
                                                                KAVRO_FIELD(RowDice, 29, AttractRadius),
                                                                KAVRO_FIELD(RowDice, 30, Compose),
                                                                KAVRO_FIELD(RowDice, 31, HalfWidth),
                                                                KAVRO_FIELD(RowDice, 32, DampTime),
                                                                KAVRO_FIELD(RowDice, 33, ActiveAbilityConditionValues),
                                                                KAVRO_FIELD(RowDice, 34, EnergyConsumeInSec),
                                                                KAVRO_FIELD(RowDice, 35, EnergyRegenAmount),
                                                                KAVRO_FIELD(RowDice, 36, DefaultEnergy),
                                                                KAVRO_FIELD(RowDice, 37, Shield),
                                                                KAVRO_FIELD(RowDice, 38, DashSpeed),
                                                                KAVRO_FIELD(RowDice, 39, ExpScale),
                                                                KAVRO_FIELD(RowDice, 40, GoldScale),
                                                            }};
    return descriptor;
}

// Makes the list anew from the current members on each call and returns it by value, so a caller
// can change its list without touching the row. It reads base values only: growth from the
// StatModifier chain, runes or rank is not added here.
korvane::StatOperationList RowDice::GetStatOperations() const
{
    using korvane::EStat;
    using korvane::EStatOperate;
    using korvane::StatOperation;
    // Six of the float fields become stats. Others, such as BossDamScale, Shield and DashSpeed,
    // produce no operation, so code that needs them must read the row directly. A zero is not
    // skipped: a row with Hp 120 and Armor 0 still yields six entries, with 120 for HP and 0 for
    // ARMOR. Every entry carries the same source label, which names the table and not the dice, so
    // the label can't tell two dice apart.
    return {
        StatOperation::Make(EStat::MOVESPEED, EStatOperate::ABSOLUTE, MoveSpeed, "Table:RowDice"),
        StatOperation::Make(EStat::HP, EStatOperate::ABSOLUTE, Hp, "Table:RowDice"),
        StatOperation::Make(EStat::POWER, EStatOperate::ABSOLUTE, Power, "Table:RowDice"),
        StatOperation::Make(EStat::ARMOR, EStatOperate::ABSOLUTE, Armor, "Table:RowDice"),
        StatOperation::Make(EStat::CRIRATE, EStatOperate::ABSOLUTE, CriRate, "Table:RowDice"),
        StatOperation::Make(EStat::CRIDAM, EStatOperate::ABSOLUTE, CriDamMultiplier, "Table:RowDice"),
    };
}

} // namespace Vessa

// Names the row type from outside the namespace, after the constructor, descriptor and stat method
// have been defined.
PELLAM_TABLE_INSTANTIATE(Vessa::RowDice)
