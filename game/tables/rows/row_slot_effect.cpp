/*
 * Builds slot-effect rows and describes their layout for the table code, with one accessor that
 * turns a stored key into display text. A row is plain data: the constructor takes over its
 * arguments, and Descriptor() pairs each member with an index from 0 to 15 in the same order as
 * the constructor's parameters. Nothing is cached per row, so the descriptor is the one object
 * that the rows share, and Desc() asks RowText for the text on each call.
 */
#include "game/tables/rows/row_slot_effect.h"

#include <utility>

#include "game/tables/loader/table.h"
#include "game/tables/rows/row_text.h"

namespace Vessa {

// Strings and the price vector come in by value and are moved on, so a caller that passes
// temporaries pays for no deep copy. Inside each pair of parentheses the name means the parameter,
// which hides the member. Tier, Rate and MaxSlotCount are neighbours of one type, so swapped
// arguments still compile.
RowSlotEffect::RowSlotEffect(std::string Key, std::string NameKey, std::string DescKey, std::string IconAddr,
                             std::string Type, std::int32_t Tier, std::int32_t Rate, std::int32_t MaxSlotCount,
                             korvane::ESkillAttributeTag DiceTag, korvane::EAbilityTable AbilityTable,
                             std::string Ability, std::string AbilityCurrencyType, std::int32_t AbilityDefaultPrice,
                             std::int32_t AbilityIncreasementPrice, std::string SlotCurrencyType,
                             std::vector<std::int32_t> SlotAddPrice) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      IconAddr(std::move(IconAddr)),
      Type(std::move(Type)),
      Tier(Tier),
      Rate(Rate),
      MaxSlotCount(MaxSlotCount),
      DiceTag(DiceTag),
      AbilityTable(AbilityTable),
      Ability(std::move(Ability)),
      AbilityCurrencyType(std::move(AbilityCurrencyType)),
      AbilityDefaultPrice(AbilityDefaultPrice),
      AbilityIncreasementPrice(AbilityIncreasementPrice),
      SlotCurrencyType(std::move(SlotCurrencyType)),
      SlotAddPrice(std::move(SlotAddPrice))
{}

const Kavro::ClassDescriptor<RowSlotEffect>& RowSlotEffect::Descriptor()
{
    static const Kavro::ClassDescriptor<RowSlotEffect> descriptor{
        "RowSlotEffect",
        {
            KAVRO_FIELD(RowSlotEffect, 0, Key),
            KAVRO_FIELD(RowSlotEffect, 1, NameKey),
            KAVRO_FIELD(RowSlotEffect, 2, DescKey),
            KAVRO_FIELD(RowSlotEffect, 3, IconAddr),
            KAVRO_FIELD(RowSlotEffect, 4, Type),
            KAVRO_FIELD(RowSlotEffect, 5, Tier),
            KAVRO_FIELD(RowSlotEffect, 6, Rate),
            KAVRO_FIELD(RowSlotEffect, 7, MaxSlotCount),
            KAVRO_FIELD(RowSlotEffect, 8, DiceTag),
            KAVRO_FIELD(RowSlotEffect, 9, AbilityTable),
            KAVRO_FIELD(RowSlotEffect, 10, Ability),
            KAVRO_FIELD(RowSlotEffect, 11, AbilityCurrencyType),
            KAVRO_FIELD(RowSlotEffect, 12, AbilityDefaultPrice),
            KAVRO_FIELD(RowSlotEffect, 13, AbilityIncreasementPrice),
            KAVRO_FIELD(RowSlotEffect, 14, SlotCurrencyType),
            KAVRO_FIELD(RowSlotEffect, 15, SlotAddPrice),
        }};
    return descriptor;
}

// Returns a fresh string by value, so the caller may keep it after the row is gone. A DescKey
// without a text gets whatever Localize gives for it, since there is no fallback here.
std::string RowSlotEffect::Desc() const { return RowText::Localize(DescKey); }

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSlotEffect)
