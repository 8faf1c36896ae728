/*
 * Defines how a localised text row is built and how its columns are numbered. The key comes first
 * and the ten language texts follow, in an order shared by the struct, the constructor and the
 * descriptor. No language is chosen here and no empty text is replaced; the row only carries the
 * columns.
 */
#include "game/tables/rows/row_localize.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// All eleven parameters are strings, so the compiler cannot notice two languages passed in the
// wrong order. The third argument, for example, ends up in English and the fourth in Japanese.
RowLocalize::RowLocalize(std::string Key, std::string Korean, std::string English, std::string Japanese,
                         std::string Vietnamese, std::string Spanish, std::string Indonesian, std::string Chinese,
                         std::string Thai, std::string French, std::string Russian) :
      Key(std::move(Key)),
      Korean(std::move(Korean)),
      English(std::move(English)),
      Japanese(std::move(Japanese)),
      Vietnamese(std::move(Vietnamese)),
      Spanish(std::move(Spanish)),
      Indonesian(std::move(Indonesian)),
      Chinese(std::move(Chinese)),
      Thai(std::move(Thai)),
      French(std::move(French)),
      Russian(std::move(Russian))
{}

const Kavro::ClassDescriptor<RowLocalize>& RowLocalize::Descriptor()
{
    // Column numbers start at 0 with Key, so the languages take 1 to 10: Korean is 1, English is 2
    // and Russian is 10.
    static const Kavro::ClassDescriptor<RowLocalize> descriptor{"RowLocalize",
                                                                {
                                                                    KAVRO_FIELD(RowLocalize, 0, Key),
                                                                    KAVRO_FIELD(RowLocalize, 1, Korean),
                                                                    KAVRO_FIELD(RowLocalize, 2, English),
                                                                    KAVRO_FIELD(RowLocalize, 3, Japanese),
                                                                    KAVRO_FIELD(RowLocalize, 4, Vietnamese),
                                                                    KAVRO_FIELD(RowLocalize, 5, Spanish),
                                                                    KAVRO_FIELD(RowLocalize, 6, Indonesian),
                                                                    KAVRO_FIELD(RowLocalize, 7, Chinese),
                                                                    KAVRO_FIELD(RowLocalize, 8, Thai),
                                                                    KAVRO_FIELD(RowLocalize, 9, French),
                                                                    KAVRO_FIELD(RowLocalize, 10, Russian),
                                                                }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowLocalize)
