/*
 * Builds a feature row and lists its seven fields for the table code. Unlike most of the row types
 * beside it, the row is keyed by an enum value rather than a string. Constructor and Descriptor
 * follow one field order, numbered 0 to 6, and have to be kept in step.
 */
#include "game/tables/rows/row_feature.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The two flags are stored independently, so a row may have both set; nothing here ranks one over
// the other. They are adjacent bools, so arguments passed in the wrong order still compile.
RowFeature::RowFeature(korvane::EFeature Key, std::string NameKey, std::string IconAddr, bool IsForceDisable,
                       bool IsInitialDisable, std::string EventTimeKey, std::string DescKey) :
      Key(Key),
      NameKey(std::move(NameKey)),
      IconAddr(std::move(IconAddr)),
      IsForceDisable(IsForceDisable),
      IsInitialDisable(IsInitialDisable),
      EventTimeKey(std::move(EventTimeKey)),
      DescKey(std::move(DescKey))
{}

const Kavro::ClassDescriptor<RowFeature>& RowFeature::Descriptor()
{
    static const Kavro::ClassDescriptor<RowFeature> descriptor{"RowFeature",
                                                               {
                                                                   KAVRO_FIELD(RowFeature, 0, Key),
                                                                   KAVRO_FIELD(RowFeature, 1, NameKey),
                                                                   KAVRO_FIELD(RowFeature, 2, IconAddr),
                                                                   KAVRO_FIELD(RowFeature, 3, IsForceDisable),
                                                                   KAVRO_FIELD(RowFeature, 4, IsInitialDisable),
                                                                   KAVRO_FIELD(RowFeature, 5, EventTimeKey),
                                                                   KAVRO_FIELD(RowFeature, 6, DescKey),
                                                               }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowFeature)
