// Codecs of the collections: arrays (std::vector), lists (Kavro::List), hash sets, queues and
// dictionaries. Include value_codec.h.
#pragma once

#include "game/tables/serialization/primitive_codecs.h"

#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kavro {

// ---- arrays and collections --------------------------------------------------------------------

namespace Detail {

// Writes the 13-byte array header (null flag, rank, length, lower bound) and then the elements.
// The length is narrowed to Int32 here, so the caller must have checked the size. DictionaryCodec
// writes the same header by hand for its keys and values.
template <class T> void WriteArrayBody(ByteWriter& w, const T& items)
{
    w.WriteByte(0);
    w.WriteInt32(1); // rank
    w.WriteInt32(static_cast<std::int32_t>(items.size()));
    w.WriteInt32(0); // lower bound
    for (const auto& item : items) {
        using Element = std::decay_t<decltype(item)>;
        WriteNested<Element>(w, item);
    }
}

// Reads rank, length and lower bound; gives the length, or -1 after an error.
std::int64_t ReadArrayHeader(ByteReader& r, std::size_t elementMinSize);

// Reads count elements and passes each to add, which decides how the container takes it. Reading
// stops at the first error: the failed element is not added, its index goes in front of the
// message, and the elements before it stay in the container.
template <class Element, class Container, class Add>
void ReadElements(ByteReader& r, std::int64_t count, Container& items, Add add)
{
    for (std::int64_t i = 0; i < count && r.Ok(); ++i) {
        Element element{};
        ReadNested(r, element);
        if (!r.Ok()) {
            r.WrapError("element " + std::to_string(i) + ": ");
            return;
        }
        add(items, std::move(element));
    }
}

} // namespace Detail

// An array can be stored as null, which reads as an empty vector. Read returns false for a null or
// a failed flag and true otherwise, even after a later error, so the result tells whether a value
// was present and the caller must still test r.Ok().
template <class T, class Alloc> struct ValueCodec<std::vector<T, Alloc>> {
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    // As a nested element the value is preceded by its Int32 byte count, so it takes four bytes at
    // the least. Readers of an enclosing collection use this to judge whether a stored count can
    // be true.
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<std::vector<T, Alloc>>(
            {.kind = EValueKind::ARRAY, .name = ValueCodec<T>::Type().name + "[]", .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const std::vector<T, Alloc>& v)
    {
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) {
            w.Fail("array of " + std::to_string(v.size()) + " elements is too long");
            return;
        }
        Detail::WriteArrayBody(w, v);
    }
    static bool Read(ByteReader& r, std::vector<T, Alloc>& v)
    {
        // Clearing first means that a null leaves the vector empty instead of keeping what it held
        // before.
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok()) {
            return false;
        }
        const std::int64_t length = Detail::ReadArrayHeader(r, ValueCodec<T>::kMinSize);
        // The header has already recorded the error; true is returned because the value was not
        // null.
        if (length < 0) {
            return true;
        }
        // Memory is reserved after the header has been accepted, not on the word of an unchecked
        // length.
        v.reserve(static_cast<std::size_t>(length));
        Detail::ReadElements<T>(r, length, v, [](auto& items, T&& e) { items.push_back(std::move(e)); });
        return true;
    }
};

// Differs from the array in its header: a flag and a UInt16 count, with no rank or lower bound, so
// three bytes come before the first element.
template <class T> struct ValueCodec<List<T>> {
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<List<T>>({.kind = EValueKind::LIST,
                                              .name = "List<" + ValueCodec<T>::Type().name + ">",
                                              .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const List<T>& v)
    {
        // 65535 elements still fit the UInt16 count; 65536 would wrap to 0, so the list is refused
        // before a byte is written.
        if (v.size() > UINT16_MAX) {
            w.Fail("List count " + std::to_string(v.size()) + " exceeds 65535");
            return;
        }
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(v.size()));
        for (const T& item : v) {
            WriteNested(w, item);
        }
    }
    static bool Read(ByteReader& r, List<T>& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok()) {
            return false;
        }
        const std::uint16_t count = r.ReadUInt16();
        // The count is checked before reserve, so a count that the data cannot hold costs no
        // memory.
        if (!Detail::CheckCount(r, count, ValueCodec<T>::kMinSize, "list")) {
            return true;
        }
        v.reserve(count);
        Detail::ReadElements<T>(r, count, v, [](auto& items, T&& e) { items.push_back(std::move(e)); });
        return true;
    }
};

namespace Detail {

// Hash set and queue: flag, UInt16 count, then one nested blob holding every element.
template <class Container, class T, EValueKind Kind, class Add> struct BlobCollectionCodec {
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        const char* prefix = Kind == EValueKind::QUEUE ? "Queue<" : "HashSet<";
        return MakeTypeInfo<Container>(
            {.kind = Kind, .name = prefix + ValueCodec<T>::Type().name + ">", .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const Container& v)
    {
        if (v.size() > UINT16_MAX) {
            w.Fail(Type().name + " count " + std::to_string(v.size()) + " exceeds 65535");
            return;
        }
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(v.size()));
        // The elements share one byte count. A set of three elements that take four bytes each,
        // with no count of their own, needs 1 + 2 + 4 + 12 = 19 bytes. Elements that are not
        // inline still carry their own count inside the blob.
        const std::size_t mark = w.BeginBlob();
        for (const T& item : v) {
            WriteNested(w, item);
        }
        w.EndBlob(mark);
    }
    static bool Read(ByteReader& r, Container& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok()) {
            return false;
        }
        const std::uint16_t count = r.ReadUInt16();
        const std::int32_t blobSize = r.ReadInt32();
        // Elements are read through a reader over the blob, and the count is checked against that
        // reader, not against the rest of the input.
        ByteReader blob = r.Sub(blobSize);
        if (!CheckCount(blob, count, ValueCodec<T>::kMinSize, Type().name)) {
            return true;
        }
        ReadElements<T>(blob, count, v, Add{});
        return true;
    }
};

// The result of insert is ignored: an element equal to an earlier one is dropped, and the set ends
// up smaller than the stored count without an error.
struct InsertInto {
    template <class C, class T> void operator()(C& items, T&& e) const { items.insert(std::forward<T>(e)); }
};
struct PushBack {
    template <class C, class T> void operator()(C& items, T&& e) const { items.push_back(std::forward<T>(e)); }
};

// Stores a dictionary as its count followed by two blobs, one array of keys and one of values,
// where entry i of both belongs together. Each blob has the form that ValueCodec<std::vector>
// reads, and Read relies on this, so a change to the array header must be made here too.
template <class Map, class K, class V> struct DictionaryCodec {
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return MakeTypeInfo<Map>(
            {.kind = EValueKind::DICTIONARY,
             .name = "Dictionary<" + ValueCodec<K>::Type().name + "," + ValueCodec<V>::Type().name + ">",
             .element = &ValueCodec<K>::Type(),
             .value = &ValueCodec<V>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const Map& v)
    {
        // The size is written as Int32 three times: once for the dictionary and once in each array
        // header.
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) {
            w.Fail("dictionary too large");
            return;
        }
        w.WriteByte(0);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        // The key array starts here with the header that WriteArrayBody would write; it is spelled
        // out because the keys are not in a container of their own.
        std::size_t mark = w.BeginBlob();
        w.WriteByte(0);
        w.WriteInt32(1);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        w.WriteInt32(0);
        for (const auto& entry : v) {
            WriteNested<K>(w, entry.first);
        }
        w.EndBlob(mark);
        mark = w.BeginBlob();
        w.WriteByte(0);
        w.WriteInt32(1);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        w.WriteInt32(0);
        // The map is not changed between the two loops, so both visit the entries in the same
        // order, even in an unordered map. The pairing by position depends on that.
        for (const auto& entry : v) {
            WriteNested<V>(w, entry.second);
        }
        w.EndBlob(mark);
    }
    static bool Read(ByteReader& r, Map& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok()) {
            return false;
        }
        const std::int32_t count = r.ReadInt32();
        // Two stands for at least one byte for the key and one for the value of each entry.
        if (!CheckCount(r, count, 2, "dictionary")) {
            return true;
        }
        std::vector<K> keys;
        std::vector<V> values;
        // Both arrays are read in full before the map is filled, since no pair is complete until
        // the values arrive.
        ReadNested(r, keys);
        ReadNested(r, values);
        if (!r.Ok()) {
            return true;
        }
        // The count is stored three times and the copies must agree. A null array reads as empty,
        // so it is caught here unless the count is 0.
        if (keys.size() != static_cast<std::size_t>(count) || values.size() != static_cast<std::size_t>(count)) {
            r.Fail("dictionary of " + std::to_string(count) + " entries holds " + std::to_string(keys.size()) +
                   " keys and " + std::to_string(values.size()) + " values");
            return true;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Unlike a set, a dictionary refuses a repeated key, because one of the two values
            // would be lost. The entries before it remain in the map.
            if (!v.emplace(std::move(keys[i]), std::move(values[i])).second) {
                r.Fail("dictionary holds a key twice (entry " + std::to_string(i) + ")");
                return true;
            }
        }
        return true;
    }
};

} // namespace Detail

template <class T, class H, class Eq, class A>
struct ValueCodec<std::unordered_set<T, H, Eq, A>>
      : Detail::BlobCollectionCodec<std::unordered_set<T, H, Eq, A>, T, EValueKind::HASH_SET, Detail::InsertInto> {};
// Shares the stored form of the unordered set, so either container can read what the other wrote.
// This one writes its elements in sorted order.
template <class T, class C, class A>
struct ValueCodec<std::set<T, C, A>>
      : Detail::BlobCollectionCodec<std::set<T, C, A>, T, EValueKind::HASH_SET, Detail::InsertInto> {};
// A queue keeps duplicates and order: elements are appended as they are read.
template <class T, class A>
struct ValueCodec<std::deque<T, A>>
      : Detail::BlobCollectionCodec<std::deque<T, A>, T, EValueKind::QUEUE, Detail::PushBack> {};
// The ordered map writes its keys sorted, so equal contents give equal bytes. The unordered map
// below uses the same form, but its order follows the hash table.
template <class K, class V, class C, class A>
struct ValueCodec<std::map<K, V, C, A>> : Detail::DictionaryCodec<std::map<K, V, C, A>, K, V> {};
template <class K, class V, class H, class Eq, class A>
struct ValueCodec<std::unordered_map<K, V, H, Eq, A>>
      : Detail::DictionaryCodec<std::unordered_map<K, V, H, Eq, A>, K, V> {};

} // namespace Kavro
