#pragma once
// The names saved records are kept under, one per saved system (the text is the member's name).

#include <cstdint>
#include <string_view>

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(ETableName, KorvanePlayer = 0, Formation = 1, Feature = 2, SlotEffectGacha = 3, Chapter = 4, Challenge = 5,
            GradeChallenge = 6, AccountLevelReward = 7, SpecialAbility = 8, CoordLock = 9, Dungeon = 10, Tutorial = 11,
            Mission = 12, Boost = 13, DiceInfo = 14, Inventory = 15, Shop = 16, Dice = 17, Ads = 18, Mail = 19);

inline constexpr int kTableNameCount = 20;

// "Dice" for ETableName::Dice.
inline std::string_view TableNameText(ETableName table) { return engine::EnumName(table); }

} // namespace korvane
