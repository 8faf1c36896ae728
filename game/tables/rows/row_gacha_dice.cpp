/*
 * Turns a gacha result row into a concrete dice. GenerateDice draws a level and then a rank
 * experience, each through DrawFromBands, and hands both to GeneratedDice::Make, which limits the
 * level by the dice row. The rest builds the row and lists its fields for the table code.
 */
#include "game/tables/rows/row_gacha_dice.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/random/random.h"
#include "game/core/collections/collection_extensions.h"
#include "game/tables/loader/table.h"
#include "game/tables/rows/dice_lookup.h"
#include "game/tables/rows/row_dice.h"

namespace Vessa {

namespace {

// A uniform value of the band picked by the weights; 0 when the band has no bounds.
std::int32_t DrawFromBands(const std::vector<std::int32_t>& rates, const std::vector<std::int32_t>& mins,
                           const std::vector<std::int32_t>& maxs)
{
    // The weights alone decide the band; the bounds are not consulted until the index is known.
    const int band = korvane::CollectionExtension::RandomInBasisPoint(std::span<const int>(rates));
    const auto index = static_cast<std::size_t>(band);
    // A negative band becomes a huge number in the cast to size_t, so this one test also catches
    // it, along with bound lists shorter than the weights.
    if (index >= mins.size() || index >= maxs.size())
        return 0;
    // The upper bound of Range is excluded, so 1 is added to include the maximum: a band of 3 to 5
    // calls Range(3, 6). The sum is done in 64 bits because a maximum of INT32_MAX would overflow
    // an int; it is then cut back to INT32_MAX.
    const std::int64_t upper = static_cast<std::int64_t>(maxs[index]) + 1;
    return engine::Random::Range(mins[index], static_cast<int>(std::min<std::int64_t>(upper, INT32_MAX)));
}

} // namespace

RowGachaDice::RowGachaDice(std::string Key, std::string DiceKey, std::vector<std::int32_t> LevelRangeMin,
                           std::vector<std::int32_t> LevelRangeMax, std::vector<std::int32_t> LevelRate,
                           std::vector<std::int32_t> RankExpMin, std::vector<std::int32_t> RankExpMax,
                           std::vector<std::int32_t> RankExpRate) :
      Key(std::move(Key)),
      DiceKey(std::move(DiceKey)),
      LevelRangeMin(std::move(LevelRangeMin)),
      LevelRangeMax(std::move(LevelRangeMax)),
      LevelRate(std::move(LevelRate)),
      RankExpMin(std::move(RankExpMin)),
      RankExpMax(std::move(RankExpMax)),
      RankExpRate(std::move(RankExpRate))
{}

const Kavro::ClassDescriptor<RowGachaDice>& RowGachaDice::Descriptor()
{
    static const Kavro::ClassDescriptor<RowGachaDice> descriptor{"RowGachaDice",
                                                                 {
                                                                     KAVRO_FIELD(RowGachaDice, 0, Key),
                                                                     KAVRO_FIELD(RowGachaDice, 1, DiceKey),
                                                                     KAVRO_FIELD(RowGachaDice, 2, LevelRangeMin),
                                                                     KAVRO_FIELD(RowGachaDice, 3, LevelRangeMax),
                                                                     KAVRO_FIELD(RowGachaDice, 4, LevelRate),
                                                                     KAVRO_FIELD(RowGachaDice, 5, RankExpMin),
                                                                     KAVRO_FIELD(RowGachaDice, 6, RankExpMax),
                                                                     KAVRO_FIELD(RowGachaDice, 7, RankExpRate),
                                                                 }};
    return descriptor;
}

GeneratedDice GeneratedDice::Make(std::string diceKey, std::int32_t level, std::int32_t rankExp, std::int32_t uid)
{
    GeneratedDice dice;
    // When no dice row is found there is no upper limit, and the level passes through as given.
    if (const RowDice* row = FindDiceRow(diceKey); row != nullptr && level > row->LevelMax)
        level = row->LevelMax;
    // The lower limit comes last, so it also wins over a LevelMax below 1. With LevelMax 10, a
    // level of 12 gives 10 and a level of 0 gives 1.
    dice.Level = std::max(level, 1);
    // Moved only now, because the lookup above still needs the key.
    dice.DiceKey = std::move(diceKey);
    dice.InitRankExp = rankExp;
    dice.UId = uid;
    return dice;
}

GeneratedDice RowGachaDice::GenerateDice() const
{
    // Separate statements fix the order of the two draws; as arguments of one call their order
    // would be unspecified, and both use the shared random source.
    const std::int32_t level = DrawFromBands(LevelRate, LevelRangeMin, LevelRangeMax);
    const std::int32_t rankExp = DrawFromBands(RankExpRate, RankExpMin, RankExpMax);
    return GeneratedDice::Make(DiceKey, level, rankExp, 0);
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowGachaDice)
