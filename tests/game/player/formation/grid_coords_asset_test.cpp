/*
 * Covers the value types for cells and boards and the asset that turns a stored cell pattern into
 * board cells. A pattern is kept around its own centre; GetRelativeCoord moves it to a given cell
 * and drops what falls off the board. The result lives in a list inside the asset, so a caller
 * that needs it beyond the next call has to copy it.
 */
#include "game/player/formation/grid_coords_asset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "engine/codec/json_record.h"

namespace korvane {
namespace {

using Cells = std::vector<GridCoordinate>;

TEST(GridCoordinate, EqualsAndHashesByValue)
{
    const GridCoordinate a(3, 1);
    const GridCoordinate b(3, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<GridCoordinate>()(a), std::hash<GridCoordinate>()(b));
    EXPECT_NE(a, GridCoordinate(1, 3));
    const std::unordered_set<GridCoordinate> set{GridCoordinate(1, 3), b};
    // Finding the equal cell a needs hash and equality to agree; {1, 3} in the same set shows that
    // swapped values are another cell.
    EXPECT_EQ(set.count(a), 1u);
    EXPECT_FLOAT_EQ(GridCoordinate(3, 4).Magnitude(), 5.0f);
    // The difference is {-1, 4}, so a cell may go negative on the way; adding {1, 1} gives {0, 5}.
    EXPECT_EQ(GridCoordinate(2, 5) - GridCoordinate(3, 1) + GridCoordinate(1, 1), GridCoordinate(0, 5));
}

TEST(GridCoordinate, RecordWithoutMembersIsTheDefaultBoard)
{
    GridInfo info(5, 5);
    ASSERT_TRUE(engine::codec::ReadJsonTextInto("{}", info));
    EXPECT_EQ(info, GridInfo(5, 5)) << "a missing member keeps the value it had";
    GridInfo fresh;
    ASSERT_TRUE(engine::codec::ReadJsonTextInto("{}", fresh));
    EXPECT_EQ(fresh, GridInfo(7, 3));
}

// One placement: the cell the pattern is moved to and the cells expected in the pattern's order.
// The name becomes the suffix of the test's name.
struct PlacementCase {
    const char* name;
    GridCoordinate src;
    Cells expected;
};

class GridCoordsPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(GridCoordsPlacement, RecentresAndClipsToTheBoard)
{
    GridCoordsAsset asset;
    asset.center = {6, 6};
    // Around {6, 6} these are the offsets {-1, 0}, {1, 0} and {0, -1}. From {0, 1} they give {-1,
    // 1}, which is dropped, then {1, 1} and {0, 0}.
    asset.coords = {{5, 6}, {7, 6}, {6, 5}};
    EXPECT_EQ(asset.GetRelativeCoord(GridInfo(), GetParam().src), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridCoordsPlacement,
                         ::testing::Values(PlacementCase{"LeftEdge", {0, 1}, {{1, 1}, {0, 0}}},
                                           PlacementCase{"Middle", {3, 1}, {{2, 1}, {4, 1}, {3, 0}}},
                                           PlacementCase{"BottomRightCorner", {6, 0}, {{5, 0}}},
                                           PlacementCase{"OffTheBoard", {-5, 9}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridCoordsAsset, EveryCallRefillsTheAssetsOwnList)
{
    GridCoordsAsset asset;
    asset.center = {6, 6};
    asset.coords = {{5, 6}, {7, 6}};
    const Cells& first = asset.GetRelativeCoord(GridInfo(), {3, 1});
    const Cells& second = asset.GetRelativeCoord(GridInfo(), {0, 0});
    // Both references name one list, so the second call has also changed what first shows.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (Cells{{1, 0}}));
}

} // namespace
} // namespace korvane
