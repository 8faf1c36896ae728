/*
 * Builds a chapter row and lists its ten fields for table serialization. The unlock condition is
 * spread over three neighbouring fields: the kind, the value it is compared with, and the key of
 * the text that explains it. No lookup or check of these is done here.
 */
#include "game/tables/rows/row_chapter.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Nine of the ten parameters are strings, five before RequireCondition and four after it. The
// compiler can't notice two swapped strings, for example RequireValue and DescCondition, so
// callers must keep to the declared order.
RowChapter::RowChapter(std::string Key, std::string NameKey, std::string DescKey, std::string ImgAddr,
                       std::string PrefabAddr, korvane::ERequireCondition RequireCondition, std::string RequireValue,
                       std::string DescCondition, std::string StageKey, std::string RewardTag) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      ImgAddr(std::move(ImgAddr)),
      PrefabAddr(std::move(PrefabAddr)),
      RequireCondition(RequireCondition),
      RequireValue(std::move(RequireValue)),
      DescCondition(std::move(DescCondition)),
      StageKey(std::move(StageKey)),
      RewardTag(std::move(RewardTag))
{}

const Kavro::ClassDescriptor<RowChapter>& RowChapter::Descriptor()
{
    // One descriptor serves all chapter rows and lives until the program's static objects are
    // destroyed, so the returned reference may be kept.
    static const Kavro::ClassDescriptor<RowChapter> descriptor{"RowChapter",
                                                               {
                                                                   KAVRO_FIELD(RowChapter, 0, Key),
                                                                   KAVRO_FIELD(RowChapter, 1, NameKey),
                                                                   KAVRO_FIELD(RowChapter, 2, DescKey),
                                                                   KAVRO_FIELD(RowChapter, 3, ImgAddr),
                                                                   KAVRO_FIELD(RowChapter, 4, PrefabAddr),
                                                                   KAVRO_FIELD(RowChapter, 5, RequireCondition),
                                                                   KAVRO_FIELD(RowChapter, 6, RequireValue),
                                                                   KAVRO_FIELD(RowChapter, 7, DescCondition),
                                                                   KAVRO_FIELD(RowChapter, 8, StageKey),
                                                                   KAVRO_FIELD(RowChapter, 9, RewardTag),
                                                               }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowChapter)
