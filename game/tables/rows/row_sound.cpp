/*
 * Fills sound rows and lists their four fields, so that the table code can handle a clip's key,
 * address, type and space type through one shared descriptor.
 */
#include "game/tables/rows/row_sound.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Key and Addr are both strings and can be swapped unnoticed, whereas Type and SpaceType have
// different enum types, so the compiler rejects them in the wrong order.
RowSound::RowSound(std::string Key, std::string Addr, korvane::ESoundType Type, korvane::ESoundSpaceType SpaceType) :
      Key(std::move(Key)),
      Addr(std::move(Addr)),
      Type(Type),
      SpaceType(SpaceType)
{}

const Kavro::ClassDescriptor<RowSound>& RowSound::Descriptor()
{
    static const Kavro::ClassDescriptor<RowSound> descriptor{"RowSound",
                                                             {
                                                                 KAVRO_FIELD(RowSound, 0, Key),
                                                                 KAVRO_FIELD(RowSound, 1, Addr),
                                                                 KAVRO_FIELD(RowSound, 2, Type),
                                                                 KAVRO_FIELD(RowSound, 3, SpaceType),
                                                             }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSound)
