/*
 * Defines how a slot-gacha row is filled and how its eleven fields are listed for the table code.
 * Values are stored exactly as given: tiers, weights and prices are neither ordered nor clamped
 * here, so code that draws or charges has to apply those bounds itself. The field list is shared
 * by all rows and is created when Descriptor() is first called.
 */
#include "game/tables/rows/row_slot_gacha.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Five int32 parameters of this list are two runs of neighbours, Active to MaxTier and the three
// prices, and order alone tells them apart. Passing 3 then 1 for the tiers compiles and gives a
// row with MinTier 3 and MaxTier 1. Active is an integer too, so a bool argument converts to 0 or
// 1.
RowSlotGacha::RowSlotGacha(std::string Key, korvane::ESlotGachaType Type, std::int32_t Active,
                           std::int32_t RequireLevel, std::int32_t MinTier, std::int32_t MaxTier,
                           std::vector<std::int32_t> SlotCountRate, std::string GachaCurrencyType,
                           std::int32_t DefaultPrice, std::int32_t IncreasementPrice, std::int32_t MaxPrice) :
      Key(std::move(Key)),
      Type(Type),
      Active(Active),
      RequireLevel(RequireLevel),
      MinTier(MinTier),
      MaxTier(MaxTier),
      SlotCountRate(std::move(SlotCountRate)),
      GachaCurrencyType(std::move(GachaCurrencyType)),
      DefaultPrice(DefaultPrice),
      IncreasementPrice(IncreasementPrice),
      MaxPrice(MaxPrice)
{}

const Kavro::ClassDescriptor<RowSlotGacha>& RowSlotGacha::Descriptor()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays usable between calls. Indices run from 0 to 10 without a gap, in the order in which
    // the header declares the members.
    static const Kavro::ClassDescriptor<RowSlotGacha> descriptor{"RowSlotGacha",
                                                                 {
                                                                     KAVRO_FIELD(RowSlotGacha, 0, Key),
                                                                     KAVRO_FIELD(RowSlotGacha, 1, Type),
                                                                     KAVRO_FIELD(RowSlotGacha, 2, Active),
                                                                     KAVRO_FIELD(RowSlotGacha, 3, RequireLevel),
                                                                     KAVRO_FIELD(RowSlotGacha, 4, MinTier),
                                                                     KAVRO_FIELD(RowSlotGacha, 5, MaxTier),
                                                                     KAVRO_FIELD(RowSlotGacha, 6, SlotCountRate),
                                                                     KAVRO_FIELD(RowSlotGacha, 7, GachaCurrencyType),
                                                                     KAVRO_FIELD(RowSlotGacha, 8, DefaultPrice),
                                                                     KAVRO_FIELD(RowSlotGacha, 9, IncreasementPrice),
                                                                     KAVRO_FIELD(RowSlotGacha, 10, MaxPrice),
                                                                 }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSlotGacha)
