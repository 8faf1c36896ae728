// Rewarded ads over the scripted ads service and consent form: the answers without an ad, the
// 5-second gate, every outcome of a shown ad answered once, the pause, consent and test units.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "game/online/platform/ads_controller.h"
#include "game/online/platform/cmp_manager.h"
#include "game/online/platform/rewarded_video_provider.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_toast.h"
#include "tests/game/online/platform/platform_fixture.h"

namespace korvane {
namespace {

using engine::EPlatformKind;
using engine::platform::EAdEvent;

// Drives the ads controller singleton frame by frame against scripted services and compares what
// the request callbacks received. A test hands over the settings built here, steps past the
// start-up gate where that matters, requests an ad and lets the scripted events play out. Answers
// are collected in a list, so comparing it with a one-element list checks the value and that
// nothing answered twice. Tables that run the controller reset the services and restart the run
// before they write a script, so that counters and earlier results do not leak from one case into
// the next.
std::shared_ptr<AdsSettings> Settings(bool freeLimited = false, bool testMode = false)
{
    auto settings = std::make_shared<AdsSettings>();
    AdsData entry;
    entry.m_type = ADS_TYPE::REWARDED_VIDEO;
    entry.IsDefault = true;
    entry.IsFreeLimited = freeLimited;
    entry.IsTestMode = testMode;
    entry.AOS_REWARD_ID = "android-unit";
    entry.iOS_REWARD_ID = "ios-unit";
    settings->UseAds = std::vector<AdsData>{entry};
    settings->AOS_TEST_REWARD_ID = "android-test-unit";
    settings->iOS_TEST_REWARD_ID = "ios-test-unit";
    return settings;
}

// A TCF bit string with the given bits (from 1) set, as long as the highest bit.
std::string Bits(std::vector<int> set, int length)
{
    // Bit n is character n - 1, so Bits({2, 4}, 5) gives "01010". Each bit must lie between 1 and
    // length, because the write below is not range-checked.
    std::string bits(static_cast<std::size_t>(length), '0');
    for (int bit : set)
        bits[static_cast<std::size_t>(bit - 1)] = '1';
    return bits;
}

class AdsControllerTest : public testing::PlatformFixture {
protected:
    // The block query and the consent strings belong to their classes and not to one test, so they
    // are cleared here before the base fixture takes down the rest.
    void TearDown() override
    {
        AdsController::SetBlockAdsQuery(nullptr);
        CmpManager::Reset();
        PlatformFixture::TearDown();
    }

    // Only hands the settings to the singleton. A test that needs the controller initialised
    // before its first request starts Initialize as a routine itself.
    AdsController* Controller(std::shared_ptr<AdsSettings> settings = Settings())
    {
        AdsController* ads = AdsController::instance();
        ads->SetSetting(std::move(settings));
        return ads;
    }

    // One request; its answers land in the returned list.
    std::shared_ptr<std::vector<bool>> Request()
    {
        // The callback shares ownership of the list, so a late answer still has a valid place to
        // land. Each call appends, which makes a double answer visible as a second element.
        auto answers = std::make_shared<std::vector<bool>>();
        AdsController::instance()->Show([answers](bool rewarded) { answers->push_back(rewarded); });
        return answers;
    }

    // Gives an empty list when there is no UI controller or no toast canvas. HasInstance is asked
    // first, so looking for toasts does not call instance() when there is none.
    static std::vector<std::string> Toasts()
    {
        std::vector<std::string> texts;
        if (UiController::HasInstance() && UiController::instance()->ToastCanvas())
            for (UiToastPopup* toast : UiController::instance()->ToastCanvas()->Toasts())
                texts.push_back(toast->Message());
        return texts;
    }

    // The extra 0.1 s puts the next request clearly beyond the gate instead of on its edge.
    void PastTheStartUpGate() { StepSeconds(AdsBase().WaitLoadTime + 0.1); }
};

// The start-up gate is not stepped past here, so the immediate true also shows that removed ads
// are decided ahead of the gate. The second look after two seconds would catch a late extra
// answer.
TEST_F(AdsControllerTest, RemovedAdsAnswerTrueAtOnceWithoutAnAdOrToast)
{
    AdsController::SetBlockAdsQuery([] { return true; });
    Controller();
    auto answers = Request();
    EXPECT_EQ(*answers, std::vector<bool>{true});
    StepSeconds(2.0);
    EXPECT_EQ(*answers, std::vector<bool>{true});
    EXPECT_EQ(Ads().shows, 0);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(AdsControllerTest, AFreeLimitedDefaultEntryAnswersTrueWithTheAdEventToast)
{
    AdsController* ads = Controller(Settings(true));
    // The free-limited flag is checked before any request, so initialisation is run by hand and
    // given three frames to finish.
    ads->StartRoutine(ads->Initialize());
    Step(3);
    ASSERT_TRUE(ads->IsInitialized());
    EXPECT_TRUE(ads->FreeLimited());
    auto answers = Request();
    EXPECT_EQ(*answers, std::vector<bool>{true});
    EXPECT_EQ(Toasts(), std::vector<std::string>{LocalizeController::ToLocalize("txt_ad_event")});
    EXPECT_EQ(Ads().shows, 0);
}

TEST_F(AdsControllerTest, ARequestWithinFiveSecondsOfStartUpAnswersFalse)
{
    Controller();
    auto early = Request();
    StepSeconds(1.0);
    EXPECT_EQ(*early, std::vector<bool>{false});
    EXPECT_EQ(AdsController::instance()->LastResult(), EAdsResult::FAIL_DELAY_TIME);
    EXPECT_EQ(Ads().shows, 0);

    // One second has already been stepped, so the run is now WaitLoadTime plus one second old and
    // the start-up gate no longer refuses.
    StepSeconds(AdsBase().WaitLoadTime);
    auto later = Request();
    StepSeconds(1.5);
    EXPECT_EQ(*later, std::vector<bool>{true});
    // A second show within 5 real seconds of the last one is refused too.
    auto again = Request();
    StepSeconds(0.5);
    EXPECT_EQ(*again, std::vector<bool>{false});
    EXPECT_EQ(Ads().shows, 1);
}

// Every request is answered exactly once, whatever the ad does.
TEST_F(AdsControllerTest, EveryOutcomeOfAnAdAnswersOnce)
{
    // The events play in order once the ad is shown. A load error or an ad that never gets ready
    // ends the request before that, hence 0 shows. A technical failure still answers true, while
    // an ad that ran without giving a reward answers false, so expected does not simply follow
    // result.
    struct Case {
        const char* name;
        std::vector<EAdEvent> events;
        bool loadError;
        bool canShow;
        bool expected;
        EAdsResult result;
        int shows;
    };
    const std::vector<Case> cases = {
        {"paid and rewarded",
         {EAdEvent::PAID, EAdEvent::REWARD, EAdEvent::CLOSED},
         false,
         true,
         true,
         EAdsResult::SUCCESS,
         1},
        {"rewarded without a paid event",
         {EAdEvent::REWARD, EAdEvent::CLOSED},
         false,
         true,
         true,
         EAdsResult::SUCCESS,
         1},
        {"no reward", {EAdEvent::NO_REWARD, EAdEvent::CLOSED}, false, true, false, EAdsResult::FAIL_AD_REWARD_NONE, 1},
        {"full-screen failure", {EAdEvent::FAILED}, false, true, true, EAdsResult::FAIL_AD_FULLSCREEN_CONTENT, 1},
        {"closed without any result", {EAdEvent::CLOSED}, false, true, false, EAdsResult::FAIL_AD_REWARD_NONE, 1},
        {"load error: no valid ad", {}, true, true, true, EAdsResult::FAIL_NONE_VALID_ADS, 0},
        {"never ready: no valid ad", {}, false, false, true, EAdsResult::FAIL_NONE_VALID_ADS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shows are compared with 0 or 1 in each case, which holds only if the counter starts
        // afresh. The script is written after the reset so that it applies to this case.
        engine::platform::PlatformServices::Reset();
        Restart();
        Ads().script.events = c.events;
        Ads().script.loadError = c.loadError;
        Ads().script.canShow = c.canShow;
        Controller();
        PastTheStartUpGate();
        auto answers = Request();
        // An ad that never gets ready is given up only after the ready wait, so the test steps
        // through that whole wait. The two extra seconds leave room for the shown ads to end and
        // for a wrong second answer to arrive.
        StepSeconds(RewardedVideoProvider::kReadyWaitSeconds + 2.0);
        EXPECT_EQ(*answers, std::vector<bool>{c.expected});
        EXPECT_EQ(AdsController::instance()->LastResult(), c.result);
        EXPECT_EQ(Ads().shows, c.shows);
    }
}

// While the ad keeps the application paused the answer waits; after the pause the latest result
// of the request decides.
TEST_F(AdsControllerTest, APauseHoldsTheAnswerAndTheLatestResultDecides)
{
    struct Case {
        const char* name;
        bool pause;
        bool expected;
    };
    const Case cases[] = {{"without a pause the first result answers", false, false},
                          {"during a pause the last result answers", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::platform::PlatformServices::Reset();
        Restart();
        // The two results pull in opposite directions: NO_REWARD means false and FAILED means
        // true. The answer therefore tells which one was used: false for the first, true for the
        // last.
        Ads().script.events = {EAdEvent::NO_REWARD, EAdEvent::FAILED};
        Ads().script.pauseDuringAd = c.pause;
        Controller();
        PastTheStartUpGate();
        auto answers = Request();
        Step(5);
        EXPECT_EQ(engine::Application::IsPaused(), c.pause);
        // The ad is still running at this point in both cases, so neither may have answered yet.
        // The pause case must also have ended its pause by the check one second later.
        StepSeconds(0.9);
        EXPECT_TRUE(answers->empty());
        StepSeconds(1.0);
        EXPECT_FALSE(engine::Application::IsPaused());
        EXPECT_EQ(*answers, std::vector<bool>{c.expected});
    }
}

TEST_F(AdsControllerTest, AResultOfAnEarlierRequestNeverAnswersTheNextOne)
{
    Controller();
    PastTheStartUpGate();
    auto first = Request();
    StepSeconds(1.5);
    ASSERT_EQ(*first, std::vector<bool>{true});

    // A second show is refused within 5 seconds of the last one, so without this wait the request
    // would answer false for the wrong reason.
    StepSeconds(5.0);
    Ads().script.events = {EAdEvent::NO_REWARD, EAdEvent::CLOSED};
    // A three-second ad is still open when the pause below is switched on and off, half a second
    // after the request.
    Ads().script.showSeconds = 3.0;
    auto second = Request();
    StepSeconds(0.5);
    // The end of a pause is a moment when a held result is handed out. Here the second ad has none
    // yet, so a SUCCESS left from the first request would show up as a wrong answer.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Step();
    EXPECT_TRUE(second->empty()); // the first ad's SUCCESS is not handed on
    StepSeconds(3.0);
    EXPECT_EQ(*second, std::vector<bool>{false});
    EXPECT_EQ(*first, std::vector<bool>{true});
}

TEST_F(AdsControllerTest, WithoutPurposeNineForVendor755UnderGdprTheRunIsAdFreeAndRewarded)
{
    // Both cases answer true to the player, so adShown is what separates an ad-free run from one
    // with ads.
    struct Case {
        const char* name;
        std::vector<int> purposes;
        bool adShown;
    };
    const Case cases[] = {{"purpose 9 missing", {1, 2, 3, 4, 5, 6, 7, 8, 10}, false},
                          {"every purpose given", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The consent strings are kept in the preference store, as the last check of the loop
        // shows, so they must be cleared or one case would start with the strings of another.
        engine::Prefs::Reset();
        engine::platform::PlatformServices::Reset();
        Restart();
        SetPlatform(EPlatformKind::ANDROID);
        engine::platform::TcfValues tcf;
        tcf.gdprApplies = 1;
        // Without purpose 9 the string is "1111111101": the ninth character is 0 and the tenth is
        // 1.
        tcf.PurposeConsents = Bits(c.purposes, 10);
        tcf.VendorConsents = Bits({755}, 800);
        Ads().script.tcf = tcf;
        Controller();
        PastTheStartUpGate();
        auto first = Request();
        StepSeconds(1.5);
        // Lets the 5 seconds between two shows run out, so that the second request is decided by
        // consent and not by the delay.
        StepSeconds(5.0);
        auto second = Request();
        StepSeconds(1.5);
        EXPECT_EQ(*first, std::vector<bool>{true});
        EXPECT_EQ(*second, std::vector<bool>{true});
        EXPECT_EQ(Ads().shows, c.adShown ? 2 : 0);
        EXPECT_EQ(Ads().consentForms, 1); // once per run
        EXPECT_EQ(engine::Prefs::GetString("IABTCF_PurposeConsents"), tcf.PurposeConsents);
    }
}

TEST_F(AdsControllerTest, ConsentRuleOfTheTcfStrings)
{
    // Each of the purposes 2, 7, 9 and 10 needs its consent bit together with the vendor's
    // consent, or its interest bit together with the vendor's interest. In the mixed case consents
    // are "0100000010" and interests "0000001001", which cover all four between them. With {2, 7}
    // and {10} purpose 9 is in neither, so the ad is refused.
    struct Case {
        const char* name;
        bool vendorConsent;
        bool vendorInterest;
        std::vector<int> consents;
        std::vector<int> interests;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"consent for every purpose", true, false, {2, 7, 9, 10}, {}, true},
        {"legitimate interest for every purpose", false, true, {}, {2, 7, 9, 10}, true},
        {"mixed per purpose", true, true, {2, 9}, {7, 10}, true},
        {"purpose consents without the vendor's", false, false, {2, 7, 9, 10}, {}, false},
        {"one purpose missing", true, true, {2, 7}, {10}, false},
        {"interest bits without the vendor's interest", true, false, {2, 7, 9}, {10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CmpManager::vendorConsent = c.vendorConsent ? Bits({755}, 755) : "";
        // A missing interest is a full-length string whose bit 755 is 0, so the bit itself is
        // tested and not only the length. When set, it is the last character, the edge of the
        // range.
        CmpManager::vendorLi = c.vendorInterest ? Bits({755}, 755) : Bits({}, 755);
        CmpManager::purposeConsent = Bits(c.consents, 10);
        CmpManager::purposeLi = Bits(c.interests, 10);
        EXPECT_EQ(CmpManager::CanAdShow(), c.allowed);
    }
    EXPECT_TRUE(CmpManager::HasBit("01", 2));
    EXPECT_FALSE(CmpManager::HasBit("1", 2)); // shorter than the bit
    // Bits start at 1, so bit 0 does not exist and must give false instead of reading before the
    // string.
    EXPECT_FALSE(CmpManager::HasBit("1", 0));
}

TEST_F(AdsControllerTest, TestModeAsksForThePlatformsTestUnit)
{
    struct Case {
        EPlatformKind platform;
        bool testMode;
        const char* unit;
    };
    // Desktop has no unit of its own in these settings and is expected to use the Android one.
    const Case cases[] = {{EPlatformKind::ANDROID, true, "android-test-unit"},
                          {EPlatformKind::IOS, true, "ios-test-unit"},
                          {EPlatformKind::DESKTOP, true, "android-test-unit"},
                          {EPlatformKind::ANDROID, false, "android-unit"},
                          {EPlatformKind::IOS, false, "ios-unit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        engine::platform::PlatformServices::Reset();
        Restart();
        SetPlatform(c.platform);
        AdsController* ads = Controller(Settings(false, c.testMode));
        // No request is made here. Initialisation alone must already load a unit, within three
        // frames.
        ads->StartRoutine(ads->Initialize());
        Step(3);
        ASSERT_FALSE(Ads().loadedUnits.empty());
        EXPECT_EQ(Ads().loadedUnits.front(), c.unit);
    }
}

TEST_F(AdsControllerTest, TheShippedSettingsMakeOneRewardedVideoProvider)
{
    const auto settings = engine::AssetStore::Main().Load<AdsSettings>(AdsSettings::kAddress);
    // These are ASSERTs because the lines after them dereference the settings and take the first
    // entry.
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->UseAds.has_value());
    ASSERT_EQ(settings->UseAds->size(), 1u);
    EXPECT_TRUE(settings->UseAds->front().IsDefault);
    EXPECT_EQ(settings->CmpVendorId, 755);
    EXPECT_EQ(settings->CmpPurposes, (std::vector<int>{2, 7, 9, 10}));

    // The settings are not handed over through Controller() here, so initialisation has to find
    // them by itself.
    AdsController* ads = AdsController::instance();
    ads->StartRoutine(ads->Initialize());
    Step(3);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->DefaultType(), ADS_TYPE::REWARDED_VIDEO);
    EXPECT_NE(ads->Provider(ADS_TYPE::REWARDED_VIDEO), nullptr);
    EXPECT_FALSE(ads->FreeLimited());
}

TEST_F(AdsControllerTest, NoSettingsListAnswersFalseAndLeavesTheControllerUninitialised)
{
    auto settings = std::make_shared<AdsSettings>();
    // The list is present but empty, which differs from a UseAds without a value. The gate is
    // passed first so that the false comes from the missing entry and not from the delay.
    settings->UseAds = std::vector<AdsData>{};
    Controller(settings);
    PastTheStartUpGate();
    auto answers = Request();
    Step(2);
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_FALSE(AdsController::instance()->IsInitialized());
}

} // namespace
} // namespace korvane
