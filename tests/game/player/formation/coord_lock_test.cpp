/*
 * Checks how CoordLockSystem decides which sets of cells are closed. It builds its locks from the
 * table rows and their cell assets, groups them by tag, and sets IsLock from the user's grade and
 * a query for cleared stages. Both sources are handed in from outside, so a test changes the grade
 * or the set of cleared stages and looks at the same lock again.
 */
#include "game/player/formation/coord_lock.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

class CoordLockTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        WriteCells("DataAsset/CoordLock/corners.asset", R"({"coords":[{"h":0,"v":0},{"h":6,"v":2}]})");
        WriteCells("DataAsset/CoordLock/column.asset", R"({"coords":[{"h":0,"v":0},{"h":0,"v":1},{"h":0,"v":2}]})");
        using C = ERequireCondition;
        ASSERT_TRUE(Vessa::Tables::CoordLock()
                        .Load({Row("grade_d5", "board", "corners", C::PLAYERGRADE, "D5"),
                               Row("stage", "board", "column", C::CLEAR_STAGE_KEY, "ch_1_4"),
                               Row("event", "vault", "column", C::EVENT, "x")})
                        .ok);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::CoordLock().Load({}).ok);
        FormationFixture::TearDown();
    }
    static Vessa::RowCoordLock Row(std::string key, std::string tag, const std::string& cells, ERequireCondition type,
                                   std::string value)
    {
        return {std::move(key),
                std::move(tag),
                "DataAsset/CoordLock/" + cells + ".asset",
                type,
                std::move(value),
                "desc",
                ""};
    }

    engine::ReactiveProperty<EUserGrade> grade{EUserGrade::E1};
    std::set<std::string> cleared;
    // Looks into cleared at the moment it is asked, so a key inserted later counts at the next
    // evaluation without building the system anew.
    ClearStageQuery isClear = [this](const std::string& key) { return cleared.count(key) > 0; };
};

TEST_F(CoordLockTest, AGradeLockOpensWhenTheGradeIsReached)
{
    CoordLockSystem system(grade, isClear);
    int updates = 0;
    system.onUpdated.Add([&] { ++updates; });
    // The locks of a tag keep the order of the table rows: under board, 0 is the grade lock and 1
    // the stage lock.
    const CoordLock& lock = *system.GetCoordsLock("board")[0];
    EXPECT_TRUE(lock.IsLock);
    EXPECT_EQ(lock.Locks, (std::vector<GridCoordinate>{{0, 0}, {6, 2}})) << "the cells as they stand";
    // Setting the property is enough: the system listens to the grade, reevaluates by itself and
    // reports it with one update.
    grade.SetValue(EUserGrade::D5);
    EXPECT_FALSE(lock.IsLock);
    EXPECT_EQ(updates, 1);
}

TEST_F(CoordLockTest, AStageLockOpensOnceItsStageIsClearedAndOtherTypesAreOpen)
{
    CoordLockSystem system(grade, isClear);
    const CoordLock& stage = *system.GetCoordsLock("board")[1];
    EXPECT_TRUE(stage.IsLock);
    cleared.insert("ch_1_4");
    // The set of cleared stages raises no event of its own, so the system must be told to look
    // again.
    system.Reevaluate();
    EXPECT_FALSE(stage.IsLock);
    EXPECT_FALSE(system.GetCoordsLock("vault")[0]->IsLock);
    EXPECT_TRUE(system.GetCoordsLock("missing").empty());
}

TEST_F(CoordLockTest, AStoredStateNeverOverridesTheRule)
{
    CoordLockSystem system(grade, isClear);
    CoordLockSystemData record;
    // The record claims that both board locks are open, but grade E1 and an uncleared stage still
    // close them. The key gone has no row and is dropped, while event is saved without having been
    // in the record: three rows, three entries.
    record.Data = {{"grade_d5", false}, {"stage", false}, {"gone", true}};
    system.Load(&record);
    EXPECT_TRUE(system.GetCoordsLock("board")[0]->IsLock);
    EXPECT_TRUE(system.GetCoordsLock("board")[1]->IsLock);
    const CoordLockSystemData saved = system.Save();
    ASSERT_EQ(saved.Data.size(), 3u);
    EXPECT_EQ(saved.Data[2].Key, "event");
}

} // namespace
} // namespace korvane
