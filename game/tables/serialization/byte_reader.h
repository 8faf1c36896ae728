// Bounds-checked little-endian reader of the Kavro byte format.
//
// Reads never throw and never read past the end: the first failure is recorded in the shared
// read state, every later read returns zero, and the caller checks Ok() before it allocates
// from a count it read. Sub-readers (nested blobs) share the state of their parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kavro::Serialization::Byte {

// The longest string the format carries, in UTF-8 bytes, is kMaxStringLength - 1.
inline constexpr std::int32_t kMaxStringLength = 65535;

// What a read leaves behind: the first error (empty when none) and the diagnostics of class
// records (missing fields), which the caller shows or checks. A diagnostic that repeats (the same
// field missing from every row) is kept once with a count, and at most kMaxWarnings distinct ones
// are kept, so a hostile file cannot make the diagnostics large.
struct ReadState {
    static constexpr std::size_t kMaxWarnings = 256;

    std::string error;
    std::vector<std::string> warnings;      // distinct, in first-seen order
    std::vector<std::size_t> warningCounts; // how often each occurred
    std::size_t droppedWarnings = 0;        // occurrences beyond kMaxWarnings distinct ones

    void Warn(std::string message);
    // One line per distinct warning, with " (N rows)" when it repeated.
    std::vector<std::string> Summary() const;

private:
    std::unordered_map<std::string, std::size_t> m_warningIndex;
};

class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, ReadState& state) : m_data(data), m_state(&state) {}

    bool Ok() const { return m_state->error.empty(); }
    ReadState& State() const { return *m_state; }
    std::size_t Position() const { return m_pos; }
    std::size_t Size() const { return m_data.size(); }
    std::size_t Remaining() const { return m_data.size() - m_pos; }

    // Records the first error; later calls keep the first one.
    void Fail(std::string message);
    // Replaces the current error with prefix + error (used to say where a nested read failed).
    void WrapError(std::string_view prefix);
    void Warn(std::string message) { m_state->Warn(std::move(message)); }

    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() == 1; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittle(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittle(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    std::uint64_t ReadUInt64() { return ReadLittle(8); }
    float ReadFloat();
    double ReadDouble();
    char ReadChar() { return static_cast<char>(ReadByte()); }
    // Int32 byte count (-1 = null), then UTF-8; invalid UTF-8 becomes U+FFFD. isNull tells a
    // null string from an empty one.
    std::string ReadString(bool* isNull = nullptr);
    // A run of count bytes; an empty span (and an error) when it does not fit or count < 0.
    std::span<const std::uint8_t> ReadBytes(std::int64_t count);
    // A reader over the next count bytes (a nested blob); this reader moves past them.
    ByteReader Sub(std::int64_t count);

    // "Buffer sz:{0} pos:{1}"
    std::string Describe() const;

private:
    std::uint64_t ReadLittle(int byteCount);

    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
    ReadState* m_state;
};

// Replaces invalid UTF-8 sequences with U+FFFD.
std::string SanitizeUtf8(std::span<const std::uint8_t> bytes);

} // namespace Kavro::Serialization::Byte
