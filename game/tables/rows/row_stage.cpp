/*
 * Provides the stage row's constructor and the list of its 18 fields. Stages reach their waves and
 * drops through keys kept as strings, and nothing is resolved or checked while a row is built.
 * Rewards come in two forms that stay separate: clear rewards are two lists matched by index, and
 * kill rewards are one item key with a float amount and a boss factor.
 */
#include "game/tables/rows/row_stage.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// RewardType and RewardValue must arrive already paired: entry 0 of one belongs to entry 0 of the
// other, so sorting or filtering one list alone would give items the wrong amounts. DropItemKeys
// and SpawnSeqs are neighbouring string vectors, and swapping them compiles. KillRewardValue and
// BossRewardScale are multiplied for a boss, so 2.5 and 10 stand for 25 per boss kill.
RowStage::RowStage(std::string Key, std::string NameKey, std::string DescKey, std::vector<std::string> CoordLockTag,
                   std::string Addr, std::string Tag, std::int32_t Lv, std::int32_t DropLv,
                   std::vector<std::string> DropItemKeys, std::vector<std::string> SpawnSeqs,
                   korvane::EStageType StageType, float TimeLimit, std::string Bgm, std::vector<std::string> RewardType,
                   std::vector<std::int64_t> RewardValue, std::string KillRewardType, float KillRewardValue,
                   float BossRewardScale) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      CoordLockTag(std::move(CoordLockTag)),
      Addr(std::move(Addr)),
      Tag(std::move(Tag)),
      Lv(Lv),
      DropLv(DropLv),
      DropItemKeys(std::move(DropItemKeys)),
      SpawnSeqs(std::move(SpawnSeqs)),
      StageType(StageType),
      TimeLimit(TimeLimit),
      Bgm(std::move(Bgm)),
      RewardType(std::move(RewardType)),
      RewardValue(std::move(RewardValue)),
      KillRewardType(std::move(KillRewardType)),
      KillRewardValue(KillRewardValue),
      BossRewardScale(BossRewardScale)
{}

const Kavro::ClassDescriptor<RowStage>& RowStage::Descriptor()
{
    // Entries follow the members' declaration order, with indices 0 to 17. Each takes its member
    // by name, so renaming a member in the header means changing its entry here too.
    static const Kavro::ClassDescriptor<RowStage> descriptor{"RowStage",
                                                             {
                                                                 KAVRO_FIELD(RowStage, 0, Key),
                                                                 KAVRO_FIELD(RowStage, 1, NameKey),
                                                                 KAVRO_FIELD(RowStage, 2, DescKey),
                                                                 KAVRO_FIELD(RowStage, 3, CoordLockTag),
                                                                 KAVRO_FIELD(RowStage, 4, Addr),
                                                                 KAVRO_FIELD(RowStage, 5, Tag),
                                                                 KAVRO_FIELD(RowStage, 6, Lv),
                                                                 KAVRO_FIELD(RowStage, 7, DropLv),
                                                                 KAVRO_FIELD(RowStage, 8, DropItemKeys),
                                                                 KAVRO_FIELD(RowStage, 9, SpawnSeqs),
                                                                 KAVRO_FIELD(RowStage, 10, StageType),
                                                                 KAVRO_FIELD(RowStage, 11, TimeLimit),
                                                                 KAVRO_FIELD(RowStage, 12, Bgm),
                                                                 KAVRO_FIELD(RowStage, 13, RewardType),
                                                                 KAVRO_FIELD(RowStage, 14, RewardValue),
                                                                 KAVRO_FIELD(RowStage, 15, KillRewardType),
                                                                 KAVRO_FIELD(RowStage, 16, KillRewardValue),
                                                                 KAVRO_FIELD(RowStage, 17, BossRewardScale),
                                                             }};
    return descriptor;
}

} // namespace Vessa

// Placed after the namespace closes, hence the fully qualified row name; the macro needs table.h,
// which is included above for it.
PELLAM_TABLE_INSTANTIATE(Vessa::RowStage)
