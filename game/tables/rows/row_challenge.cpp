/*
 * Builds a challenge row and lists its seven fields for table serialization. The unlock condition
 * and the stages are held as keys and text only; nothing here looks them up or tests them.
 */
#include "game/tables/rows/row_challenge.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// StageKey is moved as a whole vector, so its order and any duplicate keys are kept, and an empty
// list is accepted.
RowChallenge::RowChallenge(std::string Key, korvane::ERequireCondition ConditionType, std::string ConditionKey,
                           std::string ConditionDesc, std::string NameKey, std::string UiPrefabAddr,
                           std::vector<std::string> StageKey) :
      Key(std::move(Key)),
      ConditionType(ConditionType),
      ConditionKey(std::move(ConditionKey)),
      ConditionDesc(std::move(ConditionDesc)),
      NameKey(std::move(NameKey)),
      UiPrefabAddr(std::move(UiPrefabAddr)),
      StageKey(std::move(StageKey))
{}

const Kavro::ClassDescriptor<RowChallenge>& RowChallenge::Descriptor()
{
    // Number 6 is the one list among the fields; the others are single values. The numbers match
    // the constructor's parameter order.
    static const Kavro::ClassDescriptor<RowChallenge> descriptor{"RowChallenge",
                                                                 {
                                                                     KAVRO_FIELD(RowChallenge, 0, Key),
                                                                     KAVRO_FIELD(RowChallenge, 1, ConditionType),
                                                                     KAVRO_FIELD(RowChallenge, 2, ConditionKey),
                                                                     KAVRO_FIELD(RowChallenge, 3, ConditionDesc),
                                                                     KAVRO_FIELD(RowChallenge, 4, NameKey),
                                                                     KAVRO_FIELD(RowChallenge, 5, UiPrefabAddr),
                                                                     KAVRO_FIELD(RowChallenge, 6, StageKey),
                                                                 }};
    return descriptor;
}

} // namespace Vessa

// Uses loader/table.h, which this source includes and the row header does not, so users of the
// header avoid that dependency.
PELLAM_TABLE_INSTANTIATE(Vessa::RowChallenge)
