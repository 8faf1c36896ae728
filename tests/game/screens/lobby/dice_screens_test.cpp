// The dice screens over small dice tables of their own: the DICE tab's rows, the detail popup's
// level and kind browsing and its rank-up button, and the rank-up result popup's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_rank_up_result.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

// Opens the dice list, the detail popup and the rank-up result over eight royal kinds and one
// normal kind. A test first makes the kinds with Kinds, then hands them to Tab or Detail, and
// clicks through the handlers or the buttons' own signals. The screens keep plain pointers to the
// kinds, and the kinds to their dice, so the fixture owns both and takes everything down from the
// screens inwards. Rows, levels and button states are read back from the screen objects, without
// looking at pixels.
class DiceScreensTest : public testing::DiceTablesFixture {
protected:
    // Goes into every dice row and is also the number of levels the popup lists, so the
    // wrap-around checks depend on it.
    static constexpr int kLevelMax = 5;

    void SetUp() override
    {
        // The base goes first, because the dice rows loaded at the end replace the ones it sets
        // up.
        DiceTablesFixture::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>();
        // The asset store is shared by all tests of the process, so the static initializer
        // registers the templates on the first SetUp only.
        static const bool registered = [] {
            RegisterDiceScreenTemplates(engine::AssetStore::Main());
            return true;
        }();
        (void)registered;
        std::vector<Vessa::RowDice> rows;
        for (int i = 0; i < 8; ++i)
            rows.push_back(testing::MakeDiceRow("royal_" + std::to_string(i), EDiceType::ROYAL, kLevelMax));
        // A single normal kind lets the normal view show both ends: nothing owned, or nothing left
        // to own.
        rows.push_back(testing::MakeDiceRow("normal_0", EDiceType::NORMAL, kLevelMax));
        ASSERT_TRUE(Vessa::Tables::Dice().Load(std::move(rows)).ok);
    }
    void TearDown() override
    {
        // The order matters. The screens point to the kinds and the kinds to the dice, so each
        // goes before what it points to, and the tables go last.
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        kinds.reset();
        dice.clear();
        runner.reset();
        DiceTablesFixture::TearDown();
    }

    // The kinds with one dice of each given key at that level, and these ranks in that order.
    DiceInfoSystem& Kinds(const std::vector<std::string>& owned, const std::vector<int>& ranks = {}, int level = 3)
    {
        std::vector<DiceClass*> list;
        for (const std::string& key : owned) {
            // The last argument is the number of dice made so far, so it keeps rising over several
            // calls in one test and no two dice get the same one.
            dice.push_back(std::make_unique<DiceClass>(key, level, 0, static_cast<int>(dice.size())));
            dice.back()->Initialize();
            list.push_back(dice.back().get());
        }
        // Replaces the system of an earlier call, so references and kinds taken from that one are
        // dead from here on.
        kinds = std::make_unique<DiceInfoSystem>(list);
        // Ranks pair with owned keys by position. A shorter list leaves the remaining kinds at the
        // rank they were made with, and surplus ranks are ignored.
        for (std::size_t i = 0; i < ranks.size() && i < owned.size(); ++i) {
            DiceInfo* kind = kinds->Item(owned[i]);
            // Sets the rank through the saved record, which needs neither experience nor currency
            // and skips the rank-up itself.
            DiceInfoData record = kind->Save();
            record.Rank = ranks[i];
            kind->Load(record);
        }
        return *kinds;
    }

    template <class T> T* Build(const ui::Node& node)
    {
        engine::GameObject* root = ui::Build(node);
        if (!root)
            return nullptr;
        // Kept before the component is looked up, so TearDown destroys the object even when the
        // component is missing and null is returned.
        roots.push_back(root);
        root->SetActive(true);
        return root->GetComponentInChildren<T>(true);
    }
    template <class T> T* Instantiate(std::string_view address)
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(address);
        if (!root)
            return nullptr;
        roots.push_back(root);
        root->SetActive(true);
        // Looks on the root itself, while Build also searches the objects below it.
        return root->GetComponent<T>();
    }

    UiTabViewDice* Tab(DiceInfoSystem& system)
    {
        UiTabViewDice* tab = Build<UiTabViewDice>(DiceTabPage("viewDICE"));
        if (tab) {
            // Initialize comes before the first RefreshUi, as the tab has to be set up before it
            // gets kinds to draw.
            tab->Initialize();
            tab->RefreshUi(&system);
        }
        return tab;
    }

    UiDiceDetailPopup* Detail(DiceInfo* shown, std::vector<DiceInfo*> list)
    {
        auto* popup = Instantiate<UiDiceDetailPopup>(dice_address::kDetailPopup);
        if (!popup)
            return nullptr;
        // The list is what the left and right buttons step through, so the shown kind should be
        // one of its entries.
        auto data = std::make_shared<DiceDetailInfoData>();
        data->Info = shown;
        data->InfoList = std::move(list);
        popup->ShowWithData(ViewData(data), false);
        return popup;
    }

    static UiTabDiceTabViewInfo* InfoTab(UiDiceDetailPopup& popup)
    {
        // Null when the popup has no tab group, the group has no such tab, or the tab's page is of
        // another type; callers assert on it.
        UiTab* tab = popup.TabGroup ? popup.TabGroup->GetTab("DICE_INFO") : nullptr;
        return tab ? dynamic_cast<UiTabDiceTabViewInfo*>(tab->view.Get()) : nullptr;
    }

    static std::vector<std::size_t> RowSizes(const UiTabViewDice& tab)
    {
        std::vector<std::size_t> sizes;
        // The separator row has no kinds and counts as 0, so its place can be read from the sizes.
        for (const auto& row : tab.Rows())
            sizes.push_back(row.Infos ? row.Infos->size() : 0u);
        return sizes;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::unique_ptr<DiceClass>> dice;
    std::unique_ptr<DiceInfoSystem> kinds;
    std::vector<engine::GameObject*> roots;
};

TEST_F(DiceScreensTest, SevenOwnedKindsMakeRowsOfThreeThreeAndOneBeforeTheSeparatorAndTheKindsToOwn)
{
    DiceInfoSystem& system =
        Kinds({"royal_0", "royal_1", "royal_2", "royal_3", "royal_4", "royal_5", "royal_6", "normal_0"});
    UiTabViewDice* tab = Tab(system);
    ASSERT_NE(tab, nullptr);
    // The royal view leaves normal_0 out. Its seven owned kinds fill rows of 3, 3 and 1, the
    // separator takes row 3, and royal_7 follows in a row of its own. The row holding one kind is
    // not filled up with kinds to own.
    EXPECT_EQ(RowSizes(*tab), (std::vector<std::size_t>{3, 3, 1, 0, 1}));
    EXPECT_EQ(tab->SeperatorIndex(), 3);
    ASSERT_EQ(tab->ActiveList().size(), 8u);
    EXPECT_EQ(tab->ActiveList().back()->DiceKey(), "royal_7") << "the kind not owned comes last";
    engine::ListView* list = tab->Scroller.Get();
    ASSERT_NE(list, nullptr);
    // The separator has a height of its own, so the list has to ask for the size row by row.
    EXPECT_FLOAT_EQ(tab->GetCellViewSize(*list, 3), tab->seperatorSize);
    EXPECT_FLOAT_EQ(tab->GetCellViewSize(*list, 0), tab->cellViewSize);
}

TEST_F(DiceScreensTest, TheSeparatorStandsFirstWithNothingOwnedAndIsAbsentWithNothingLeftToOwn)
{
    UiTabViewDice* tab = Tab(Kinds({"royal_0"}));
    ASSERT_NE(tab, nullptr);
    // The tab opens on the royal view, so the normal one has to be chosen first.
    tab->OnListTypeChanged(ETabDiceState::NORMAL_VIEW);
    EXPECT_EQ(tab->SeperatorIndex(), 0) << "no normal kind is owned";
    EXPECT_EQ(RowSizes(*tab), (std::vector<std::size_t>{0, 1}));

    UiTabViewDice* normal = Tab(Kinds({"normal_0"}));
    normal->OnListTypeChanged(ETabDiceState::NORMAL_VIEW);
    // With nothing left to own there is no separator row at all, and -1 stands for that.
    EXPECT_EQ(normal->SeperatorIndex(), -1) << "the one normal kind is owned";
    EXPECT_EQ(RowSizes(*normal), (std::vector<std::size_t>{1}));
}

TEST_F(DiceScreensTest, TheButtonOfTheShownViewRebuildsNothingAndTheOtherChangesTheView)
{
    UiTabViewDice* tab = Tab(Kinds({"royal_0"}));
    ASSERT_NE(tab, nullptr);
    // Taken after Tab has drawn the list, so only rebuilds caused by the clicks are counted.
    const int built = tab->RebuildCount();
    // Emitting the button's signal also covers the connection between button and tab, which a
    // direct call to OnListTypeChanged would not.
    tab->SortBtnRoyal->onClick.Emit(tab->SortBtnRoyal.Get());
    EXPECT_EQ(tab->RebuildCount(), built);
    tab->SortBtnNormal->onClick.Emit(tab->SortBtnNormal.Get());
    EXPECT_EQ(tab->RebuildCount(), built + 1);
    EXPECT_EQ(tab->DiceTypeState, ETabDiceState::NORMAL_VIEW);
    EXPECT_TRUE(tab->SortBtnNormal->isActivate);
    EXPECT_FALSE(tab->SortBtnRoyal->isActivate);
}

TEST_F(DiceScreensTest, OwnedKindsListByDescendingRankKeepingTheirOrderAndTheDetailPopupStepsThatWay)
{
    // A, B and C of ranks 2, 5 and 2 list as B, A, C.
    UiTabViewDice* tab = Tab(Kinds({"royal_0", "royal_1", "royal_2"}, {2, 5, 2}));
    ASSERT_NE(tab, nullptr);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < 3; ++i)
        order.push_back(tab->ActiveList()[i]->DiceKey());
    // royal_0 and royal_2 share rank 2 and keep the order they had, so the sort has to be a stable
    // one.
    EXPECT_EQ(order, (std::vector<std::string>{"royal_1", "royal_0", "royal_2"}));

    // The popup gets the tab's own list, so its steps follow the order on the screen and not the
    // order of the tables.
    UiDiceDetailPopup* popup = Detail(tab->ActiveList()[0], tab->ActiveList());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> stepped{popup->Shown()->DiceKey()};
    for (int i = 0; i < 2; ++i) {
        popup->OnClickRight();
        stepped.push_back(popup->Shown()->DiceKey());
    }
    EXPECT_EQ(stepped, (std::vector<std::string>{"royal_1", "royal_0", "royal_2"}));
    popup->OnClickLeft();
    popup->OnClickLeft();
    ASSERT_EQ(popup->Shown()->DiceKey(), "royal_1");
    popup->OnClickLeft();
    // The list also holds the kinds not owned, so its last entry is one of those and not royal_2.
    EXPECT_EQ(popup->Shown(), tab->ActiveList().back()) << "previous on the first kind of the list shows the last";
    popup->OnClickRight();
    EXPECT_EQ(popup->Shown()->DiceKey(), "royal_1") << "next on the last shows the first";
}

TEST_F(DiceScreensTest, TheLevelsWrapAtLevelMaxAndALevelWithoutDiceShowsADimmedDiceMadeAtIt)
{
    DiceInfoSystem& system = Kinds({"royal_0"}, {}, 3);
    DiceInfo* kind = system.Item("royal_0");
    UiDiceDetailPopup* popup = Detail(kind, {kind});
    ASSERT_NE(popup, nullptr);
    // LevelSelected is an index from 0: level 3 is index 2, and level 5, the highest, is index 4.
    EXPECT_EQ(popup->LevelSelected(), 2) << "opens on the leader's level 3";
    ASSERT_EQ(popup->Levels().size(), static_cast<std::size_t>(kLevelMax));
    EXPECT_TRUE(popup->Levels()[2]->Selected());
    EXPECT_EQ(popup->Levels()[2]->Dices.size(), 1u);
    popup->NextLevel();
    popup->NextLevel();
    EXPECT_EQ(popup->LevelSelected(), 4);
    popup->NextLevel();
    EXPECT_EQ(popup->LevelSelected(), 0) << "next from level 5 of 5 shows level 1";
    popup->PrevLevel();
    EXPECT_EQ(popup->LevelSelected(), 4) << "previous from level 1 shows level 5";
    // No dice of level 5 is owned, so the list of dice is empty. The entry still has a leader,
    // made at that level, so that the picture and the tabs have something to show.
    const StackDiceToLevelData& empty = *popup->Levels()[4];
    EXPECT_TRUE(empty.Dices.empty());
    ASSERT_NE(empty.Leader, nullptr);
    EXPECT_EQ(empty.Leader->Level(), 5);
    EXPECT_EQ(kind->CurInfoDice(), empty.Leader) << "the tabs read the level shown";
    ASSERT_NE(popup->DiceActor.Get(), nullptr);
    EXPECT_TRUE(popup->DiceActor->Dimmed());
    EXPECT_EQ(popup->DiceActor->ShownLevel(), 5);
}

TEST_F(DiceScreensTest, TheDetailPopupShowsTheKindsFullPictureAndItsIconWhenItHasNone)
{
    std::vector<Vessa::RowDice> rows;
    rows.push_back(testing::MakeDiceRow("royal_0", EDiceType::ROYAL, kLevelMax));
    rows.back().IconAddr = "Atlas/dice.spriteatlas[dice_aurel]";
    // Only royal_0 gets a full picture; royal_1 keeps an empty list, which is the case that falls
    // back to the icon.
    rows.back().ImageAddr = {"Atlas/dice_art.spriteatlas[dice_aurel_full]"};
    rows.push_back(testing::MakeDiceRow("royal_1", EDiceType::ROYAL, kLevelMax));
    rows.back().IconAddr = "Atlas/dice.spriteatlas[dice_veyra]";
    ASSERT_TRUE(Vessa::Tables::Dice().Load(std::move(rows)).ok);
    DiceInfoSystem& system = Kinds({"royal_0", "royal_1"});
    UiDiceDetailPopup* popup = Detail(system.Item("royal_0"), {system.Item("royal_0"), system.Item("royal_1")});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->DiceActor.Get(), nullptr);
    // The same icon object serves every kind the popup shows, so the pointer stays good after a
    // step to the next kind.
    UiIconDice* icon = popup->DiceActor->iconDice.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->imgBody.Get(), nullptr);
    EXPECT_EQ(icon->imgBody->Sprite(), "Atlas/dice_art.spriteatlas[dice_aurel_full]");
    popup->OnClickRight();
    EXPECT_EQ(icon->imgBody->Sprite(), "Atlas/dice.spriteatlas[dice_veyra]")
        << "a kind without a picture shows its icon";

    // A holder that does not ask for the full picture (the list's, the level rows') shows the icon.
    UiDiceActor* small = Build<UiDiceActor>(ui::Rect("holder", {}).Controller<UiDiceActor>());
    ASSERT_NE(small, nullptr);
    // Borrows the popup's icon, which last showed royal_1. The drawing below must therefore change
    // the sprite, and it picks the icon although royal_0 has a full picture.
    small->iconDice = icon;
    small->RefreshUi(system.Item("royal_0")->CurInfoDice(), false, engine::ESpriteMaskInteraction::NONE, nullptr);
    EXPECT_EQ(icon->imgBody->Sprite(), "Atlas/dice.spriteatlas[dice_aurel]");
}

TEST_F(DiceScreensTest, TheRankUpButtonFollowsCanRankUpWithTheRowsOwnCurrency)
{
    // The rank row charges "dia": plenty of gold does not make the button answer.
    std::vector<Vessa::RowDiceRank> ranks;
    for (const char* prefix : {"roy_", "nor_"})
        for (int rank = 1; rank <= 5; ++rank) {
            Vessa::RowDiceRank row = testing::MakeRankRow(prefix, rank, 5);
            row.CurrencyType = "dia";
            ranks.push_back(row);
        }
    ASSERT_TRUE(Vessa::Tables::DiceRank().Load(std::move(ranks)).ok);
    DiceInfoSystem& system = Kinds({"royal_0"});
    DiceInfo* kind = system.Item("royal_0");
    // Fills the gauge far enough for a rank-up, so the currency alone decides between the cases.
    kind->AddExp(2);
    GiveStock("gold", 1'000'000);
    GiveStock("dia", 50);

    // The price is 100: 50 dia is too little and 100 is just enough. The label stays
    // "not_enough_currency" even when the button is active, so it may be shown only while the
    // button is off.
    const struct {
        std::int64_t dia;
        bool activated;
        const char* label;
    } cases[] = {{50, false, "not_enough_currency"}, {100, true, "not_enough_currency"}};
    for (const auto& c : cases) {
        GiveStock("dia", c.dia);
        const RankUpButtonState state = RankUpState(*kind);
        EXPECT_EQ(state.Activated, c.activated) << c.dia;
        // Ties the button to the rule the rank-up itself uses, so the two cannot drift apart.
        EXPECT_EQ(state.Activated, kind->CanRankUp()) << c.dia;
        EXPECT_EQ(state.LabelKey, c.label) << c.dia;
        EXPECT_EQ(state.CostKey, "dia");
        EXPECT_EQ(state.Cost, 100);
    }
    // Opened after the loop, so the popup is drawn with the last case's 100 dia in stock.
    UiDiceDetailPopup* popup = Detail(kind, {kind});
    ASSERT_NE(popup, nullptr);
    UiTabDiceTabViewInfo* info = InfoTab(*popup);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->BtnRankUp->isActivate);
    ASSERT_NE(info->UiCost.Get(), nullptr);
    EXPECT_EQ(info->UiCost->Cost(), 100);
}

TEST_F(DiceScreensTest, AKindNotOwnedSaysSoWithAnInactiveButtonAndTheTopRankCostsZero)
{
    // royal_0 is put at rank 5, the top one, while royal_1 has no dice and so counts as not owned.
    DiceInfoSystem& system = Kinds({"royal_0"}, {5});
    DiceInfo* notOwned = system.Item("royal_1");
    UiDiceDetailPopup* popup = Detail(notOwned, {notOwned});
    ASSERT_NE(popup, nullptr);
    UiTabDiceTabViewInfo* info = InfoTab(*popup);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->BtnRankUp->isActivate);
    EXPECT_EQ(info->BtnLocalize->Key, "dice_none_get");

    DiceInfo* top = system.Item("royal_0");
    // The top rank has no next step to price, so the cost is 0 and the label tells the reason.
    const RankUpButtonState state = RankUpState(*top);
    EXPECT_FALSE(state.Activated);
    EXPECT_EQ(state.LabelKey, "max_rank");
    EXPECT_EQ(state.Cost, 0);
}

TEST_F(DiceScreensTest, SteppingThroughTheKindsKeepsOneListenerSoOneClickRanksUpOnce)
{
    DiceInfoSystem& system = Kinds({"royal_0", "royal_1"});
    DiceInfo* first = system.Item("royal_0");
    DiceInfo* second = system.Item("royal_1");
    first->AddExp(100);
    GiveStock("gold", 1'000'000);
    UiDiceDetailPopup* popup = Detail(first, {first, second});
    ASSERT_NE(popup, nullptr);
    // Six steps through a list of two end on the first kind again, after each kind has been shown
    // several times.
    for (int i = 0; i < 6; ++i)
        popup->OnClickRight();
    ASSERT_EQ(popup->Shown(), first);
    UiTabDiceTabViewInfo* info = InfoTab(*popup);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Shown(), first);
    // Goes through the signal on purpose, since a direct call to the handler would not show how
    // many listeners are connected.
    info->BtnRankUp->onClick.Emit(info->BtnRankUp.Get());
    // The gauge holds enough for several ranks: a handler added at each step would rank up again.
    EXPECT_EQ(first->Rank(), 2) << "one click, one rank";
    // The rank-up redraws the popup, and the level entries must not pile up.
    EXPECT_EQ(popup->Levels().size(), static_cast<std::size_t>(kLevelMax));
}

TEST_F(DiceScreensTest, TheResultPopupsButtonsAnswerOnlyAfterItsFirstSecondAndTheTopRankHidesRankUp)
{
    DiceInfoSystem& system = Kinds({"royal_0"}, {4});
    DiceInfo* kind = system.Item("royal_0");
    kind->AddExp(100);
    GiveStock("gold", 1'000'000);
    // The data takes the old stats when it is made and the new ones in UpdateCurrent, so the
    // rank-up has to come between the two. In any other order prev and curr would be equal.
    auto data = std::make_shared<RankUpResultData>(*kind);
    ASSERT_EQ(kind->RankUp(true), EResult::SUCCESS);
    data->UpdateCurrent(*kind);
    ASSERT_EQ(data->Changes.size(), 3u);
    EXPECT_EQ(data->Changes[0].first, EStat::HP);
    EXPECT_EQ(data->Changes[1].first, EStat::POWER);
    EXPECT_EQ(data->Changes[2].first, EStat::ARMOR);
    EXPECT_GT(data->Changes[0].second.curr, data->Changes[0].second.prev);

    auto* popup = Instantiate<UiRankUpResultPopup>(dice_address::kRankUpResultPopup);
    ASSERT_NE(popup, nullptr);
    popup->ShowWithData(ViewData(data), false);
    EXPECT_FALSE(popup->BtnRankUp->GetGameObject()->ActiveSelf()) << "rank 5 is the top";
    ASSERT_NE(popup->uiStats[0].Get(), nullptr);
    // The gain stands in brackets behind the value, so "(+" is found only when the stat has grown.
    EXPECT_NE(popup->uiStats[0]->TxtStatValue->TxtValue->Text().find("(+"), std::string::npos);
    // 0.9 s is still inside the locked first second; the 0.2 s added below make 1.1 s and pass it.
    runner->StepSeconds(0.9);
    popup->OnClickOk();
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "OK does nothing in the first second";
    runner->StepSeconds(0.2);
    EXPECT_TRUE(popup->ButtonsEnabled());
    // The same call that did nothing before now closes the popup, so only the time has made the
    // difference.
    popup->OnClickOk();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace korvane
