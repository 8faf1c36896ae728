// The file formats the generator writes: PNG (8-bit RGBA, zlib-compressed) and WAV (16-bit PCM),
// and readers for what it wrote, so that a check compares pixels and samples rather than bytes
// (another zlib may pack the same pixels differently).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace korvane::artgen {

struct Sound {
    int sampleRate = 22050;
    int channels = 1;
    std::vector<std::int16_t> samples; // interleaved by channel
};

std::vector<std::uint8_t> EncodePng(const Image& image);
// Reads 8-bit RGBA or RGB PNGs (not interlaced); nothing, with the reason, otherwise.
std::optional<Image> DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error);

std::vector<std::uint8_t> EncodeWav(const Sound& sound);
// Reads 16-bit PCM WAV files; nothing, with the reason, otherwise.
std::optional<Sound> DecodeWav(const std::vector<std::uint8_t>& bytes, std::string& error);

} // namespace korvane::artgen
