/*
 * Appends values in little-endian order to one buffer, whose vector size is the room available
 * while m_size counts the bytes in use. Each write goes through Reserve, which may reallocate, and
 * then advances m_size. A nested blob is a four-byte placeholder from BeginBlob that EndBlob fills
 * in once the content behind it is written, so the two calls must be paired and nested like
 * brackets. A failure is kept in m_error and does not stop later writes, so a caller has to test
 * Ok before using the bytes.
 */
#include "game/tables/serialization/byte_writer.h"

#include "game/tables/serialization/byte_reader.h"

#include <bit>
#include <cstring>
#include <iostream>

namespace Kavro::Serialization::Byte {

namespace {

// The static sits inside the function so that it exists at first use, even when that happens
// during static initialisation elsewhere.
std::function<void(std::string_view)>& WarningHandler()
{
    static std::function<void(std::string_view)> handler;
    return handler;
}

constexpr std::size_t kInitialSize = 64;
// A buffer of 128 MiB and one byte or more is worth a warning.
constexpr std::size_t kWarningSize = 134'217'729;

// Characters of a UTF-8 text (code points; bytes that continue a sequence are not counted).
std::size_t CountCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

void SetWarningHandler(std::function<void(std::string_view)> handler) { WarningHandler() = std::move(handler); }

void Warn(std::string_view message)
{
    if (WarningHandler()) {
        WarningHandler()(message);
        return;
    }
    std::cerr << message << '\n';
}

ByteWriter::ByteWriter() : m_buffer(kInitialSize) {}

void ByteWriter::Fail(std::string message)
{
    // The first failure wins, as later ones are often its consequences. An empty message is
    // replaced because an empty m_error means success.
    if (m_error.empty()) {
        m_error = message.empty() ? std::string("write failed") : std::move(message);
    }
}

void ByteWriter::WrapError(std::string_view prefix)
{
    if (!m_error.empty()) {
        m_error.insert(0, prefix);
    }
}

std::vector<std::uint8_t> ByteWriter::TakeBytes()
{
    // Cuts the spare room off before the move.
    m_buffer.resize(m_size);
    std::vector<std::uint8_t> out = std::move(m_buffer);
    // The buffer must not stay empty: Reserve grows in proportion to the current size, and from 0
    // its loop would never end.
    m_buffer.assign(kInitialSize, 0);
    m_size = 0;
    return out;
}

void ByteWriter::Reserve(std::size_t extra)
{
    const std::size_t needed = m_size + extra;
    if (needed <= m_buffer.size()) {
        return;
    }
    std::size_t size = m_buffer.size();
    // From 64 bytes, a need of 100 grows to 96 and then to 144.
    while (size < needed) {
        size = size + (size + 1) / 2; // x 1.5, rounded up
    }
    if (size >= kWarningSize) {
        Warn("Buffer size is " + std::to_string(size) + " bytes!");
    }
    m_buffer.resize(size);
}

void ByteWriter::WriteByte(std::uint8_t value)
{
    Reserve(1);
    m_buffer[m_size++] = value;
}

void ByteWriter::WriteLittle(std::uint64_t value, int byteCount)
{
    Reserve(static_cast<std::size_t>(byteCount));
    for (int i = 0; i < byteCount; ++i) {
        // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
        m_buffer[m_size++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void ByteWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::WriteDouble(double value) { WriteUInt64(std::bit_cast<std::uint64_t>(value)); }

void ByteWriter::WriteString(std::string_view value)
{
    if (value.size() >= static_cast<std::size_t>(kMaxStringLength)) {
        Fail("Serialize(string) too long: " + std::to_string(CountCharacters(value)) +
             "! Maximal length: " + std::to_string(kMaxStringLength));
        return;
    }
    WriteInt32(static_cast<std::int32_t>(value.size()));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (bytes.empty()) {
        return;
    }
    Reserve(bytes.size());
    std::memcpy(m_buffer.data() + m_size, bytes.data(), bytes.size());
    m_size += bytes.size();
}

std::size_t ByteWriter::BeginBlob()
{
    // The mark is an offset, not a pointer, because writing the content may reallocate the buffer.
    const std::size_t mark = m_size;
    WriteInt32(0);
    return mark;
}

void ByteWriter::EndBlob(std::size_t mark)
{
    // The count leaves out its own four bytes: with mark 10 and m_size 21 the length is 7.
    const std::size_t length = m_size - mark - 4;
    if (length > static_cast<std::size_t>(INT32_MAX)) {
        Fail("nested value of " + std::to_string(length) + " bytes is too large");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        m_buffer[mark + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    }
}

} // namespace Kavro::Serialization::Byte
