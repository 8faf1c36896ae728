// Little-endian writer of the Kavro byte format over a growing buffer.
//
// Like the reader, the writer records its first error (a string that is too long, a count the
// format cannot hold) instead of throwing; the serializer reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavro::Serialization::Byte {

// Warnings of the serializer (a very large buffer) go here; the default writes to stderr.
void SetWarningHandler(std::function<void(std::string_view)> handler);
void Warn(std::string_view message);

class ByteWriter {
public:
    ByteWriter();

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    void Fail(std::string message);
    void WrapError(std::string_view prefix);

    std::size_t Size() const { return m_size; }
    std::span<const std::uint8_t> Bytes() const { return {m_buffer.data(), m_size}; }
    std::vector<std::uint8_t> TakeBytes();

    void WriteByte(std::uint8_t value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteLittle(static_cast<std::uint16_t>(value), 2); }
    void WriteUInt16(std::uint16_t value) { WriteLittle(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt32(std::uint32_t value) { WriteLittle(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittle(static_cast<std::uint64_t>(value), 8); }
    void WriteUInt64(std::uint64_t value) { WriteLittle(value, 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteChar(char value) { WriteByte(static_cast<std::uint8_t>(value)); }
    // Int32 byte count, then the UTF-8 bytes; WriteNullString writes the count -1.
    void WriteString(std::string_view value);
    void WriteNullString() { WriteInt32(-1); }
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // Nested blob: BeginBlob reserves the Int32 byte count, EndBlob fills it in.
    std::size_t BeginBlob();
    void EndBlob(std::size_t mark);

private:
    void WriteLittle(std::uint64_t value, int byteCount);
    void Reserve(std::size_t extra);

    std::vector<std::uint8_t> m_buffer;
    std::size_t m_size = 0;
    std::string m_error;
};

} // namespace Kavro::Serialization::Byte
