/*
 * Decodes values from a byte span through one forward-moving cursor. Wider values, strings and
 * nested blobs all go through ReadBytes, which checks the bounds before it moves the cursor;
 * ReadByte does its own check. A failure lands in the ReadState that sub-readers share, and from
 * then on reads return zero or empty without advancing. Warnings travel separately in the same
 * state and do not stop reading.
 */
#include "game/tables/serialization/byte_reader.h"

#include <bit>
#include <cstring>

namespace Kavro::Serialization::Byte {

// m_warningIndex maps a message to its slot in warnings and warningCounts, so the three must grow
// together. Repeats are looked up before the cap is tested, so a known message is still counted
// when the list is full.
void ReadState::Warn(std::string message)
{
    if (const auto found = m_warningIndex.find(message); found != m_warningIndex.end()) {
        ++warningCounts[found->second];
        return;
    }
    if (warnings.size() >= kMaxWarnings) {
        ++droppedWarnings;
        return;
    }
    // The index entry comes first: it copies the message before the move below empties it, and
    // size() is still the slot about to be filled.
    m_warningIndex.emplace(message, warnings.size());
    warnings.push_back(std::move(message));
    warningCounts.push_back(1);
}

std::vector<std::string> ReadState::Summary() const
{
    std::vector<std::string> lines;
    lines.reserve(warnings.size() + 1);
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        lines.push_back(warningCounts[i] > 1 ? warnings[i] + " (" + std::to_string(warningCounts[i]) + " rows)"
                                             : warnings[i]);
    }
    // For 300 distinct messages seen once each, this gives 256 lines and then "and 44 more
    // diagnostics".
    if (droppedWarnings > 0) {
        lines.push_back("and " + std::to_string(droppedWarnings) + " more diagnostics");
    }
    return lines;
}

void ByteReader::Fail(std::string message)
{
    if (m_state->error.empty()) {
        // An empty error means success to Ok(), so an empty message is replaced; otherwise the
        // failure would go unnoticed.
        m_state->error = message.empty() ? std::string("read failed") : std::move(message);
    }
}

void ByteReader::WrapError(std::string_view prefix)
{
    // Without an error nothing is added, as the prefix alone would read as a failure. Nested
    // callers wrap from the inside out, so the outermost prefix ends up first.
    if (!m_state->error.empty()) {
        m_state->error.insert(0, prefix);
    }
}

std::string ByteReader::Describe() const
{
    return "Buffer sz:" + std::to_string(m_data.size()) + " pos:" + std::to_string(m_pos);
}

std::uint8_t ByteReader::ReadByte()
{
    if (!Ok()) {
        return 0;
    }
    if (m_pos >= m_data.size()) {
        Fail("ByteReader:ReadByte out of range:" + Describe());
        return 0;
    }
    return m_data[m_pos++];
}

std::span<const std::uint8_t> ByteReader::ReadBytes(std::int64_t count)
{
    if (!Ok()) {
        return {};
    }
    if (count < 0) {
        Fail("ByteReader ReadBytes " + std::to_string(count));
        return {};
    }
    // Comparing with what remains avoids computing m_pos + count, which could overflow for a huge
    // count.
    if (static_cast<std::uint64_t>(count) > Remaining()) {
        Fail("ByteReader:ReadBytes out of range: (" + std::to_string(count) + ") " + Describe());
        return {};
    }
    // The run is a view into the caller's buffer, not a copy, so that buffer must outlive it.
    auto run = m_data.subspan(m_pos, static_cast<std::size_t>(count));
    m_pos += static_cast<std::size_t>(count);
    return run;
}

std::uint64_t ByteReader::ReadLittle(int byteCount)
{
    auto run = ReadBytes(byteCount);
    std::uint64_t value = 0;
    // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. A failed read gives an
    // empty run and thus 0.
    for (std::size_t i = run.size(); i-- > 0;) {
        value = (value << 8) | run[i];
    }
    return value;
}

float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

double ByteReader::ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }

std::string ByteReader::ReadString(bool* isNull)
{
    if (isNull != nullptr) {
        *isNull = false;
    }
    const std::int32_t count = ReadInt32();
    if (!Ok()) {
        return {};
    }
    if (count == -1) {
        if (isNull != nullptr) {
            *isNull = true;
        }
        return {};
    }
    // A count of 65534 passes and 65535 fails. Counts below -1 also pass here, but ReadBytes
    // rejects them and records the error.
    if (count > kMaxStringLength - 1) {
        Fail("ReadString() too long: " + std::to_string(count) +
             "! Maximal length: " + std::to_string(kMaxStringLength));
        return {};
    }
    return SanitizeUtf8(ReadBytes(count));
}

// If the bytes do not fit, the result covers an empty span and shares the error, so its Ok() is
// false too. Its positions count from the start of the blob.
ByteReader ByteReader::Sub(std::int64_t count)
{
    auto run = ReadBytes(count);
    return ByteReader(run, *m_state);
}

namespace {

// Length of the valid UTF-8 sequence starting at bytes[i], or 0 when it is invalid.
std::size_t ValidSequenceLength(std::span<const std::uint8_t> bytes, std::size_t i)
{
    const std::uint8_t lead = bytes[i];
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[i + k] & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range and surrogates. For example, C0 80
    // decodes to 0, below the two-byte minimum of 0x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::string SanitizeUtf8(std::span<const std::uint8_t> bytes)
{
    std::size_t valid = 0;
    while (valid < bytes.size()) {
        const std::size_t length = ValidSequenceLength(bytes, valid);
        if (length == 0) {
            break;
        }
        valid += length;
    }
    // Fully valid input is copied in one go; only damaged text needs the rebuilding pass below.
    if (valid == bytes.size()) {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = ValidSequenceLength(bytes, i);
        if (length == 0) {
            // One replacement per bad byte, then decoding resumes at the next: E2 82 41 becomes
            // two U+FFFD followed by "A".
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        i += length;
    }
    return out;
}

} // namespace Kavro::Serialization::Byte
