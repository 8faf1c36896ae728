// The whole generated set: the sheet of every painted atlas (laid out by the sprite rectangles of
// its description in <content>/Atlas) and every clip described in <content>/Sound. Writing puts
// the files into the content folder; checking compares what is there with what would be written,
// pixel by pixel and sample by sample.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/artgen/codecs.h"

namespace korvane::artgen {

struct GeneratedFile {
    std::string path; // relative to the content folder ("Atlas/dice.png", "Sound/fx_battle_hit_0.wav")
    std::variant<Image, Sound> content;
};

// Every file of the set, in a fixed order; a description that does not read, or a sprite or clip
// the generator has no painter or synth for, is an error (the file and the reason).
std::vector<GeneratedFile> GenerateArtSet(const std::filesystem::path& contentRoot, std::vector<std::string>& errors);

// The file's bytes as written (PNG or WAV).
std::vector<std::uint8_t> Encode(const GeneratedFile& file);

// Whether the file at the path holds the same pixels (or samples) within tolerance; the reason
// when not.
bool Matches(const GeneratedFile& file, const std::filesystem::path& path, int tolerance, std::string& why);

// The command: `artgen [--check] <content folder>`; 0 when written (or up to date), 1 when a check
// found differences, 2 for errors.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvane::artgen
