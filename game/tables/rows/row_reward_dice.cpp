/*
 * Builds reward dice rows and lists their four fields for serialization, with the constructor and
 * the descriptor in the same order.
 */
#include "game/tables/rows/row_reward_dice.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// LevelValue and RankExpValue are both plain integers side by side, so exchanged arguments compile
// without a warning from the types. Values are stored as given, with no range check.
RowRewardDice::RowRewardDice(std::string Key, std::string DiceKey, std::int32_t LevelValue, std::int32_t RankExpValue) :
      Key(std::move(Key)),
      DiceKey(std::move(DiceKey)),
      LevelValue(LevelValue),
      RankExpValue(RankExpValue)
{}

const Kavro::ClassDescriptor<RowRewardDice>& RowRewardDice::Descriptor()
{
    // A function-local static: the first call builds it and later calls return the same object.
    static const Kavro::ClassDescriptor<RowRewardDice> descriptor{"RowRewardDice",
                                                                  {
                                                                      KAVRO_FIELD(RowRewardDice, 0, Key),
                                                                      KAVRO_FIELD(RowRewardDice, 1, DiceKey),
                                                                      KAVRO_FIELD(RowRewardDice, 2, LevelValue),
                                                                      KAVRO_FIELD(RowRewardDice, 3, RankExpValue),
                                                                  }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowRewardDice)
