// Row types used by the table tests (the game's own rows live in game/tables/rows/).
#pragma once

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vessa::Test {

// Values and positions differ on purpose of lookup: ARMOR is third but has value 5, and NONE is
// negative.
ENGINE_ENUM(ETestStat, HP, POWER, ARMOR = 5, NONE = -1);
// Each member is a single bit, so members can be combined: TARGETING with SCATTER is 5.
ENGINE_ENUM(ETestTag, TARGETING = 1, VERTICAL = 2, SCATTER = 1 << 2);

struct RowExample : Pellam::Table::IRow<std::string> {
    std::string Key;
    std::int32_t Grade = 0;
    std::vector<ETestStat> Stats;
    // An absent note (nullopt) stays distinct from an empty text.
    std::optional<std::string> Note;

    static const Kavro::ClassDescriptor<RowExample>& Descriptor();
    // Refers to the member itself, so the result is good only while the row lives and follows
    // changes to Key.
    const std::string& GetKey() const override { return Key; }
};

// Every field type the tables use, plain and null-keeping.
struct RowAllTypes : Pellam::Table::IRow<std::string> {
    std::string Key;
    std::int32_t Int = 0;
    std::int64_t Long = 0;
    float Float = 0;
    double Double = 0;
    bool Bool = false;
    ETestStat Stat = ETestStat::HP;
    ETestTag Tags = ETestTag::TARGETING;
    std::vector<std::int32_t> Ints;
    std::vector<std::int64_t> Longs;
    std::vector<float> Floats;
    std::vector<double> Doubles;
    std::vector<std::string> Texts;
    std::vector<ETestStat> Stats;
    std::optional<std::string> MaybeText;
    // Tells apart no list at all and a list without elements, which Ints cannot.
    std::optional<std::vector<std::int32_t>> MaybeInts;

    static const Kavro::ClassDescriptor<RowAllTypes>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

// A table keyed by an enumeration.
struct RowByStat : Pellam::Table::IRow<ETestStat> {
    // A row left at its defaults has the same key as a real HP row.
    ETestStat Key = ETestStat::HP;
    std::string NameKey;

    static const Kavro::ClassDescriptor<RowByStat>& Descriptor();
    const ETestStat& GetKey() const override { return Key; }
};

} // namespace Vessa::Test
