/*
 * Checks that new GUIDs have the version 4 form, don't repeat and don't follow the seeded game
 * random, and that given bytes are formatted predictably.
 */
#include "engine/codec/guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/random/random.h"

namespace engine::codec {
namespace {

TEST(Guid, HasTheLowerCaseVersion4TextForm)
{
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = NewGuid();
        EXPECT_EQ(guid.size(), 36u);
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, StaysUniqueWhileTheGameRandomIsSeeded)
{
    std::string first;
    {
        ScopedRandomSeed seed(7);
        first = NewGuid();
    }
    // The seed is the same as before, so a GUID drawn from the seeded generator would repeat here.
    ScopedRandomSeed seed(7);
    EXPECT_NE(NewGuid(), first);
}

TEST(Guid, FormatsBytesInOrderWithVersionAndVariantBits)
{
    // Bytes 6 and 8 are 0xff to show the forced bits: the version turns the first into 4f, the
    // variant the second into bf.
    const std::array<std::uint8_t, 16> bytes = {0xff, 0xee, 0xdd, 0xcc, 0xbb, 0xaa, 0xff, 0x88,
                                                0xff, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    EXPECT_EQ(FormatGuidV4(bytes), "ffeeddcc-bbaa-4f88-bf66-554433221100");
}

} // namespace
} // namespace engine::codec
