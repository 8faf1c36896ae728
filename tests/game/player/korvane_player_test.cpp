// The player's account level, experience and grade: loading the stored record, gaining
// experience, the grade, and when the record is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "game/online/platform/ads_controller.h"
#include "tests/game/player/player_fixture.h"

namespace korvane {
namespace {

using PlayerLevelTest = testing::PlayerFixture;

// Levels need 100, 100 and then nothing (the third is the last).
TEST_F(PlayerLevelTest, ExperienceGains)
{
    // One row is a stored record, the gains applied to it within a single frame, and the state
    // expected afterwards. An empty stored text stands for a new player at level 1 with no
    // experience.
    struct Case {
        const char* name;
        const char* stored;
        std::vector<std::int64_t> gains;
        int level;
        std::int64_t exp;
        std::int64_t delta;
        const char* str;
        float normalized;
        const char* written; // the record on disk after the frame; null: nothing written
    };
    // In the first case 90 + 30 = 120 passes the requirement of 100, so the level becomes 2 and
    // 120 - 100 = 20 remains. In the third, 250 leaves 150 at level 2, then the gain of 1 makes
    // 151, which passes 100 again; level 3 is the last, so the remainder is dropped to 0.
    const Case cases[] = {
        {"a gain that crosses the requirement",
         R"({"Level":1,"LevelExp":90,"Grade":0})",
         {30},
         2,
         20,
         30,
         "20/100",
         0.2f,
         R"({"Level":2,"LevelExp":20,"Grade":0})"},
        {"at most one level a gain; the surplus waits",
         "",
         {250},
         2,
         150,
         250,
         "150/100",
         1.5f,
         R"({"Level":2,"LevelExp":150,"Grade":0})"},
        {"the next gain of any size rises again, to the last level",
         "",
         {250, 1},
         3,
         0,
         1,
         "MAX",
         1.0f,
         R"({"Level":3,"LevelExp":0,"Grade":0})"},
        {"exactly the requirement", "", {100}, 2, 0, 100, "0/100", 0.0f, R"({"Level":2,"LevelExp":0,"Grade":0})"},
        {"a gain below the requirement",
         R"({"Level":2,"LevelExp":10,"Grade":4})",
         {5},
         2,
         15,
         5,
         "15/100",
         0.15f,
         R"({"Level":2,"LevelExp":15,"Grade":4})"},
        {"nothing at the last level", R"({"Level":3})", {50}, 3, 0, 0, "MAX", 1.0f, nullptr},
        {"a negative gain changes nothing", R"({"Level":1,"LevelExp":10})", {-5}, 1, 10, 0, "10/100", 0.1f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store and player for every case: the cases that expect no write at all could not
        // follow ones that do write otherwise.
        Start();
        LoadPlayer(c.stored);
        for (const std::int64_t gain : c.gains)
            player->AddLevelExp(gain);
        // A gain only queues the save; the frame run here brings it to the file.
        runner->Step();
        EXPECT_EQ(player->Level().Value(), c.level);
        EXPECT_EQ(player->LevelExp().Value(), c.exp);
        // The delta is that of the last gain, not a sum: 250 followed by 1 gives 1. A gain that is
        // refused leaves it at 0.
        EXPECT_EQ(player->LevelExpDelta(), c.delta);
        EXPECT_EQ(player->LevelExpStr(), c.str);
        // The fraction is not capped, so 150 of 100 reads 1.5. The last level has a requirement of
        // 0 and reads 1 instead of dividing by it.
        EXPECT_FLOAT_EQ(player->LevelExpNormalized(), c.normalized);
        if (c.written)
            EXPECT_EQ(store.OnDisk("KorvanePlayer"), c.written);
        else
            EXPECT_EQ(store.Writes(), 0);
    }
}

TEST_F(PlayerLevelTest, ObserversSeeTheLevelChangeBeforeTheExperienceIsReduced)
{
    LoadPlayer(R"({"Level":1,"LevelExp":90})");
    std::vector<std::string> seen;
    engine::Disposable level =
        player->Level().Subscribe([&](int value) { seen.push_back("level " + std::to_string(value)); });
    engine::Disposable exp =
        player->LevelExp().Subscribe([&](std::int64_t value) { seen.push_back("exp " + std::to_string(value)); });
    // Drops whatever was reported while subscribing, so that only the notifications of the gain
    // are compared.
    seen.clear();
    player->AddLevelExp(30);
    // The experience is reported twice: first as 90 + 30 = 120, then as 20 once the 100 for level
    // 1 is taken off. An observer of the level therefore still finds the unreduced experience.
    EXPECT_EQ(seen, (std::vector<std::string>{"exp 120", "level 2", "exp 20"}));
}

TEST_F(PlayerLevelTest, StoredValuesOutsideTheirRangeAreLoggedAndBroughtWithin)
{
    struct Case {
        const char* stored;
        int level;
        std::int64_t exp;
        EUserGrade grade;
        const char* logged; // null: nothing to say
    };
    // The upper level bound of 3 comes from the three rows the fixture loads. Each value is
    // corrected on its own: level 4 becomes 3 while its experience of 5 is kept.
    const Case cases[] = {
        {"", 1, 0, EUserGrade::E5, nullptr}, // nothing stored: a new player
        {"{}", 1, 0, EUserGrade::E5, nullptr},
        {R"({"Level":0})", 1, 0, EUserGrade::E5, "the stored level 0 is outside 1 … 3; level 1 is used"},
        {R"({"Level":-4})", 1, 0, EUserGrade::E5, "level 1 is used"},
        {R"({"Level":4,"LevelExp":5})", 3, 5, EUserGrade::E5, "level 3 is used"},
        {R"({"Level":2,"LevelExp":-7})", 2, 0, EUserGrade::E5, "the stored experience -7 is below 0"},
        {R"({"Grade":-1})", 1, 0, EUserGrade::E5, "the stored grade NONE is outside E5 … MAX; E5 is used"},
        {R"({"Grade":30})", 1, 0, EUserGrade::MAX, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Start();
        // Capturing starts after Start, so only messages from loading the record are counted.
        engine::ScopedLogCapture log;
        LoadPlayer(c.stored);
        EXPECT_EQ(player->Level().Value(), c.level);
        EXPECT_EQ(player->LevelExp().Value(), c.exp);
        EXPECT_EQ(player->Grade().Value(), c.grade);
        // A null text is a check as well: such a record must load without a single warning.
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count(engine::ELogLevel::WARNING), 0);
    }
    // The last level shows "MAX" right after loading.
    LoadPlayer(R"({"Level":3})");
    // This record went into the player of the last case with no Start between, so a second load
    // must replace the earlier values.
    EXPECT_TRUE(player->IsMaxLevel());
    EXPECT_EQ(player->LevelExpStr(), "MAX");
}

TEST_F(PlayerLevelTest, GradeUpdatesAreBroughtWithinE5ToMaxAndSaved)
{
    struct Case {
        EUserGrade given;
        EUserGrade kept;
        const char* written;
    };
    // A grade out of range is not refused: the call still succeeds, and the corrected value is the
    // one written, so 45 is stored as 30.
    const Case cases[] = {
        {EUserGrade::B1, EUserGrade::B1, R"({"Level":1,"LevelExp":0,"Grade":19})"},
        {EUserGrade::NONE, EUserGrade::E5, R"({"Level":1,"LevelExp":0,"Grade":0})"},
        {static_cast<EUserGrade>(45), EUserGrade::MAX, R"({"Level":1,"LevelExp":0,"Grade":30})"},
    };
    // One player serves all the cases, since UpdateGrade leaves level and experience at 1 and 0 in
    // each written record.
    LoadPlayer("");
    for (const Case& c : cases) {
        EXPECT_EQ(player->UpdateGrade(c.given), EResult::SUCCESS);
        EXPECT_EQ(player->Grade().Value(), c.kept);
        runner->Step();
        EXPECT_EQ(store.OnDisk("KorvanePlayer"), c.written);
    }
}

TEST_F(PlayerLevelTest, FiveChangesInOneFrameMakeOneWriteOfTheLastState)
{
    LoadPlayer("");
    // Four gains of 10 and the grade change below are five requests to save before any frame runs.
    // The single write must hold the sum of 40 and the grade together.
    for (int i = 0; i < 4; ++i)
        player->AddLevelExp(10);
    player->UpdateGrade(EUserGrade::E2);
    runner->Step();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_EQ(store.OnDisk("KorvanePlayer"), R"({"Level":1,"LevelExp":40,"Grade":3})");
}

TEST_F(PlayerLevelTest, AChangeQueuedBeforeAPauseIsOnDisk)
{
    LoadPlayer("");
    player->AddLevelExp(70);
    // No frame is stepped in this test, so the pause and resume have to bring the queued gain to
    // the file.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(store.OnDisk("KorvanePlayer"), R"({"Level":1,"LevelExp":70,"Grade":0})");
}

// A REMOVE_ADS reward reaches the ad-free period, which the rewarded ads read.
TEST_F(PlayerLevelTest, AnAdFreePeriodRemovesTheRewardedAds)
{
    LoadPlayer("");
    std::string error;
    // The ad record is loaded separately because LoadPlayer reads only the player's own record.
    ASSERT_TRUE(player->NewAds().LoadJson("", &error));
    EXPECT_FALSE(AdsController::BlockAds());
    player->AddRemoveAdsPeriod(engine::TimeSpan::FromDays(30));
    EXPECT_TRUE(AdsController::BlockAds());
    runner->Step();
    EXPECT_NE(store.OnDisk("Ads").value_or(""), R"({"BlockPeriodTicks":0})");
}

} // namespace
} // namespace korvane
