/*
 * Builds a grade row and lists its twelve fields for the table code. The constructor takes over
 * the strings and lists it is given, and Descriptor numbers the same members 0 to 11 in the same
 * order. A field added or moved has to be changed in both and in the header.
 */
#include "game/tables/rows/row_grade.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// UserGrade and UpgradeGrade have the same type, so swapping them compiles; the first is the grade
// the row belongs to, the second the one reached. ConditionValue is text here, while RowDungeon
// keeps its own as a 64-bit integer. GradeRewardType and GradeRewardValue are matched by position,
// so entry 0 of one is the amount for entry 0 of the other; their lengths are not compared here.
RowGrade::RowGrade(std::string Key, korvane::EUserGrade UserGrade, std::string IconAddr, std::string Desc,
                   std::string ImageAddr, korvane::ERequireCondition RequireCondition, std::string ConditionValue,
                   std::vector<std::string> RoundStageKey, std::string GradeChallengeKey,
                   korvane::EUserGrade UpgradeGrade, std::vector<std::string> GradeRewardType,
                   std::vector<std::int64_t> GradeRewardValue) :
      Key(std::move(Key)),
      UserGrade(UserGrade),
      IconAddr(std::move(IconAddr)),
      Desc(std::move(Desc)),
      ImageAddr(std::move(ImageAddr)),
      RequireCondition(RequireCondition),
      ConditionValue(std::move(ConditionValue)),
      RoundStageKey(std::move(RoundStageKey)),
      GradeChallengeKey(std::move(GradeChallengeKey)),
      UpgradeGrade(UpgradeGrade),
      GradeRewardType(std::move(GradeRewardType)),
      GradeRewardValue(std::move(GradeRewardValue))
{}

const Kavro::ClassDescriptor<RowGrade>& RowGrade::Descriptor()
{
    static const Kavro::ClassDescriptor<RowGrade> descriptor{"RowGrade",
                                                             {
                                                                 KAVRO_FIELD(RowGrade, 0, Key),
                                                                 KAVRO_FIELD(RowGrade, 1, UserGrade),
                                                                 KAVRO_FIELD(RowGrade, 2, IconAddr),
                                                                 KAVRO_FIELD(RowGrade, 3, Desc),
                                                                 KAVRO_FIELD(RowGrade, 4, ImageAddr),
                                                                 KAVRO_FIELD(RowGrade, 5, RequireCondition),
                                                                 KAVRO_FIELD(RowGrade, 6, ConditionValue),
                                                                 KAVRO_FIELD(RowGrade, 7, RoundStageKey),
                                                                 KAVRO_FIELD(RowGrade, 8, GradeChallengeKey),
                                                                 KAVRO_FIELD(RowGrade, 9, UpgradeGrade),
                                                                 KAVRO_FIELD(RowGrade, 10, GradeRewardType),
                                                                 KAVRO_FIELD(RowGrade, 11, GradeRewardValue),
                                                             }};
    // The reference stays valid for the rest of the program, since it names the static object and
    // not a copy.
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowGrade)
