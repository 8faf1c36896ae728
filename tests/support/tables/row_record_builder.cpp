/*
 * Turns a class description into record bytes, deriving each value from the field's type, its name
 * and a running seed. BuildRecord writes the header and passes each field to WriteValue, which
 * sends inline types to WriteInline and wraps the rest in a blob filled by WriteBody. Array
 * elements come back through WriteValue, so they follow the same rules as fields. A type without a
 * rule is reported through the writer's Fail.
 */
#include "tests/support/tables/row_record_builder.h"

#include <string>

#include "game/tables/serialization/byte_writer.h"

namespace Vessa::Test {
namespace {

using Kavro::EValueKind;
using Kavro::TypeInfo;
using Kavro::Serialization::Byte::ByteWriter;

void WriteInline(ByteWriter& w, const TypeInfo& type, int seed, const std::string& text)
{
    switch (type.kind) {
    case EValueKind::BOOL:
        w.WriteBool(true);
        break;
    case EValueKind::INT32:
        w.WriteInt32(seed * 37 + 1);
        break;
    case EValueKind::INT64:
        // Widened before the multiplication, so the product is 64-bit. From seed 3 on it no longer
        // fits an int32: 3 gives 3000000024.
        w.WriteInt64(static_cast<std::int64_t>(seed) * 1000000007LL + 3);
        break;
    case EValueKind::FLOAT:
        w.WriteFloat(static_cast<float>(seed) + 0.5f);
        break;
    case EValueKind::DOUBLE:
        w.WriteDouble(static_cast<double>(seed) + 0.25);
        break;
    case EValueKind::STRING:
        w.WriteString(text + "#" + std::to_string(seed));
        break;
    default:
        w.Fail("unexpected inline type " + type.name);
        break;
    }
}

// Declared ahead because WriteBody and WriteValue call each other for array elements.
void WriteValue(ByteWriter& w, const TypeInfo& type, int seed, const std::string& text);

void WriteBody(ByteWriter& w, const TypeInfo& type, int seed, const std::string& text)
{
    if (type.kind == EValueKind::ENUM) {
        // A valid member, so that the same rows can go through the table sources by name.
        const auto entries = type.enumInfo->Entries();
        // The remainder keeps the index inside the list: with four members, seed 6 picks index 2.
        // The enumeration needs at least one member.
        w.WriteInt32(static_cast<std::int32_t>(entries[static_cast<std::size_t>(seed) % entries.size()].value));
        return;
    }
    if (type.kind == EValueKind::ARRAY) {
        w.WriteByte(0);  // present
        w.WriteInt32(1); // rank
        w.WriteInt32(2); // length
        w.WriteInt32(0); // lower bound
        WriteValue(w, *type.element, seed, text);
        // The next seed makes numeric and text elements differ: int32 elements at seed 5 are 186
        // and 223.
        WriteValue(w, *type.element, seed + 1, text);
        return;
    }
    w.Fail("unexpected field type " + type.name);
}

void WriteValue(ByteWriter& w, const TypeInfo& type, int seed, const std::string& text)
{
    if (type.isInline) {
        WriteInline(w, type, seed, text);
        return;
    }
    const std::size_t mark = w.BeginBlob();
    WriteBody(w, type, seed, text);
    w.EndBlob(mark);
}

} // namespace

std::vector<std::uint8_t> BuildRecord(const Kavro::ClassInfo& info, int salt)
{
    ByteWriter w;
    w.WriteByte(0); // present
    w.WriteByte(0); // no inheritance indices
    // The count takes one byte, so a class can have at most 255 fields here.
    w.WriteByte(static_cast<std::uint8_t>(info.Fields().size()));
    int seed = salt;
    for (const Kavro::FieldInfo& field : info.Fields()) {
        w.WriteByte(field.id);
        // The seed moves on with each field, so with salt 10 the third field gets seed 12.
        WriteValue(w, field.Type(), seed++, std::string(field.name));
    }
    return w.TakeBytes();
}

} // namespace Vessa::Test
