/*
 * Constructs spawn-sequence rows and lists their eight fields for the table code. A sequence
 * refers to its spawns by key only: SpawnKeys is stored as text, no Spawn row is looked up here,
 * and so the two tables do not depend on each other's load order in this code.
 */
#include "game/tables/rows/row_spawn_seq.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The order of SpawnKeys is kept, and duplicates or an empty list are accepted as they are. Dur is
// stored whatever the CompleteType, even though it matters for DURATION. The four enums have
// distinct types, so mixing them up does not compile.
RowSpawnSeq::RowSpawnSeq(std::string Key, std::vector<std::string> SpawnKeys, std::string FormationPresetAddr,
                         float Dur, korvane::ESeqCompleteType CompleteType, korvane::EWarningType WarningType,
                         korvane::EVirtualCamType CamName, korvane::EStageScrollType StageScrollType) :
      Key(std::move(Key)),
      SpawnKeys(std::move(SpawnKeys)),
      FormationPresetAddr(std::move(FormationPresetAddr)),
      Dur(Dur),
      CompleteType(CompleteType),
      WarningType(WarningType),
      CamName(CamName),
      StageScrollType(StageScrollType)
{}

const Kavro::ClassDescriptor<RowSpawnSeq>& RowSpawnSeq::Descriptor()
{
    static const Kavro::ClassDescriptor<RowSpawnSeq> descriptor{"RowSpawnSeq",
                                                                {
                                                                    KAVRO_FIELD(RowSpawnSeq, 0, Key),
                                                                    KAVRO_FIELD(RowSpawnSeq, 1, SpawnKeys),
                                                                    KAVRO_FIELD(RowSpawnSeq, 2, FormationPresetAddr),
                                                                    KAVRO_FIELD(RowSpawnSeq, 3, Dur),
                                                                    KAVRO_FIELD(RowSpawnSeq, 4, CompleteType),
                                                                    KAVRO_FIELD(RowSpawnSeq, 5, WarningType),
                                                                    KAVRO_FIELD(RowSpawnSeq, 6, CamName),
                                                                    KAVRO_FIELD(RowSpawnSeq, 7, StageScrollType),
                                                                }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSpawnSeq)
