// The ad-free period: added days from now or from the end of a running period, the expiry at the
// clock's next timer pass, and the stored end.
#include "game/progression/ads/ads_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "game/core/time/timer.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono;

// Follows the end of the ad-free period from purchase to expiry on a clock the tests move by hand.
// AddExpirationPeriod sets the end, a timer counts down to it, and the pass that finds it reached
// drops the timer and saves 0. Start replaces the system with one loaded from stored text, which
// stands for a restart.
class AdsSystemTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        StartClock();
        Start("");
    }
    void TearDown() override
    {
        ads.reset();
        ProgressionFixture::TearDown();
    }
    void Start(const std::string& stored)
    {
        // Without this reset the assignment would build the new system first and destroy the old
        // one after it. Resetting first keeps the two from overlapping around the static BlockAds.
        ads.reset();
        ads = std::make_unique<AdsSystem>();
        std::string error;
        ASSERT_TRUE(ads->LoadJson(stored, &error)) << error;
    }
    // The exact text SaveJson gives, so it serves both as input to a load and as the expected file
    // content.
    static std::string Stored(std::int64_t ticks) { return R"({"BlockPeriodTicks":)" + std::to_string(ticks) + "}"; }
    engine::DateTime Now() const { return TimeManager::Now(); }

    std::unique_ptr<AdsSystem> ads;
};

TEST_F(AdsSystemTest, DaysAddToTheEndOfARunningPeriodOrStartNow)
{
    EXPECT_FALSE(AdsSystem::BlockAds());
    EXPECT_EQ(ads->Timer(), nullptr) << "the remove-ads popup gets no timer";
    ads->AddExpirationPeriod(engine::TimeSpan::FromDays(30));
    EXPECT_TRUE(AdsSystem::BlockAds());
    EXPECT_EQ(ads->ExpirationPeriodTicks(), (Now() + engine::TimeSpan::FromDays(30)).Ticks());
    ASSERT_NE(ads->Timer(), nullptr);
    EXPECT_EQ(ads->Timer()->RemainTime(), engine::TimeSpan::FromDays(30));

    Advance(hours(24 * 20)); // 10 days left
    // The running period is extended: 30 - 20 = 10 days are left, and 10 + 30 = 40.
    ads->AddExpirationPeriod(engine::TimeSpan::FromDays(30));
    EXPECT_EQ(ads->Timer()->RemainTime(), engine::TimeSpan::FromDays(40));
    runner->Step();
    EXPECT_EQ(OnDisk("Ads"), Stored(ads->ExpirationPeriodTicks()));
}

TEST_F(AdsSystemTest, AfterExpiryANewPeriodCountsFromThePurchase)
{
    ads->AddExpirationPeriod(engine::TimeSpan::FromDays(1));
    // Moving exactly to the end is enough to expire the period; no further second is needed.
    Advance(hours(24));
    EXPECT_FALSE(AdsSystem::BlockAds());
    EXPECT_EQ(ads->Timer(), nullptr);
    EXPECT_EQ(OnDisk("Ads"), Stored(0));
    Advance(hours(5));
    ads->AddExpirationPeriod(engine::TimeSpan::FromDays(2));
    // Five hours passed after the expiry. Counting from the old end would give a period five hours
    // too short.
    EXPECT_EQ(ads->ExpirationPeriodTicks(), (Now() + engine::TimeSpan::FromDays(2)).Ticks());
}

TEST_F(AdsSystemTest, AStoredEndIsTakenAndOneThatPassedEndsAtTheNextPass)
{
    struct Case {
        const char* name;
        std::int64_t stored;
        // Loading takes a positive end as it stands without comparing it to the clock, so one that
        // has passed still blocks ads until the next timer pass.
        bool blockedAtLoad;
        bool blockedAfterPass;
    };
    const std::int64_t later = (Now() + engine::TimeSpan::FromDays(3)).Ticks();
    const std::int64_t past = (Now() - engine::TimeSpan::FromDays(3)).Ticks();
    const Case cases[] = {
        {"an end still ahead", later, true, true},
        {"an end that passed while closed", past, true, false},
        {"no period", 0, false, false},
        {"a negative end reads as none", -5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Seed({});
        Start(Stored(c.stored));
        EXPECT_EQ(AdsSystem::BlockAds(), c.blockedAtLoad);
        runner->Step();
        EXPECT_EQ(AdsSystem::BlockAds(), c.blockedAfterPass);
        // An end still ahead is saved unchanged, while a passed or negative one is saved as 0.
        EXPECT_EQ(ads->SaveJson(), Stored(c.blockedAfterPass ? c.stored : 0));
        if (!c.blockedAfterPass) {
            EXPECT_EQ(OnDisk("Ads"), Stored(0)) << "the expiry saves 0";
        }
    }
    // A period bought after a negative stored end starts now, not in the past.
    Start(Stored(-5));
    ads->AddExpirationPeriod(engine::TimeSpan::FromDays(30));
    EXPECT_EQ(ads->Timer()->RemainTime(), engine::TimeSpan::FromDays(30));
}

} // namespace
} // namespace korvane
