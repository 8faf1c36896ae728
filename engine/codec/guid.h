// Random (version 4) GUIDs in their 36-character text form, e.g. "3f2504e0-4f89-41d3-9a0c-0305e82c3301",
// used as identities of saved objects such as inventory stacks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine::codec {

// A fresh random GUID: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens.
// Its bits come from the cryptographic generator (not the seedable game random source), so
// identities stay unique even while a test has seeded the game's draws.
std::string NewGuid();

// The text form of 16 bytes taken as a version-4 GUID: the version and variant bits are set,
// the other 122 bits are the given ones in order.
std::string FormatGuidV4(std::array<std::uint8_t, 16> bytes);

} // namespace engine::codec
