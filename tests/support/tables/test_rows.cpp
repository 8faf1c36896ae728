/*
 * Describes the test rows to the serializer: each descriptor ties a field id to a struct member.
 * The descriptors are built on first use and shared from then on, and code such as BuildRecord
 * walks their fields without knowing the struct. A member that is not listed here stays invisible
 * to such code, so struct and list have to change together.
 */
#include "tests/support/tables/test_rows.h"

namespace Vessa::Test {

const Kavro::ClassDescriptor<RowExample>& RowExample::Descriptor()
{
    // Note is registered through the optional macro, whereas MaybeText and MaybeInts of
    // RowAllTypes are std::optional too but use the plain one, so the two kinds of registration
    // are not interchangeable.
    static const Kavro::ClassDescriptor<RowExample> descriptor{"RowExample",
                                                               {
                                                                   KAVRO_FIELD(RowExample, 0, Key),
                                                                   KAVRO_FIELD(RowExample, 1, Grade),
                                                                   KAVRO_FIELD(RowExample, 2, Stats),
                                                                   KAVRO_FIELD_OPTIONAL(RowExample, 3, Note),
                                                               }};
    return descriptor;
}

// The order of the list matters as well as the ids, because BuildRecord gives its seeds out in
// field order. With salt 1, Key becomes "Key#1", Int gets seed 2 and so 75, Long gets seed 3, and
// Ints, the ninth field, gets seed 9 and holds 334 and 371.
const Kavro::ClassDescriptor<RowAllTypes>& RowAllTypes::Descriptor()
{
    static const Kavro::ClassDescriptor<RowAllTypes> descriptor{"RowAllTypes",
                                                                {
                                                                    KAVRO_FIELD(RowAllTypes, 0, Key),
                                                                    KAVRO_FIELD(RowAllTypes, 1, Int),
                                                                    KAVRO_FIELD(RowAllTypes, 2, Long),
                                                                    KAVRO_FIELD(RowAllTypes, 3, Float),
                                                                    KAVRO_FIELD(RowAllTypes, 4, Double),
                                                                    KAVRO_FIELD(RowAllTypes, 5, Bool),
                                                                    KAVRO_FIELD(RowAllTypes, 6, Stat),
                                                                    KAVRO_FIELD(RowAllTypes, 7, Tags),
                                                                    KAVRO_FIELD(RowAllTypes, 8, Ints),
                                                                    KAVRO_FIELD(RowAllTypes, 9, Longs),
                                                                    KAVRO_FIELD(RowAllTypes, 10, Floats),
                                                                    KAVRO_FIELD(RowAllTypes, 11, Doubles),
                                                                    KAVRO_FIELD(RowAllTypes, 12, Texts),
                                                                    KAVRO_FIELD(RowAllTypes, 13, Stats),
                                                                    KAVRO_FIELD(RowAllTypes, 14, MaybeText),
                                                                    KAVRO_FIELD(RowAllTypes, 15, MaybeInts),
                                                                }};
    // The static lives until the program ends, so callers may keep the reference.
    return descriptor;
}

// Key is an enumeration here, so a built record holds one of its member values as the key instead
// of a text.
const Kavro::ClassDescriptor<RowByStat>& RowByStat::Descriptor()
{
    static const Kavro::ClassDescriptor<RowByStat> descriptor{"RowByStat",
                                                              {
                                                                  KAVRO_FIELD(RowByStat, 0, Key),
                                                                  KAVRO_FIELD(RowByStat, 1, NameKey),
                                                              }};
    return descriptor;
}

} // namespace Vessa::Test
