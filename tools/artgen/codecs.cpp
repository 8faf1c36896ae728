/*
 * Turns pictures into PNG bytes and clips into WAV bytes, and reads both back. The encoders append
 * to a byte vector; the decoders walk the file chunk by chunk, check each length against the
 * file's end before touching the data, and return nothing plus a reason on failure. PNG stores
 * numbers with the high byte first and WAV with the low byte first, hence two pairs of number
 * helpers. The PNG reader accepts more than the writer makes: RGB as well as RGBA, and all five
 * row filters.
 */
#include "tools/artgen/codecs.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace korvane::artgen {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Needs four readable bytes. Each byte is widened before the shift, since a promoted int would
// overflow from 0x80 upwards.
std::uint32_t Get32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Writes the lowest bytes first: 0x1234 in two bytes becomes 34 12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Starts at the last byte, the most significant one: 34 12 gives 0x12, then 0x1234.
std::uint32_t GetLe(const std::uint8_t* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Byte by byte: the range inserts trip a false overflow warning of the compiler.
void Append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes)
{
    for (const std::uint8_t b : bytes)
        out.push_back(b);
}

// The closing zero is not written, so a four-letter tag takes exactly four bytes.
void Append(std::vector<std::uint8_t>& out, const char* text)
{
    for (; *text != '\0'; ++text)
        out.push_back(static_cast<std::uint8_t>(*text));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because the checksum covers the type and the data only. It is an
    // index and not a pointer since the appends may move the buffer.
    const std::size_t start = out.size();
    Append(out, type);
    for (const std::uint8_t b : data)
        out.push_back(b);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. For a = 100,
// b = 110, c = 100 that is 110, so b wins. Ties must go to a, then b, as PNG prescribes, or
// encoder and decoder would predict differently.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Undoes one row's filter in place; bpp bytes a pixel, prior the row above (zeros for the first).
bool Unfilter(int type, std::uint8_t* row, const std::uint8_t* prior, std::size_t length, int bpp)
{
    // Runs left to right because a must be a byte that is already restored.
    for (std::size_t i = 0; i < length; ++i) {
        // The first pixel of a row has no left neighbour, so a and c count as 0 there.
        const int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
        const int b = prior[i];
        const int c = i >= static_cast<std::size_t>(bpp) ? prior[i - static_cast<std::size_t>(bpp)] : 0;
        int add = 0;
        switch (type) {
        case 0:
            break;
        case 1:
            add = a;
            break;
        case 2:
            add = b;
            break;
        case 3:
            // Added as ints, so 200 and 100 average to 150 without wrapping.
            add = (a + b) / 2;
            break;
        case 4:
            add = Paeth(a, b, c);
            break;
        default:
            return false;
        }
        // The cast wraps modulo 256 and so reverses the encoder's subtraction: 249 + 10 gives 3.
        row[i] = static_cast<std::uint8_t>(row[i] + add);
    }
    return true;
}

} // namespace

// Expects four bytes a pixel in image.pixels, rows from the top without padding.
std::vector<std::uint8_t> EncodePng(const Image& image)
{
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4u;
    // Each row filtered with Paeth against the one above: generated shading packs well so.
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1u) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with its filter number; 4 is Paeth.
        raw.push_back(4);
        // Prediction reads the original pixels, the same values the decoder has restored by the
        // time it needs them.
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* prior = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = prior ? prior[i] : 0;
            const int c = prior && i >= 4 ? prior[i - 4] : 0;
            // Stored modulo 256: a byte of 3 predicted as 10 becomes 249.
            raw.push_back(static_cast<std::uint8_t>(row[i] - Paeth(a, b, c)));
        }
    }
    // Holds the buffer's capacity at first; compress2 replaces it with the size actually used, and
    // the vector is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out(kPngSignature.begin(), kPngSignature.end());
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    Append(header, {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    // PNG requires the header chunk first and IEND last; all pixel data goes into a single IDAT.
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

std::optional<Image> DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error)
{
    if (bytes.size() < 8 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
        error = "not a PNG file";
        return std::nullopt;
    }
    Image image;
    int channels = 0;
    std::vector<std::uint8_t> packed;
    // 12 bytes frame each chunk: length, type and checksum of 4 each. A 13-byte header thus moves
    // on by 25. The loop condition guarantees that the length and type can be read.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = Get32(&bytes[at]);
        if (at + 12 + length > bytes.size()) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        if (type == "IHDR") {
            if (length < 13) {
                error = "a short header";
                return std::nullopt;
            }
            image.width = static_cast<int>(Get32(data));
            image.height = static_cast<int>(Get32(data + 4));
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0) {
                error = "only 8-bit RGB or RGBA pictures without interlacing are read";
                return std::nullopt;
            }
            channels = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // Pixel data may be split over several IDAT chunks that form one zlib stream, so they
            // are joined before unpacking.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    // channels is still 0 when no header was seen. A size too large for an int turns negative in
    // the cast and is refused here, and the upper limit bounds the buffers allocated below.
    if (channels == 0 || image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384) {
        error = "no usable header";
        return std::nullopt;
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(channels);
    // One extra byte a row holds the filter number.
    std::vector<std::uint8_t> raw((stride + 1u) * static_cast<std::size_t>(image.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The data has to fill the buffer exactly: a longer stream makes uncompress fail, a shorter
    // one leaves rawSize too small.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "the pixel data does not unpack to the picture's size";
        return std::nullopt;
    }
    // Serves as the row above the first one.
    std::vector<std::uint8_t> zeros(stride, 0);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u);
    // Rows go from the top down, since each is restored in place and then serves as prior for the
    // next.
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* row = &raw[static_cast<std::size_t>(y) * (stride + 1u) + 1u];
        const std::uint8_t* prior = y > 0 ? row - (stride + 1u) : zeros.data();
        if (!Unfilter(row[-1], row, prior, stride, channels)) {
            error = "an unknown row filter";
            return std::nullopt;
        }
        // RGB pictures get an alpha of 255, so callers can count on four channels.
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 4; ++c)
                image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                              static_cast<std::size_t>(x)) *
                                 4u +
                             static_cast<std::size_t>(c)] =
                    c < channels ? row[static_cast<std::size_t>(x * channels + c)] : 255;
    }
    return image;
}

std::vector<std::uint8_t> EncodeWav(const Sound& sound)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2u);
    std::vector<std::uint8_t> out;
    Append(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    PutLe(out, 36u + dataBytes, 4);
    Append(out, "WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, static_cast<std::uint32_t>(sound.channels), 2);
    PutLe(out, static_cast<std::uint32_t>(sound.sampleRate), 4);
    // Bytes per second, then bytes per frame: for 2 channels at 44100 Hz these are 176400 and 4.
    PutLe(out, static_cast<std::uint32_t>(sound.sampleRate * sound.channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(sound.channels * 2), 2);
    PutLe(out, 16, 2);
    Append(out, "data");
    PutLe(out, dataBytes, 4);
    for (const std::int16_t s : sound.samples)
        PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::optional<Sound> DecodeWav(const std::vector<std::uint8_t>& bytes, std::string& error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        error = "not a WAV file";
        return std::nullopt;
    }
    Sound sound;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t length = GetLe(&bytes[at + 4], 4);
        if (at + 8 + length > bytes.size()) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::uint8_t* data = &bytes[at + 8];
        // Chunks other than format and data are stepped over, so files with extra information
        // still read.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && length >= 16) {
            // Offset 0 holds the encoding, where 1 is PCM, and offset 14 the bits per sample.
            if (GetLe(data, 2) != 1 || GetLe(data + 14, 2) != 16) {
                error = "only 16-bit PCM is read";
                return std::nullopt;
            }
            sound.channels = static_cast<int>(GetLe(data + 2, 2));
            sound.sampleRate = static_cast<int>(GetLe(data + 4, 4));
            format = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (!format) {
                error = "the samples come before their format";
                return std::nullopt;
            }
            // Stops before an odd last byte: a length of 5 gives two samples.
            for (std::uint32_t i = 0; i + 1 < length; i += 2)
                sound.samples.push_back(static_cast<std::int16_t>(GetLe(data + i, 2)));
            // The first data chunk ends the reading; anything after it is ignored, and an empty
            // one gives a sound without samples.
            return sound;
        }
        // RIFF pads chunks to an even size without counting the pad byte: a length of 5 moves on
        // by 14.
        at += 8 + length + (length & 1u);
    }
    error = "no samples";
    return std::nullopt;
}

} // namespace korvane::artgen
