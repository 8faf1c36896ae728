// The gold-per-kill boost on a test-driven game clock: the refill, spending with the efficiency
// scale, item charge above the refill limit, the catch-up at load (a clock set back included),
// the bonus reward, and what is saved.
#include "game/progression/boosts/boost_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using std::chrono::seconds;

// Runs one boost through refill, spending, item charge, load and reward. The row fixes the numbers
// the tests count with, and only the interval varies, as text, so that unusable values can be
// tried too. UseBoosts loads rows and rebuilds the boosts, LoadRecord feeds in a saved state, and
// Advance moves the clock that drives the timer. ChargeMax bounds the refill, while the higher
// ValueMax bounds the charge from items.
Vessa::RowBoost BoostRow(std::string interval)
{
    // Starts at 50; +5 every interval up to 100; items up to 200; 10 gold per unit.
    return Vessa::RowBoost("gold_per_kill", "", "", "", EBoostType::GOLD_PER_KILL, 50, 0, EChargeType::INTERVAL_SECOND,
                           std::move(interval), 5, 100, 200, 0, EModifyOperate::ADDRESS, ERewardType::ITEM, "gold", 10);
}

class BoostTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseItems({testing::ItemRow("gold", 0, 1000000)});
        StartClock();
        UseBoosts({BoostRow("60")});
    }
    void TearDown() override
    {
        UseBoosts({});
        ProgressionFixture::TearDown();
    }

    // Initialize builds the boosts from the table, so the rows must be loaded first. Calling this
    // again also discards the charge and scales of the earlier boosts, which is how tests imitate
    // a restart.
    void UseBoosts(std::vector<Vessa::RowBoost> rows)
    {
        ASSERT_TRUE(Vessa::Tables::Boost().Load(std::move(rows)).ok);
        system().Initialize();
    }
    static BoostSystem& system() { return *BoostSystem::instance(); }
    // Looked up on each call, so a test does not keep a reference to a boost that a later
    // UseBoosts has replaced.
    static GoldPerKillBoost& boost() { return *system().GoldPerKill(); }

    // Loads a record of the boost.
    void LoadRecord(std::int64_t charged, std::int64_t chargeMax, std::int64_t lastTicks)
    {
        const std::string text = R"({"BoostDatas":[{"Key":"gold_per_kill","ValueCharged":)" + std::to_string(charged) +
            R"(,"ChargeMax":)" + std::to_string(chargeMax) + R"(,"LastChargeTimeTicks":)" + std::to_string(lastTicks) +
            "}]}";
        std::string error;
        ASSERT_TRUE(system().LoadJson(text, &error)) << error;
    }
    // A negative argument gives a time in the future: seconds(-3600) is an hour ahead of now, as a
    // record looks once the clock has been set back.
    static std::int64_t TicksAgo(seconds ago)
    {
        return (TimeManager::Now() - engine::TimeSpan::FromSeconds(ago.count())).Ticks();
    }
};

TEST_F(BoostTest, RefillAndSpendingFollowTheEfficiencyScale)
{
    boost().IncreaseEfficiencyScale(0.5f);
    EXPECT_FALSE(boost().IsTimerRunning()); // a first run starts no timer by itself
    // The scale adds to 1, so 0.5 makes 1.5: the spend costs 15 and leaves 50 - 15 = 35.
    boost().OnProcessBoost(-10);            // 1.5 × 10
    EXPECT_EQ(boost().ValueCharged, 35);
    ASSERT_TRUE(boost().IsTimerRunning());
    EXPECT_EQ(boost().strTimer(), "1 : 0");
    Advance(seconds(59));
    EXPECT_EQ(boost().ValueCharged, 35);
    EXPECT_EQ(boost().strTimer(), "0 : 1");
    Advance(seconds(1));
    // The refill is 5 × 1.5 = 7.5, and it is rounded before it is added: 35 + 8 = 43. Rounding the
    // sum 42.5 to even would give 42 instead.
    EXPECT_EQ(boost().ValueCharged, 43); // 7.5 rounds to 8 (halves to even)
    Advance(seconds(60));
    EXPECT_EQ(boost().ValueCharged, 51);
    EXPECT_TRUE(boost().IsTimerRunning());
}

TEST_F(BoostTest, AnOverSpendLeavesNothingAndStartsTheRefill)
{
    boost().OnProcessBoost(-80);
    // The charge stops at 0 and does not go to 50 - 80 = -30, so the first refill gives 5 with no
    // debt to work off.
    EXPECT_EQ(boost().ValueCharged, 0);
    EXPECT_TRUE(boost().IsTimerRunning());
    Advance(seconds(60));
    EXPECT_EQ(boost().ValueCharged, 5);
}

TEST_F(BoostTest, ItemChargeGoesPastTheRefillLimitAndIsKeptAcrossARestart)
{
    boost().OnProcessBoost(-60); // 50 → 0, timer running
    boost().AddCharge(90);
    // Charging through the system reaches the same boost as AddCharge: 0 + 90 + 50 = 140, past the
    // ChargeMax of 100.
    system().AddBoost(EBoostType::GOLD_PER_KILL, 50);
    EXPECT_EQ(boost().ValueCharged, 140);
    Advance(seconds(60)); // the timer adds nothing above ChargeMax and stops
    EXPECT_EQ(boost().ValueCharged, 140);
    EXPECT_FALSE(boost().IsTimerRunning());
    boost().OnProcessBoost(-5); // spending above the limit keeps the rest
    EXPECT_EQ(boost().ValueCharged, 135);
    boost().AddCharge(1000);
    EXPECT_EQ(boost().ValueCharged, 200); // ValueMax

    runner->Step();
    const std::string saved = OnDisk("Boost");
    ASSERT_FALSE(saved.empty());
    // The rebuilt boost is back at the row's starting 50, so the 200 below can come only from the
    // saved text.
    UseBoosts({BoostRow("60")}); // a restart
    std::string error;
    ASSERT_TRUE(system().LoadJson(saved, &error)) << error;
    EXPECT_EQ(boost().ValueCharged, 200);
    EXPECT_EQ(boost().ChargeMax, 100);
}

TEST_F(BoostTest, LoadCatchesUpTheTimeTheGameWasClosed)
{
    struct Case {
        const char* name;
        std::int64_t charged, chargeMax;
        std::int64_t lastTicks; // -1: now
        seconds ago;
        std::int64_t expected;
        bool timer;
        seconds nextCharge; // from now, when the timer runs
    };
    // In the first case 130 s hold two whole intervals: 10 + 2 × 5 = 20, and the 10 s left over
    // count towards the next charge, due in 50 s. In the second, 600 s would add 50 to 90, but 100
    // is the limit. In the last, 100 + 50 stops at the saved 120, not at the row's 100.
    const Case cases[] = {
        {"130 s at an interval of 60: two charges, the next in 50 s", 10, 100, -1, seconds(130), 20, true, seconds(50)},
        {"the catch-up fills to the saved maximum at most", 90, 100, -1, seconds(600), 100, false, seconds(0)},
        {"an interval that never started loads full", 10, 100, 0, seconds(0), 100, false, seconds(0)},
        {"charge above the saved maximum is kept, without a catch-up", 140, 100, -1, seconds(6000), 140, false,
         seconds(0)},
        {"a clock set back an hour changes nothing and starts the interval now", 30, 100, -1, seconds(-3600), 30, true,
         seconds(60)},
        {"a saved maximum with a bonus bounds the catch-up", 100, 120, -1, seconds(600), 120, false, seconds(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseBoosts({BoostRow("60")});
        // The -1 marker is resolved here against the current clock, while a stored 0 goes in
        // unchanged because it means the interval never started.
        LoadRecord(c.charged, c.chargeMax, c.lastTicks < 0 ? TicksAgo(c.ago) : c.lastTicks);
        EXPECT_EQ(boost().ValueCharged, c.expected);
        EXPECT_EQ(boost().ChargeMax, 100); // the row's again; the special abilities add theirs later
        EXPECT_EQ(boost().IsTimerRunning(), c.timer);
        if (c.timer) {
            EXPECT_EQ(boost().RemainTime(), engine::TimeSpan::FromSeconds(static_cast<double>(c.nextCharge.count())));
        }
    }
}

TEST_F(BoostTest, TheBonusRewardScalesByRewardAndEfficiency)
{
    boost().IncreaseRewardScale(0.2f);
    // Seven units at 10 gold each, scaled by 1 + 0.2, give 84. The efficiency scale is untouched
    // here.
    const auto reward = boost().OnGetReward(7);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Key(), "gold");
    EXPECT_EQ(reward->Value, 84);
    EXPECT_TRUE(reward->IsBonus);
}

TEST_F(BoostTest, AnIntervalThatIsNotAboveZeroStartsNoTimer)
{
    for (const char* interval : {"0", "-5", "soon"}) {
        SCOPED_TRACE(interval);
        UseBoosts({BoostRow(interval)});
        boost().OnProcessBoost(-10);
        // Spending works without a timer, 50 - 10 = 40; only the refill is missing.
        EXPECT_EQ(boost().ValueCharged, 40);
        EXPECT_FALSE(boost().IsTimerRunning());
        LoadRecord(10, 100, TicksAgo(seconds(600)));
        // The 600 s since the last charge add nothing either, since the catch-up needs a usable
        // interval too.
        EXPECT_EQ(boost().ValueCharged, 10);
        EXPECT_FALSE(boost().IsTimerRunning());
    }
}

TEST_F(BoostTest, EveryChargeChangeIsSavedButALoadIsNot)
{
    // Half an interval has passed, so the load adds no charge and changes nothing that needs
    // saving. The other 30 s below complete the interval and bring 10 to 15.
    LoadRecord(10, 100, TicksAgo(seconds(30)));
    runner->Step();
    EXPECT_EQ(OnDisk("Boost"), "");
    Advance(seconds(30)); // the refill
    EXPECT_NE(OnDisk("Boost").find(R"("ValueCharged":15)"), std::string::npos) << OnDisk("Boost");
    boost().OnProcessBoost(-15);
    runner->Step();
    EXPECT_NE(OnDisk("Boost").find(R"("ValueCharged":0)"), std::string::npos) << OnDisk("Boost");
}

TEST_F(BoostTest, OnlyGoldPerKillRowsMakeBoosts)
{
    Vessa::RowBoost other = BoostRow("60");
    other.Key = "per_clear";
    other.Type = EBoostType::BONUS_PER_CLEAR;
    // The other row comes first and differs only in key and type, so it is the type that keeps it
    // from becoming a boost or a saved entry.
    UseBoosts({other, BoostRow("60")});
    EXPECT_EQ(system()[EBoostType::GOLD_PER_KILL].size(), 1u);
    EXPECT_TRUE(system()[EBoostType::BONUS_PER_CLEAR].empty());
    EXPECT_EQ(system().Save().BoostDatas.size(), 1u);
}

} // namespace
} // namespace korvane
