/*
 * Holds the texts, asset addresses, skill abilities and costs of a dice rune as one table row. The
 * constructor moves the values in, and the descriptor names the same twelve members in the same
 * order, numbered 0 to 11. Keys and addresses are stored as plain strings; nothing here looks them
 * up or loads what they point to.
 */
#include "game/tables/rows/row_dice_rune.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The first five parameters are strings, and four string vectors in a row follow, from EffDescKey
// to CostTypes, so the compiler accepts them in a wrong order. CostTypes and CostValues are stored
// independently: passing two types and one value builds a row whose vectors have sizes 2 and 1.
// Empty vectors are accepted too.
RowDiceRune::RowDiceRune(std::string Key, std::string NameKey, std::string PrefabAddr, std::string OnIconAddr,
                         std::string OffIconAddr, std::vector<std::string> EffDescKey,
                         std::vector<std::string> EffDescColorKey, std::vector<std::string> SkillAbility,
                         std::vector<std::string> CostTypes, std::vector<std::int32_t> CostValues,
                         std::string LevelTextDesc, bool UpgradeCheck) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      PrefabAddr(std::move(PrefabAddr)),
      OnIconAddr(std::move(OnIconAddr)),
      OffIconAddr(std::move(OffIconAddr)),
      EffDescKey(std::move(EffDescKey)),
      EffDescColorKey(std::move(EffDescColorKey)),
      SkillAbility(std::move(SkillAbility)),
      CostTypes(std::move(CostTypes)),
      CostValues(std::move(CostValues)),
      LevelTextDesc(std::move(LevelTextDesc)),
      UpgradeCheck(UpgradeCheck)
{}

const Kavro::ClassDescriptor<RowDiceRune>& RowDiceRune::Descriptor()
{
    // Initialised during the first call; if building it throws, the next call tries again.
    static const Kavro::ClassDescriptor<RowDiceRune> descriptor{"RowDiceRune",
                                                                {
                                                                    KAVRO_FIELD(RowDiceRune, 0, Key),
                                                                    KAVRO_FIELD(RowDiceRune, 1, NameKey),
                                                                    KAVRO_FIELD(RowDiceRune, 2, PrefabAddr),
                                                                    KAVRO_FIELD(RowDiceRune, 3, OnIconAddr),
                                                                    KAVRO_FIELD(RowDiceRune, 4, OffIconAddr),
                                                                    KAVRO_FIELD(RowDiceRune, 5, EffDescKey),
                                                                    KAVRO_FIELD(RowDiceRune, 6, EffDescColorKey),
                                                                    KAVRO_FIELD(RowDiceRune, 7, SkillAbility),
                                                                    KAVRO_FIELD(RowDiceRune, 8, CostTypes),
                                                                    KAVRO_FIELD(RowDiceRune, 9, CostValues),
                                                                    KAVRO_FIELD(RowDiceRune, 10, LevelTextDesc),
                                                                    KAVRO_FIELD(RowDiceRune, 11, UpgradeCheck),
                                                                }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceRune)
