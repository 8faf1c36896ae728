/*
 * Converts between JSON and the binary form by walking a TypeInfo at run time, without an object
 * of the C++ class. WriteValue and ReadValue choose by kind and come back to themselves through
 * the nested helpers, which add or take off the byte count of values that are not inline. The
 * layouts have to match those of the typed codecs, since either side may read what the other
 * wrote. On import a failure fills JsonError, with the path put together as the calls return; on
 * export it is recorded in the reader. After a failed import the writer may hold part of a value,
 * so its bytes are not usable.
 */
#include "game/tables/serialization/json_bridge.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>

namespace Kavro::Json {

using nlohmann::json;
using Serialization::Byte::ByteReader;
using Serialization::Byte::ByteWriter;

namespace {

// Returns false so that a caller can report and leave in one statement. The path is not touched
// here; the callers on the way out add their steps.
bool Fail(JsonError& error, std::string message)
{
    error.message = std::move(message);
    return false;
}

// Prefixes the error path with a field name or an index.
bool Within(JsonError& error, const std::string& step)
{
    // The path grows from the inside out: "[2]" becomes "Stats[2]" and then "Items.Stats[2]". No
    // dot is put before an index, while a name after an index gets one, as in "[0].Stats".
    if (error.path.empty()) {
        error.path = step;
    } else if (error.path.front() == '[') {
        error.path = step + error.path;
    } else {
        error.path = step + "." + error.path;
    }
    return false;
}

std::string Describe(const json& value)
{
    std::string text = value.dump();
    if (text.size() > 40) {
        // 37 bytes and three dots keep the quoted value at 40 bytes, so a large object does not
        // flood the message.
        text = text.substr(0, 37) + "...";
    }
    return text;
}

// The lower bound is signed and the upper one unsigned, so that one pair can describe both INT64
// and UINT64. For a kind that is not an integer it returns false and leaves the bounds as they
// were.
bool IntegerRange(EValueKind kind, std::int64_t& low, std::uint64_t& high)
{
    switch (kind) {
    case EValueKind::BYTE:
        low = 0;
        high = UINT8_MAX;
        return true;
    case EValueKind::INT16:
        low = INT16_MIN;
        high = INT16_MAX;
        return true;
    case EValueKind::INT32:
        low = INT32_MIN;
        high = INT32_MAX;
        return true;
    case EValueKind::INT64:
        low = INT64_MIN;
        high = INT64_MAX;
        return true;
    case EValueKind::UINT16:
        low = 0;
        high = UINT16_MAX;
        return true;
    case EValueKind::UINT32:
        low = 0;
        high = UINT32_MAX;
        return true;
    case EValueKind::UINT64:
        low = 0;
        high = UINT64_MAX;
        return true;
    default:
        return false;
    }
}

// The value arrives as 64 bits, a negative one in two's complement, and is cut to the width of the
// kind. The caller has checked the range, so nothing is lost: -1 as INT16 is cut to FF FF. Signed
// and unsigned kinds of one width can therefore share a case.
void WriteInteger(EValueKind kind, std::uint64_t bits, ByteWriter& w)
{
    switch (kind) {
    case EValueKind::BYTE:
        w.WriteByte(static_cast<std::uint8_t>(bits));
        break;
    case EValueKind::INT16:
    case EValueKind::UINT16:
        w.WriteUInt16(static_cast<std::uint16_t>(bits));
        break;
    case EValueKind::INT32:
    case EValueKind::UINT32:
        w.WriteUInt32(static_cast<std::uint32_t>(bits));
        break;
    // INT64 and UINT64 use all the bits.
    default:
        w.WriteUInt64(bits);
        break;
    }
}

bool WriteIntegerValue(const TypeInfo& type, EValueKind kind, const json& value, ByteWriter& w, JsonError& error)
{
    std::int64_t low = 0;
    std::uint64_t high = 0;
    IntegerRange(kind, low, high);
    // A number written with a fraction or an exponent, such as 1.0, is held as floating point and
    // is refused even when its value is whole.
    if (!value.is_number_integer()) {
        return Fail(error, "expected an integer (" + type.name + "), got " + Describe(value));
    }
    // The library keeps non-negative integers from a parsed text as unsigned. No lower bound above
    // zero exists, so the upper one is enough: 300 fails for BYTE, whose limit is 255.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > high) {
            return Fail(error, "value " + std::to_string(v) + " is out of range for " + type.name);
        }
        WriteInteger(kind, v, w);
        return true;
    }
    const auto v = value.get<std::int64_t>();
    // A signed JSON number can be positive too, for instance the one WriteEnum builds. The test
    // for v > 0 comes before the cast, because a negative value would turn into a huge unsigned
    // one and wrongly exceed the limit.
    if (v < low || (v > 0 && static_cast<std::uint64_t>(v) > high)) {
        return Fail(error, "value " + std::to_string(v) + " is out of range for " + type.name);
    }
    WriteInteger(kind, static_cast<std::uint64_t>(v), w);
    return true;
}

bool WriteEnum(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error)
{
    // Without a name table a text cannot be turned into a value, so import needs the names even
    // though the binary form stores a number.
    if (type.enumInfo == nullptr) {
        return Fail(error, "enumeration " + type.name + " has no member names (declare it with ENGINE_ENUM)");
    }
    if (!value.is_string()) {
        return Fail(error, "expected a member name of " + type.name + ", got " + Describe(value));
    }
    std::string unknown;
    const auto combined = type.enumInfo->ParseText(value.get_ref<const std::string&>(), &unknown);
    if (!combined) {
        return Fail(error, "unknown name '" + unknown + "' for " + type.name);
    }
    // The value is checked and written in the width of the underlying integer, which type.element
    // describes; type is passed along so that messages name the enumeration.
    return WriteIntegerValue(type, type.element->kind, json(*combined), w, error);
}

bool WriteNestedValue(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error,
                      const ImportOptions& options)
{
    // An inline value stands bare, while others get an Int32 byte count in front. The choice must
    // match the one ReadNestedValue makes from the same flag, or the reader loses its place.
    if (type.isInline) {
        return WriteValue(type, value, w, error, options);
    }
    const std::size_t mark = w.BeginBlob();
    const bool ok = WriteValue(type, value, w, error, options);
    // The blob is closed before the result is returned, whether or not the value was written.
    w.EndBlob(mark);
    return ok;
}

bool WriteElements(const TypeInfo& element, const json& value, ByteWriter& w, JsonError& error,
                   const ImportOptions& options)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!WriteNestedValue(element, value[i], w, error, options)) {
            return Within(error, "[" + std::to_string(i) + "]");
        }
    }
    return true;
}

// The same 13 bytes as the header of a typed array: not null, rank 1, length, lower bound 0.
// ReadArray refuses another rank or bound.
void WriteArrayHeader(ByteWriter& w, std::size_t length)
{
    w.WriteByte(0);
    w.WriteInt32(1);
    w.WriteInt32(static_cast<std::int32_t>(length));
    w.WriteInt32(0);
}

bool WriteClass(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error, const ImportOptions& options)
{
    // A null object is a single flag byte, with no inheritance or field count after it.
    if (value.is_null()) {
        w.WriteByte(1);
        return true;
    }
    if (!value.is_object()) {
        return Fail(error, "expected an object (" + type.name + "), got " + Describe(value));
    }
    const ClassInfo& info = type.classInfo();
    if (!info.DeclarationError().empty()) {
        return Fail(error, info.DeclarationError());
    }
    // Names are checked before the first byte is written, so that a misspelt field is reported
    // instead of being passed over in silence.
    for (const auto& [name, unused] : value.items()) {
        if (info.FindByName(name) == nullptr) {
            error.path = name;
            return Fail(error, "unknown field of " + type.name);
        }
    }
    // The field count stands before the fields, so the fields present are gathered first. Going
    // through the declaration, not the JSON object, gives declaration order whatever the order in
    // the source.
    std::vector<const FieldInfo*> present;
    for (const FieldInfo& field : info.Fields()) {
        if (value.contains(field.name)) {
            // A field left out without an error is not written at all, and
            // ClassDescriptor::ReadFields then keeps the default of the member.
            present.push_back(&field);
        } else if (options.requireAllFields && !field.optional) {
            error.path = std::string(field.name);
            return Fail(error, "missing field");
        }
    }
    // The first zero says that the object is present, the second that it has no inheritance index.
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteByte(static_cast<std::uint8_t>(present.size()));
    for (const FieldInfo* field : present) {
        w.WriteByte(field->id);
        if (!WriteNestedValue(field->Type(), value.at(field->name), w, error, options)) {
            return Within(error, std::string(field->name));
        }
    }
    return true;
}

bool WriteDictionary(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error,
                     const ImportOptions& options)
{
    const TypeInfo& keyType = *type.element;
    // The binary form holds all keys before the first value, so the pairs are split into two
    // arrays before anything is written.
    json keys = json::array();
    json values = json::array();
    const bool textKeys = keyType.kind == EValueKind::STRING || keyType.kind == EValueKind::ENUM;
    // The names in a JSON object are texts, so this short form suits string and enumeration keys.
    // Other keys, such as integers, have to come as [key, value] pairs, and text keys may come
    // that way too.
    if (value.is_object() && textKeys) {
        for (const auto& [key, item] : value.items()) {
            keys.push_back(key);
            values.push_back(item);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_array() || value[i].size() != 2) {
                error.path = "[" + std::to_string(i) + "]";
                return Fail(error, "expected a [key, value] pair");
            }
            keys.push_back(value[i][0]);
            values.push_back(value[i][1]);
        }
    } else {
        return Fail(error,
                    "expected " + std::string(textKeys ? "an object or " : "") + "an array of [key, value] pairs (" +
                        type.name + "), got " + Describe(value));
    }
    // Keys are compared as JSON values, before conversion. A typed read would fail on a repeated
    // key, so it is reported here, where its index is known.
    std::set<json> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!seen.insert(keys[i]).second) {
            error.path = "[" + std::to_string(i) + "]";
            return Fail(error, "duplicate key " + Describe(keys[i]));
        }
    }
    w.WriteByte(0);
    w.WriteInt32(static_cast<std::int32_t>(keys.size()));
    // Keys and values each get a blob with a complete array inside, as DictionaryCodec expects.
    // The values repeat the length of the keys, since both arrays were filled in pairs.
    std::size_t mark = w.BeginBlob();
    WriteArrayHeader(w, keys.size());
    if (!WriteElements(keyType, keys, w, error, options)) {
        return false;
    }
    w.EndBlob(mark);
    mark = w.BeginBlob();
    WriteArrayHeader(w, values.size());
    if (!WriteElements(*type.value, values, w, error, options)) {
        return false;
    }
    w.EndBlob(mark);
    return true;
}

bool WriteCollection(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error,
                     const ImportOptions& options)
{
    // Null is handled once for all collection kinds, because each of them marks it with the same
    // flag byte.
    if (value.is_null()) {
        w.WriteByte(1);
        return true;
    }
    if (type.kind == EValueKind::DICTIONARY) {
        return WriteDictionary(type, value, w, error, options);
    }
    if (!value.is_array()) {
        return Fail(error, "expected an array (" + type.name + "), got " + Describe(value));
    }
    // An array stores its length as Int32, the other kinds reaching this line as UInt16: 70000
    // elements pass for an array and fail for a list.
    const std::size_t limit = type.kind == EValueKind::ARRAY ? INT32_MAX : UINT16_MAX;
    if (value.size() > limit) {
        return Fail(error, type.name + " of " + std::to_string(value.size()) + " elements is too long");
    }
    switch (type.kind) {
    case EValueKind::ARRAY:
        WriteArrayHeader(w, value.size());
        return WriteElements(*type.element, value, w, error, options);
    case EValueKind::LIST:
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(value.size()));
        return WriteElements(*type.element, value, w, error, options);
    // Hash sets and queues arrive here. They have the header of a list, but their elements lie
    // together in one blob.
    default: {
        // A typed read would drop a repeated element without a word, so import refuses it. A queue
        // may hold equal elements and is not checked.
        if (type.kind == EValueKind::HASH_SET) {
            std::set<json> seen;
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!seen.insert(value[i]).second) {
                    error.path = "[" + std::to_string(i) + "]";
                    return Fail(error, "duplicate element " + Describe(value[i]));
                }
            }
        }
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(value.size()));
        const std::size_t mark = w.BeginBlob();
        const bool ok = WriteElements(*type.element, value, w, error, options);
        w.EndBlob(mark);
        return ok;
    }
    }
}

} // namespace

// Writes the value itself without a byte count; WriteNestedValue adds that for fields and
// elements. A value at the top level therefore has none.
bool WriteValue(const TypeInfo& type, const json& value, ByteWriter& w, JsonError& error, const ImportOptions& options)
{
    switch (type.kind) {
    case EValueKind::BYTE:
    case EValueKind::INT16:
    case EValueKind::INT32:
    case EValueKind::INT64:
    case EValueKind::UINT16:
    case EValueKind::UINT32:
    case EValueKind::UINT64:
        return WriteIntegerValue(type, type.kind, value, w, error);
    case EValueKind::BOOL:
        if (!value.is_boolean()) {
            return Fail(error, "expected true or false, got " + Describe(value));
        }
        w.WriteBool(value.get<bool>());
        return true;
    case EValueKind::FLOAT:
    case EValueKind::DOUBLE: {
        if (!value.is_number()) {
            return Fail(error, "expected a number (" + type.name + "), got " + Describe(value));
        }
        const double v = value.get<double>();
        if (type.kind == EValueKind::FLOAT) {
            // The range is tested as double, before narrowing: 1e39 is a valid double but lies
            // beyond FLT_MAX. Rounding to the nearest float is accepted.
            if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
                return Fail(error, "value " + Describe(value) + " is out of range for " + type.name);
            }
            w.WriteFloat(static_cast<float>(v));
        } else {
            w.WriteDouble(v);
        }
        return true;
    }
    case EValueKind::CHAR:
        // The size is in bytes, so a character that takes more than one byte in UTF-8 is refused;
        // a CHAR is stored as a single byte.
        if (!value.is_string() || value.get_ref<const std::string&>().size() != 1) {
            return Fail(error, "expected a one-character text, got " + Describe(value));
        }
        w.WriteChar(value.get_ref<const std::string&>()[0]);
        return true;
    case EValueKind::STRING:
        // Null becomes the count -1 and stays distinct from an empty text, whose count is 0.
        if (value.is_null()) {
            w.WriteNullString();
            return true;
        }
        if (!value.is_string()) {
            return Fail(error, "expected a text, got " + Describe(value));
        }
        w.WriteString(value.get_ref<const std::string&>());
        // The writer checks the length of the text and keeps the error to itself, so it is copied
        // to where the import reports its failures.
        if (!w.Ok()) {
            return Fail(error, w.Error());
        }
        return true;
    case EValueKind::ENUM:
        return WriteEnum(type, value, w, error);
    case EValueKind::CLASS:
        return WriteClass(type, value, w, error, options);
    case EValueKind::NULLABLE:
        if (value.is_null()) {
            w.WriteByte(1);
            return true;
        }
        // The flag belongs to the nullable and comes before the byte count of the inner value, if
        // that has one.
        w.WriteByte(0);
        return WriteNestedValue(*type.element, value, w, error, options);
    case EValueKind::ARRAY:
    case EValueKind::LIST:
    case EValueKind::HASH_SET:
    case EValueKind::QUEUE:
    case EValueKind::DICTIONARY:
        return WriteCollection(type, value, w, error, options);
    }
    // The switch has no default, so a kind without a case of its own ends up here.
    return Fail(error, "unsupported type " + type.name);
}

std::string EnumValueText(const EnumInfo& info, std::int64_t value) { return info.ValueText(value); }

namespace {

// Counterpart of WriteNestedValue: an inline value is read from r directly, others through a
// reader made from their byte count. r.Ok() is tested first, so that nothing is read after a bad
// count.
bool ReadNestedValue(const TypeInfo& type, ByteReader& r, json& out)
{
    if (type.isInline) {
        return ReadValue(type, r, out);
    }
    const std::int32_t count = r.ReadInt32();
    ByteReader sub = r.Sub(count);
    return r.Ok() && ReadValue(type, sub, out);
}

// Starts from an empty array, so a count of 0 gives [] and not null. Callers check the count
// beforehand.
bool ReadElements(const TypeInfo& element, ByteReader& r, std::int64_t count, json& out)
{
    out = json::array();
    for (std::int64_t i = 0; i < count && r.Ok(); ++i) {
        json item;
        if (!ReadNestedValue(element, r, item)) {
            return false;
        }
        out.push_back(std::move(item));
    }
    return r.Ok();
}

// Each element needs at least one byte, so a count above the bytes that remain cannot be true: 100
// elements with 40 bytes left is an error. This limits the work a damaged count can cause before
// the loop starts.
bool ReadCount(ByteReader& r, std::int64_t count)
{
    if (r.Ok() && (count < 0 || static_cast<std::uint64_t>(count) > r.Remaining())) {
        r.Fail("count " + std::to_string(count) + " does not fit: " + r.Describe());
    }
    return r.Ok();
}

bool ReadArray(const TypeInfo& element, ByteReader& r, json& out)
{
    // The flag 1 gives a JSON null, so the export keeps null and empty arrays apart, which a typed
    // vector does not.
    if (r.ReadByte() == 1) {
        out = nullptr;
        return r.Ok();
    }
    const std::int32_t rank = r.ReadInt32();
    const std::int32_t length = r.ReadInt32();
    const std::int32_t lowerBound = r.ReadInt32();
    if (r.Ok() && (rank != 1 || lowerBound != 0)) {
        r.Fail("array rank " + std::to_string(rank) + " / lower bound " + std::to_string(lowerBound) +
               " is not supported");
    }
    return ReadCount(r, length) && ReadElements(element, r, length, out);
}

// Builds the object from the fields that are stored. A field missing from the record is missing
// from the JSON too; no default is filled in.
bool ReadClass(const TypeInfo& type, ByteReader& r, json& out)
{
    if (r.ReadByte() == 1) {
        out = nullptr;
        return r.Ok();
    }
    const ClassInfo& info = type.classInfo();
    // There is no return here: the recorded error keeps the loop below from running, and the last
    // line reports it.
    if (r.ReadByte() != 0 && r.Ok()) {
        r.Fail("Type: " + std::string(info.Name()) + " has no derived class for an inheritance index");
    }
    const std::uint8_t count = r.ReadByte();
    out = json::object();
    for (std::uint8_t i = 0; i < count && r.Ok(); ++i) {
        const std::uint8_t id = r.ReadByte();
        const FieldInfo* field = info.FindById(id);
        // After a failed read the id means nothing, so the reader is tested before the lookup
        // result is used; otherwise the message would blame an unknown field.
        if (!r.Ok()) {
            break;
        }
        if (field == nullptr) {
            r.Fail(std::to_string(id) + " not found!");
            break;
        }
        json value;
        if (!ReadNestedValue(field->Type(), r, value)) {
            break;
        }
        // This JSON type sorts its names, so the output is in alphabetical and not in declaration
        // order. WriteClass restores the order on import.
        out[std::string(field->name)] = std::move(value);
    }
    return r.Ok();
}

// The result is not a sign of success: it tells which output holds the number, true for value and
// false for unsignedValue. UINT64 needs the second one because its upper half does not fit a
// signed integer. Failures are left in the reader.
bool ReadInteger(EValueKind kind, ByteReader& r, std::int64_t& value, std::uint64_t& unsignedValue)
{
    switch (kind) {
    case EValueKind::BYTE:
        value = r.ReadByte();
        break;
    case EValueKind::INT16:
        value = r.ReadInt16();
        break;
    case EValueKind::INT32:
        value = r.ReadInt32();
        break;
    case EValueKind::INT64:
        value = r.ReadInt64();
        break;
    case EValueKind::UINT16:
        value = r.ReadUInt16();
        break;
    case EValueKind::UINT32:
        value = r.ReadUInt32();
        break;
    case EValueKind::UINT64:
        unsignedValue = r.ReadUInt64();
        return false;
    default:
        break;
    }
    return true;
}

} // namespace

bool ReadValue(const TypeInfo& type, ByteReader& r, json& out)
{
    switch (type.kind) {
    case EValueKind::BYTE:
    case EValueKind::INT16:
    case EValueKind::INT32:
    case EValueKind::INT64:
    case EValueKind::UINT16:
    case EValueKind::UINT32:
    case EValueKind::UINT64: {
        std::int64_t value = 0;
        std::uint64_t unsignedValue = 0;
        // Choosing the signed or unsigned form here keeps a UINT64 above INT64_MAX from turning
        // negative in the JSON.
        out = ReadInteger(type.kind, r, value, unsignedValue) ? json(value) : json(unsignedValue);
        return r.Ok();
    }
    case EValueKind::BOOL:
        out = r.ReadBool();
        return r.Ok();
    case EValueKind::FLOAT:
        out = r.ReadFloat();
        return r.Ok();
    case EValueKind::DOUBLE:
        out = r.ReadDouble();
        return r.Ok();
    case EValueKind::CHAR:
        out = std::string(1, r.ReadChar());
        return r.Ok();
    case EValueKind::STRING: {
        bool isNull = false;
        // The text alone cannot tell a stored null from an empty string, so the reader reports it
        // separately.
        std::string text = r.ReadString(&isNull);
        out = isNull ? json(nullptr) : json(std::move(text));
        return r.Ok();
    }
    case EValueKind::ENUM: {
        std::int64_t value = 0;
        std::uint64_t unsignedValue = 0;
        if (!ReadInteger(type.element->kind, r, value, unsignedValue)) {
            // The name table holds signed values, so the bits of an unsigned 64-bit enumeration
            // are taken as signed for the lookup.
            value = static_cast<std::int64_t>(unsignedValue);
        }
        const std::string text = type.enumInfo == nullptr ? std::string() : EnumValueText(*type.enumInfo, value);
        // A value for which no name text is found, or an enumeration without names, is shown as
        // its number.
        out = text.empty() ? json(value) : json(text);
        return r.Ok();
    }
    case EValueKind::CLASS:
        return ReadClass(type, r, out);
    case EValueKind::NULLABLE:
        if (r.ReadByte() == 1) {
            out = nullptr;
            return r.Ok();
        }
        return ReadNestedValue(*type.element, r, out);
    case EValueKind::ARRAY:
        return ReadArray(*type.element, r, out);
    case EValueKind::LIST: {
        if (r.ReadByte() == 1) {
            out = nullptr;
            return r.Ok();
        }
        const std::uint16_t count = r.ReadUInt16();
        return ReadCount(r, count) && ReadElements(*type.element, r, count, out);
    }
    case EValueKind::HASH_SET:
    case EValueKind::QUEUE: {
        if (r.ReadByte() == 1) {
            out = nullptr;
            return r.Ok();
        }
        const std::uint16_t count = r.ReadUInt16();
        const std::int32_t size = r.ReadInt32();
        // The count is tested against the blob, so elements cannot be claimed from data that
        // follows the collection.
        ByteReader blob = r.Sub(size);
        return ReadCount(blob, count) && ReadElements(*type.element, blob, count, out);
    }
    case EValueKind::DICTIONARY: {
        if (r.ReadByte() == 1) {
            out = nullptr;
            return r.Ok();
        }
        const std::int32_t count = r.ReadInt32();
        json keys;
        json values;
        if (!ReadCount(r, count)) {
            return false;
        }
        // The byte count is taken off first and then sets the extent of the key reader. The values
        // follow in the same way, so the two blocks must stay in this order.
        ByteReader keyBlob = r.Sub(r.ReadInt32());
        if (!r.Ok() || !ReadArray(*type.element, keyBlob, keys)) {
            return false;
        }
        ByteReader valueBlob = r.Sub(r.ReadInt32());
        if (!r.Ok() || !ReadArray(*type.value, valueBlob, values)) {
            return false;
        }
        // An array flagged as null gives a JSON null here and has no entries to pair, so both must
        // be arrays before their sizes are compared.
        if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) {
            r.Fail("dictionary keys and values disagree");
            return false;
        }
        // Pairs are used even for text keys: WriteDictionary accepts them for every key type. Keys
        // a and b with values 1 and 2 give [["a",1],["b",2]].
        out = json::array();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            out.push_back(json::array({keys[i], values[i]}));
        }
        return true;
    }
    }
    r.Fail("unsupported type " + type.name);
    return false;
}

} // namespace Kavro::Json
