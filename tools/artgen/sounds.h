// The synthesised clips: short effects for the battle, the board and the screens, an ambience,
// and a seamless loop for each music address. Each clip lasts as long as its descriptor
// ("<address>.json") says, except music, whose file holds a loop that repeats a whole number of
// times in the described length, so that the player's restart at the end falls on a loop's start.
#pragma once

#include <optional>
#include <string_view>

#include "tools/artgen/codecs.h"

namespace korvane::artgen {

inline constexpr int kSampleRate = 22050;

// The clip of a sound address's file name ("fx_battle_hit_0.wav") lasting about seconds; nothing
// when the generator has no synth for it.
std::optional<Sound> SynthesiseClip(std::string_view fileName, double seconds);

} // namespace korvane::artgen
