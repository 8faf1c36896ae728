/*
 * Implements mission rows: one constructor that takes over all values, and one shared descriptor
 * that lists them for serialization. A mission's reward is spread over three separate lists for
 * kind, key and amount, which the descriptor also lists as three separate fields. Nothing here
 * turns the amounts from text into numbers or interprets the reset time.
 */
#include "game/tables/rows/row_mission.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The three reward vectors are moved in without comparing their lengths, so code that walks them
// by a common index depends on the table data keeping them equally long. For a two-part reward,
// index 1 in RewardType, RewardKey and RewardValue describes the second part.
RowMission::RowMission(std::string Key, korvane::EMissionType Type, bool Repeat, std::string NameKey,
                       korvane::ERequireCondition ConditionType, std::string ConditionKey, std::int64_t ConditionValue,
                       std::vector<korvane::EItemType> RewardType, std::vector<std::string> RewardKey,
                       std::vector<std::string> RewardValue, std::int64_t ResetTime,
                       korvane::EMissionMovementType MissionMovementType, std::int64_t MissionScore,
                       korvane::EFeature Feature) :
      Key(std::move(Key)),
      Type(Type),
      Repeat(Repeat),
      NameKey(std::move(NameKey)),
      ConditionType(ConditionType),
      ConditionKey(std::move(ConditionKey)),
      ConditionValue(ConditionValue),
      RewardType(std::move(RewardType)),
      RewardKey(std::move(RewardKey)),
      RewardValue(std::move(RewardValue)),
      ResetTime(ResetTime),
      MissionMovementType(MissionMovementType),
      MissionScore(MissionScore),
      Feature(Feature)
{}

// The returned reference points to a function-local static, so callers neither own nor free it.
const Kavro::ClassDescriptor<RowMission>& RowMission::Descriptor()
{
    // Fourteen fields numbered 0 to 13. ConditionKey (5) is text and ConditionValue (6) is a
    // number, so exchanging these two entries would pair a column with a field of another type.
    static const Kavro::ClassDescriptor<RowMission> descriptor{"RowMission",
                                                               {
                                                                   KAVRO_FIELD(RowMission, 0, Key),
                                                                   KAVRO_FIELD(RowMission, 1, Type),
                                                                   KAVRO_FIELD(RowMission, 2, Repeat),
                                                                   KAVRO_FIELD(RowMission, 3, NameKey),
                                                                   KAVRO_FIELD(RowMission, 4, ConditionType),
                                                                   KAVRO_FIELD(RowMission, 5, ConditionKey),
                                                                   KAVRO_FIELD(RowMission, 6, ConditionValue),
                                                                   KAVRO_FIELD(RowMission, 7, RewardType),
                                                                   KAVRO_FIELD(RowMission, 8, RewardKey),
                                                                   KAVRO_FIELD(RowMission, 9, RewardValue),
                                                                   KAVRO_FIELD(RowMission, 10, ResetTime),
                                                                   KAVRO_FIELD(RowMission, 11, MissionMovementType),
                                                                   KAVRO_FIELD(RowMission, 12, MissionScore),
                                                                   KAVRO_FIELD(RowMission, 13, Feature),
                                                               }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowMission)
