// The lobby canvas of a new player: the tabs at entry and as features open, paging by index and by
// swipe, the gold counter, the tab area under a full-screen popup, the back key and the account
// level's experience bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "game/online/platform/ads_controller.h"
#include "game/progression/features/feature_system.h"
#include "game/screens/lobby/ui_tab_home.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_text.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LobbyCanvasTest = LobbyFixture;

TEST_F(LobbyCanvasTest, AtEntryHomeIsSelectedEveryTabHasItsDataAndLockedTabsAreNoPages)
{
    EXPECT_EQ(Tabs().Selected(), "HOME");
    auto* home = Find<UiTabHome>("viewHOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Data().get(), &Player());
    // A new player has the dice and shop tabs; the abilities and challenges open later.
    EXPECT_THAT(PageKeys(), ElementsAre("DICE", "HOME", "SHOP"));
    EXPECT_FALSE(Tabs().GetTab("SPECIAL_ABILITY")->IsActive);
    EXPECT_FALSE(Tabs().GetTab("CHALLENGE")->IsActive);
    EXPECT_TRUE(Find<UiText>("lockCHALLENGE") != nullptr) << "the locked mark of a locked tab shows";
    EXPECT_EQ(Find<UiText>("lockDICE"), nullptr) << "an open tab shows no locked mark";
    // Only the selected page is drawn.
    EXPECT_TRUE(engine::GameObject::Find("viewHOME/viewRoot") != nullptr);
    EXPECT_EQ(engine::GameObject::Find("viewSHOP/viewRoot"), nullptr);
}

TEST_F(LobbyCanvasTest, AFeatureUnlockedWhileTheLobbyShowsOpensItsTabAsAPage)
{
    Player().FeatureSys()->Unlock(EFeature::CHALLENGE);
    Step();
    EXPECT_TRUE(Tabs().GetTab("CHALLENGE")->IsActive);
    EXPECT_THAT(PageKeys(), ElementsAre("DICE", "HOME", "CHALLENGE", "SHOP"));
    EXPECT_EQ(Find<UiText>("lockCHALLENGE"), nullptr);
}

TEST_F(LobbyCanvasTest, TabsPageByTheirIndexByATapAndByASwipeAndTheSelectionFollowsThePage)
{
    Tabs().Select("SHOP", true);
    EXPECT_EQ(Pager().CurContentIndex, 2);
    StepSeconds(0.5);
    EXPECT_TRUE(engine::GameObject::Find("viewSHOP/viewRoot") != nullptr);
    EXPECT_EQ(engine::GameObject::Find("viewHOME/viewRoot"), nullptr);

    ASSERT_TRUE(ui->Tap("tabDICE"));
    Step();
    EXPECT_EQ(Tabs().Selected(), "DICE");
    EXPECT_EQ(Pager().CurContentIndex, 0);

    // A swipe to the left goes on to the next page, whose tab becomes the selected one.
    Pager().OnSwipe({-600.0f, 0.0f});
    EXPECT_EQ(Tabs().Selected(), "HOME");
    Pager().OnSwipe({-600.0f, 0.0f});
    EXPECT_EQ(Tabs().Selected(), "SHOP");
    // At the last page a further swipe stays there.
    Pager().OnSwipe({-600.0f, 0.0f});
    EXPECT_EQ(Tabs().Selected(), "SHOP");
    // A tap on a locked tab selects nothing.
    ASSERT_TRUE(ui->Tap("tabCHALLENGE"));
    Step();
    EXPECT_EQ(Tabs().Selected(), "SHOP");
}

TEST_F(LobbyCanvasTest, TheGoldCounterOpensTheShopTabOrSaysItIsLocked)
{
    ASSERT_TRUE(ui->Tap("uiGold"));
    Step();
    EXPECT_EQ(Tabs().Selected(), "SHOP");

    Tabs().Select("HOME", true);
    Tabs().GetTab("SHOP")->SetActivate(false);
    ASSERT_TRUE(ui->Tap("uiDia"));
    Step();
    EXPECT_EQ(Tabs().Selected(), "HOME");
    EXPECT_THAT(ToastTexts(), Contains(LocalizeController::ToLocalize("toast_popup_lock")));
}

TEST_F(LobbyCanvasTest, AFullScreenPopupHidesTheTabAreaUntilTheLastPopupCloses)
{
    ASSERT_TRUE(ui->Tap("btnOption"));
    Step();
    EXPECT_TRUE(Canvas().PanelTabView->ActiveSelf()) << "the options are no full-screen popup";
    UiPopup::HidePopup(UiController::instance()->CachedPopup("UiPrefab/option_popup.prefab"));
    Step();

    ASSERT_TRUE(ui->Tap("btnChapter"));
    Step();
    EXPECT_FALSE(Canvas().PanelTabView->ActiveSelf());
    EXPECT_FALSE(Canvas().PanelTabBtn->ActiveSelf());
    ASSERT_TRUE(ui->Tap("btnBack"));
    Step();
    EXPECT_TRUE(Canvas().PanelTabView->ActiveSelf());
    EXPECT_TRUE(Canvas().PanelTabBtn->ActiveSelf());
}

TEST_F(LobbyCanvasTest, TheBackKeyAsksWhetherToQuitUnlessItClosesAPopup)
{
    ASSERT_TRUE(ui->Tap("btnChapter"));
    Step();
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    EXPECT_THAT(PopupKeys(), IsEmpty()) << "the press closed the chapter popup";
    EXPECT_EQ(engine::GameObject::Find("chapter_popup"), nullptr);

    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    EXPECT_THAT(PopupKeys(), ElementsAre(std::string(ui_address::kQuitPopup) + "|"));
}

TEST_F(LobbyCanvasTest, TheLevelBarJumpsAtEntryAndAGainShowsItselfAndTweensTheBar)
{
    UiText* gain = Canvas().TxtFxLevelExp.Get();
    engine::Slider* bar = Canvas().SliderLevel.Get();
    ASSERT_NE(gain, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(gain->Text(), "") << "the entry shows no gain";
    EXPECT_FLOAT_EQ(bar->Value(), Player().LevelExpNormalized());

    Player().AddLevelExp(20);
    EXPECT_EQ(gain->Text(), "+20");
    EXPECT_EQ(Canvas().TxtLevelExp->Text(), Player().LevelExpStr());
    StepSeconds(0.05);
    EXPECT_LT(bar->Value(), Player().LevelExpNormalized()) << "the bar tweens";
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->Value(), Player().LevelExpNormalized());
}

// The start-up's order: the canvas is bound before the ads start, the tutorial after they finished.
class LobbyStartOrderTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyManager::initializeTutorial = [this] {
            canvasBound = LobbyCanvas::instance() && LobbyCanvas::instance()->Player() != nullptr;
            adsReady = AdsController::HasInstance() && AdsController::instance()->IsInitialized();
            ++tutorialStarts;
        };
        LobbyFixture::SetUp();
    }
    void TearDown() override
    {
        LobbyManager::initializeTutorial = nullptr;
        LobbyFixture::TearDown();
    }

    bool canvasBound = false;
    bool adsReady = false;
    int tutorialStarts = 0;
};

TEST_F(LobbyStartOrderTest, TheTutorialStartsOnceAfterTheCanvasAndTheAds)
{
    EXPECT_EQ(tutorialStarts, 1);
    EXPECT_TRUE(canvasBound);
    EXPECT_TRUE(adsReady);
}

} // namespace
} // namespace korvane::testing
