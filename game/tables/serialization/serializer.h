// The Kavro serializer: a value to bytes (optionally gzip-compressed, then scrambled with a key)
// and back. Blocking, main thread; errors come back as texts, never as exceptions.
#pragma once

#include "game/tables/serialization/class_descriptor.h"
#include "game/tables/serialization/value_codec.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavro::Serialization::IO {

struct SerializeResult {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool Ok() const { return error.empty(); }
};

template <class T> struct DeserializeResult {
    T value{};
    bool isNull = false; // the stored value was null (value is then empty or default)
    std::string error;
    std::vector<std::string> warnings; // fields a record lacked
    bool Ok() const { return error.empty(); }
};

class Serializer {
public:
    template <class T>
    static SerializeResult Serialize(const T& value, bool compress = false, bool encrypt = false,
                                     std::string_view key = {})
    {
        SerializeResult result;
        ByteWriter w;
        ValueCodec<T>::Write(w, value);
        if (!w.Ok()) {
            result.error = "Could not serialize " + ValueCodec<T>::Type().name + " Error: " + w.Error();
            return result;
        }
        result.bytes = w.TakeBytes();
        result.error = Finish(result.bytes, compress, encrypt, key);
        if (!result.Ok()) {
            result.bytes.clear();
        }
        return result;
    }

    // Unscrambles in place on the caller's bytes (when decrypt is set), then decompresses, then reads.
    template <class T>
    static DeserializeResult<T> DeSerialize(std::span<std::uint8_t> bytes, bool decompress = false,
                                            bool decrypt = false, std::string_view key = {})
    {
        DeserializeResult<T> result;
        Byte::ReadState state;
        result.isNull = !DeSerializeInto(result.value, bytes, decompress, decrypt, key, state);
        result.error = std::move(state.error);
        result.warnings = std::move(state.warnings);
        return result;
    }

    // The same into an existing value; errors and warnings go to state. Returns false when the
    // stored value was null.
    template <class T>
    static bool DeSerializeInto(T& value, std::span<std::uint8_t> bytes, bool decompress, bool decrypt,
                                std::string_view key, Byte::ReadState& state)
    {
        std::vector<std::uint8_t> decompressed;
        std::span<const std::uint8_t> input = bytes;
        if (!Prepare(bytes, decompress, decrypt, key, decompressed, input, state)) {
            return true;
        }
        ByteReader r(input, state);
        const bool present = ValueCodec<T>::Read(r, value);
        if (!r.Ok()) {
            r.WrapError("Could not deserialize " + ValueCodec<T>::Type().name + " Error: ");
        }
        return present;
    }

private:
    static std::string Finish(std::vector<std::uint8_t>& bytes, bool compress, bool encrypt, std::string_view key);
    static bool Prepare(std::span<std::uint8_t> bytes, bool decompress, bool decrypt, std::string_view key,
                        std::vector<std::uint8_t>& decompressed, std::span<const std::uint8_t>& input,
                        Byte::ReadState& state);
};

} // namespace Kavro::Serialization::IO
