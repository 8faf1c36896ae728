// The formation editor built from its template on the board fixture's screen, shown with the data
// of a player whose dice and formations are made by the test, and driven by drags through the
// pointer selector.
#include "game/screens/stage/ui_formation_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/player/formation/dice_filter_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "tests/game/battle/waves/recording_mode.h"
#include "tests/game/screens/stage/board_fixture.h"

namespace korvane {
namespace {

// Runs the whole editor against a real player: Give adds dice, Open instantiates the popup, hands
// it the player's dice and formations and lets it settle, and the accessors read cells, toggles
// and labels. The dice and formation systems belong to the player. Dice have to be given before
// Open, which collects their kinds and passes the list on. Several hooks used here are static and
// outlive a test, so they are reset.
class UiFormationPopupTest : public testing::BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        dice = &player->MakeDiceSys();
        formations = &player->MakeFormationSys();
        // The HUD is reached through UiHud::instance(), so one has to exist before a test asks it
        // for the popup's data.
        engine::GameObject::Create("hud")->AddComponent<UiHud>();
        RegisterStageScreenTemplates(engine::AssetStore::Main());
        // The stage's dice-info popup stays out of these drags; a test that needs one installs its own.
        UiFormationPopup::SetDiceInfoView({});
    }

    void TearDown() override
    {
        // The filter system is static, and initialising it drops the listeners registered so far.
        // This way no listener of a finished test is called by the next one.
        DiceFilterSystem::Initialize();
        BoardFixture::TearDown();
    }

    DiceClass* Give(const char* key, int level = 1)
    {
        // The dice system takes ownership and the returned pointer is borrowed, so it must not be
        // used once the dice has been consumed by a merge. The counter gives every dice its own
        // uid, even when key and level are equal.
        return &dice->AddDice(std::make_unique<DiceClass>(key, level, 0, nextUid++));
    }

    // The editor shown with the player's data, its first refresh run.
    void Open()
    {
        player->MakeDiceInfoSys(); // the kinds of the dice given so far
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationPopup, canvas->GetTransform());
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<UiFormationPopup>();
        ASSERT_NE(popup, nullptr);
        auto data = std::make_shared<FormationPopupData>();
        data->dices = &player->DiceItems();
        data->formationSys = formations;
        UiPopup::ShowPopup(popup, data, false, false, false);
        // The first frame runs the refresh that the opening leaves for its end, and the remaining
        // ones let the expand animation finish, so tests start from a settled layout.
        runner->Step(40);
    }

    Formation& Active() const { return formations->ActiveFormation(); }
    // Reads the board of the formation tab selected at the moment of the call, so the same
    // coordinates can mean another cell after a tab change.
    UiGridSlot& BoardCell(int h, int v) const { return *popup->GetFormationSlot({float(h), float(v)}); }
    UiGridSlot& StripCell(int column, int row) const
    {
        UiGridSlot* cell = popup->GetInventorySlot({float(column), float(row)});
        EXPECT_NE(cell, nullptr) << column << "," << row;
        return *cell;
    }
    bool On(const engine::Ref<UiToggle>& toggle) const { return toggle.Get()->isOn(); }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object.Get()->ActiveSelf(); }
    std::string RoyalText() const { return popup->txtLimitRoyal.Get()->GetText(); }
    // Reports the state last drawn on the start button. It follows the formation only after a
    // refresh, so a change needs a frame before it is visible here.
    bool VantleActive() const { return popup->btnVantle.Get()->isActivate; }

    KorvanePlayer* player = nullptr;
    DiceSystem* dice = nullptr;
    FormationSystem* formations = nullptr;
    UiFormationPopup* popup = nullptr;
    int nextUid = 0;
};

TEST_F(UiFormationPopupTest, AnOpeningInitialisesOnceThenReloadsItsDataThenRefreshesAtTheEndOfTheFrame)
{
    DiceClass* royal = Give(kRoyal);
    Give(kPierce);
    player->MakeDiceInfoSys();
    // A formation other than the first is chosen before the showing, so the index 1 expected below
    // cannot be mistaken for a default of 0.
    formations->SelectFormation(1); // the second formation, empty, is the active one
    int heardBefore = 0;
    // The scoped connection stays alive to the end of the test. A count of 0 after the Invoke
    // below therefore means that the popup's initialisation dropped the listener, not that the
    // connection had run out.
    engine::ScopedConnection before = DiceFilterSystem::onUpdated().Add([&] { ++heardBefore; });
    engine::GameObject* object =
        engine::AssetStore::Main().Instantiate(stage_address::kFormationPopup, canvas->GetTransform());
    ASSERT_NE(object, nullptr);
    popup = object->GetComponent<UiFormationPopup>();
    EXPECT_EQ(popup->MergeData(), nullptr) << "created hidden, it is initialised by its first showing";
    // Every call makes a new data object, so the second opening cannot be recognised by the
    // pointer it is given.
    const auto newData = [&] {
        auto data = std::make_shared<FormationPopupData>();
        data->dices = &player->DiceItems();
        data->formationSys = formations;
        return data;
    };
    UiPopup::ShowPopup(popup, newData(), false, false, false);

    // Initialised first: the merge popup's data made, the filters built anew without the listeners
    // from before, the tab group wired to the popup.
    const std::shared_ptr<MergePopupData> merge = popup->MergeData();
    ASSERT_NE(merge, nullptr);
    DiceFilterSystem::onUpdated().Invoke();
    EXPECT_EQ(heardBefore, 0);
    // Then reloaded, the tab selection running through that wiring: the active formation's tab and
    // board, the strip without the board's dice, the placing mode on for the empty formation.
    EXPECT_EQ(popup->FormationTabGroup.Get()->IndexSelected(), 1);
    EXPECT_EQ(popup->uiFormationGrid(), popup->FormationViews()[1].Get()->FormationGrid.Get());
    EXPECT_TRUE(On(popup->editFormationToggle));
    EXPECT_EQ(DiceOf(StripCell(0, 0)), royal);
    // Then refreshed, at the end of the frame: a dice deployed after the reload is drawn then.
    Active().UpdateFormation({DiceDeployedData(royal, Active().CenterCoord())});
    // No frame has run since the showing, so the button and the board still reflect the empty
    // formation. The single Step that follows brings both up to date.
    EXPECT_FALSE(VantleActive());
    EXPECT_EQ(DiceOf(BoardCell(3, 1)), nullptr);
    runner->Step();
    EXPECT_TRUE(VantleActive());
    EXPECT_EQ(DiceOf(BoardCell(3, 1)), royal);

    // Closed and opened again, as before the next stage: the new data is reloaded and refreshed,
    // and nothing is initialised a second time.
    UiPopup::HidePopup(popup);
    // The hiding gets a frame of its own before the popup is shown again.
    runner->Step();
    formations->SelectFormation(0);
    UiPopup::ShowPopup(popup, newData(), false, false, false);
    // The same merge data pointer as after the first showing proves that initialisation did not
    // run again, since a second run would have made a new object.
    EXPECT_EQ(popup->MergeData(), merge);
    EXPECT_EQ(popup->FormationTabGroup.Get()->IndexSelected(), 0);
    EXPECT_EQ(popup->uiFormationGrid(), popup->FormationViews()[0].Get()->FormationGrid.Get());
    runner->Step();
    EXPECT_FALSE(VantleActive()) << "the first formation is empty";
}

TEST_F(UiFormationPopupTest, TheHudsOneDataObjectIsReloadedAtEveryOpening)
{
    DiceClass* royal = Give(kRoyal);
    player->MakeDiceInfoSys();
    UiHud* hud = UiHud::instance();
    engine::GameObject* object =
        engine::AssetStore::Main().Instantiate(stage_address::kFormationPopup, canvas->GetTransform());
    ASSERT_NE(object, nullptr);
    popup = object->GetComponent<UiFormationPopup>();
    // The HUD fills the data from the player, and the checks below confirm that it points at the
    // player's own dice list and formation system, not at copies.
    const std::shared_ptr<FormationPopupData> data = hud->FormationDataFor(popup);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->dices, &player->DiceItems());
    EXPECT_EQ(data->formationSys, formations);
    UiPopup::ShowPopup(popup, data, false, false, false);
    runner->Step(40);
    EXPECT_EQ(DiceOf(StripCell(0, 0)), royal);
    EXPECT_EQ(popup->FormationTabGroup.Get()->IndexSelected(), 0);

    // Between the stages a dice joins the player and another formation becomes the active one: the
    // same object, refilled, opens the editor on them as a new one would.
    UiPopup::HidePopup(popup);
    runner->Step();
    DiceClass* pierce = Give(kPierce);
    formations->SelectFormation(2);
    // Asking again refills the object and returns the same pointer. The popup therefore cannot
    // decide whether to reload by comparing pointers; it has to reload at each showing.
    EXPECT_EQ(hud->FormationDataFor(popup), data) << "one object, no new one per opening";
    UiPopup::ShowPopup(popup, data, false, false, false);
    runner->Step(40);
    EXPECT_EQ(popup->FormationTabGroup.Get()->IndexSelected(), 2);
    EXPECT_EQ(popup->uiFormationGrid(), popup->FormationViews()[2].Get()->FormationGrid.Get());
    // The point is which dice are in the strip, not their order, so the two cells are compared as
    // a set. Both dice appear because the third formation has none deployed.
    std::vector<DiceClass*> strip{DiceOf(StripCell(0, 0)), DiceOf(StripCell(1, 0))};
    EXPECT_THAT(strip, ::testing::UnorderedElementsAre(royal, pierce));
}

TEST_F(UiFormationPopupTest, TheFirstOpeningTurnsThePlacingModeOnExactlyWhenTheActiveFormationIsEmpty)
{
    struct Case {
        bool deployed;
        bool placing;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.deployed ? "dice deployed" : "empty formation");
        DiceClass* royal = Give(kRoyal);
        // Both cases run on the same player, so the formation is emptied first and then filled
        // only where the case asks for it. The royal given in the first round stays with the
        // player but does not affect the result.
        Active().UpdateFormation({});
        if (c.deployed)
            Active().UpdateFormation({DiceDeployedData(royal, Active().CenterCoord())});
        Open();
        EXPECT_EQ(On(popup->editFormationToggle), c.placing);
        EXPECT_FALSE(On(popup->editSlotBuffToggle));
        EXPECT_EQ(Shown(popup->InventoryGo), c.placing);
        EXPECT_EQ(Shown(popup->goPanelSortBtns), c.placing);
        EXPECT_EQ(popup->IsExpanded(), c.placing);
        EXPECT_EQ(VantleActive(), c.deployed) << "the start waits for a dice on the centre";
        EXPECT_EQ(popup->FormationViews().size(), 5u);
        // Formation 0 is the active one in both cases, so the popup's current grid must be that of
        // the first of its five views.
        EXPECT_EQ(popup->uiFormationGrid(), popup->FormationViews()[0].Get()->FormationGrid.Get());
        popup->GetGameObject()->SetActive(false);
        // The popup is destroyed at once, not at the end of the frame, so the next round gets a
        // new instance. The placing mode is decided at a first opening, which a reused popup would
        // not have.
        engine::Object::DestroyImmediate(popup->GetGameObject());
    }
}

TEST_F(UiFormationPopupTest, OneEditModeTurnsTheOtherOffAndTheFilterButtonTurnsThePlacingModeOn)
{
    DiceClass* royal = Give(kRoyal);
    // With a dice deployed the editor opens with the placing mode off and collapsed, so the
    // toggles below start from a known state with neither mode on.
    Active().UpdateFormation({DiceDeployedData(royal, Active().CenterCoord())});
    Open();
    ASSERT_FALSE(popup->IsExpanded());
    popup->editSlotBuffToggle.Get()->setIsOn(true);
    EXPECT_TRUE(Shown(popup->SlotBuffGo));
    EXPECT_TRUE(Shown(popup->goPanelCurrency));
    EXPECT_FALSE(Shown(popup->InventoryGo));
    EXPECT_EQ(BoardCell(3, 1).GetContent()->State, ESlotContentState::GHOST) << "the board's dice are ghosts";
    popup->editFormationToggle.Get()->setIsOn(true);
    // Nothing touched the slot-buff toggle directly. Turning on the placing mode has to switch it
    // off, swap the panels and bring the ghosted dice back to normal.
    EXPECT_FALSE(On(popup->editSlotBuffToggle));
    EXPECT_FALSE(Shown(popup->SlotBuffGo));
    EXPECT_TRUE(Shown(popup->InventoryGo));
    EXPECT_EQ(BoardCell(3, 1).GetContent()->State, ESlotContentState::NORMAL);
    runner->Step(40);
    // The blend needs frames to travel: 1 is fully expanded and 0 fully collapsed, while
    // IsExpanded changes as soon as the toggle does.
    EXPECT_FLOAT_EQ(popup->ExpandBlend(), 1.0f);

    popup->editFormationToggle.Get()->setIsOn(false);
    EXPECT_FALSE(popup->IsExpanded());
    runner->Step(40);
    EXPECT_FLOAT_EQ(popup->ExpandBlend(), 0.0f);
    UiOnOff* filter = popup->onoffFilter.Get();
    // Setting the button's state and raising onUpdate by hand stands in for a press on the filter.
    filter->RefreshUi(true);
    filter->onUpdate.Invoke(filter);
    EXPECT_TRUE(On(popup->editFormationToggle)) << "the filter needs the strip";
}

TEST_F(UiFormationPopupTest, DragsBetweenStripAndBoardDeployMoveAndRemoveAndTheStartFollowsTheCentre)
{
    DiceClass* royal = Give(kRoyal);
    DiceClass* normal = Give(kPierce);
    Open();
    ASSERT_TRUE(On(popup->editFormationToggle));
    EXPECT_EQ(RoyalText(), "0 / 1");
    EXPECT_FALSE(VantleActive());
    // The order matters to the rest of the test, because the drags address the strip by column.
    ASSERT_EQ(DiceOf(StripCell(0, 0)), royal) << "the royal sorts first (its grade)";
    ASSERT_EQ(DiceOf(StripCell(1, 0)), normal);

    Drag(StripCell(0, 0), BoardCell(3, 1));
    ASSERT_NE(Active().EntryAt({3, 1}), nullptr);
    // The formation's own entry is checked, not just the drawn cell, since the drag has to reach
    // the player's data.
    EXPECT_EQ(Active().EntryAt({3, 1})->Dice, royal);
    EXPECT_TRUE(VantleActive());
    EXPECT_EQ(RoyalText(), "1 / 1");
    EXPECT_EQ(popup->txtLimitRoyal.Get()->GetColor(), popup->colorDisableRoyal) << "the limit is reached";

    // Deploying the royal takes it out of the strip, which closes up after this frame. The pierce
    // dice moves from column 1 to column 0, and that is why the next drag starts at (0, 0) again.
    runner->Step();
    Drag(StripCell(0, 0), BoardCell(0, 0));
    EXPECT_EQ(Active().EntryAt({0, 0})->Dice, normal);
    // A move within the board has to clear the old entry and write the new one. If both remained,
    // the same dice would stand on two cells.
    Drag(BoardCell(0, 0), BoardCell(6, 2));
    EXPECT_EQ(Active().EntryAt({0, 0}), nullptr) << "moved";
    EXPECT_EQ(Active().EntryAt({6, 2})->Dice, normal);
    // Taking the royal off the board frees the limit, so the text, its colour and the start button
    // all have to go back to their opening state.
    Drag(BoardCell(3, 1), StripCell(0, 0));
    EXPECT_EQ(Active().EntryAt({3, 1}), nullptr) << "back in the strip";
    EXPECT_FALSE(VantleActive());
    EXPECT_EQ(RoyalText(), "0 / 1");
    EXPECT_EQ(popup->txtLimitRoyal.Get()->GetColor(), popup->colorEnableRoyal);
    // What remains is the pierce dice at (6, 2), so neither the move nor the removal left a stray
    // entry behind.
    EXPECT_EQ(Active().List().size(), 1u);
}

TEST_F(UiFormationPopupTest, MergingTwoEqualDiceRemovesTheConsumedOneFromThePlayer)
{
    // The royal takes column 0 by its grade, which puts the two equal dice in columns 1 and 2.
    Give(kRoyal);
    DiceClass* a = Give(kPierce);
    Give(kPierce);
    Open();
    ASSERT_EQ(DiceOf(StripCell(1, 0)), a);
    Drag(StripCell(2, 0), StripCell(1, 0));
    // The player's list is read after a frame has run. Three dice were given and one was consumed,
    // so two must be left.
    runner->Step();
    ASSERT_EQ(player->DiceItems().size(), 2u) << "the consumed dice left the player";
    int raised = 0;
    for (const auto& owned : player->DiceItems())
        raised += owned->Level() == 2 ? 1 : 0;
    // Exactly one dice is at level 2, the kept one, because the royal took no part and stays at
    // level 1.
    EXPECT_EQ(raised, 1);
}

TEST_F(UiFormationPopupTest, TheMergePopupsAnswerMergesTheSpareDiceAndRefillsTheStrip)
{
    std::shared_ptr<MergePopupData> opened;
    // The opener is replaced so that the popup's request ends up in a local variable instead of
    // opening a second popup. It captures that variable by reference, so it is removed again as
    // soon as the click has been handled.
    UiFormationPopup::SetMergePopupOpener([&](std::shared_ptr<MergePopupData> data) { opened = std::move(data); });
    Give(kRoyal);
    Give(kPierce);
    Give(kPierce);
    Open();
    popup->OnClickAutoMerge();
    UiFormationPopup::SetMergePopupOpener({});
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->callBack);
    // The count is taken before the answer is given: one royal and two pierce dice, three in all.
    // The pair can merge, so fewer must be left afterwards.
    const std::size_t before = player->DiceItems().size();
    opened->callBack(2, EDiceGrade::RARE);
    runner->Step();
    EXPECT_LT(player->DiceItems().size(), before);
    std::size_t inStrip = 0;
    // The player has at most three dice here, so the five columns of the first row are enough to
    // count the strip.
    for (int column = 0; column < 5; ++column)
        inStrip += DiceOf(StripCell(column, 0)) ? 1 : 0;
    EXPECT_EQ(inStrip, player->DiceItems().size()) << "the strip shows the dice that are left";
}

TEST_F(UiFormationPopupTest, TheDiceInfoShowsWhileADiceIsHeldAndClosesOnRelease)
{
    std::vector<std::string> heard;
    bool shown = false;
    // The view consists of three functions: show, hide and a query whether it is open. They share
    // the local flag, so the popup's question is answered by what it did itself.
    UiFormationPopup::SetDiceInfoView({[&](DiceClass& held, const FormationEffect*) {
                                           shown = true;
                                           heard.push_back("show " + std::to_string(held.UId()));
                                       },
                                       [&] {
                                           shown = false;
                                           heard.push_back("hide");
                                       },
                                       [&] { return shown; }});
    DiceClass* royal = Give(kRoyal);
    Open();
    // The dice is picked up and held over its own cell, so the release ends the hold without
    // moving anything.
    PickUpAndHover(StripCell(0, 0), StripCell(0, 0));
    EXPECT_TRUE(shown);
    ui->Release();
    ui->Step(2);
    EXPECT_EQ(selector->Current(), nullptr);
    EXPECT_TRUE(popup->IsActiveAndEnabled()) << "a tap inside the editor does not close it";
    // The functions refer to locals of this test and are stored statically, so they have to be
    // replaced before the locals go out of scope.
    UiFormationPopup::SetDiceInfoView({});
    // One show with the uid of the held dice, then one hide. Repeated calls while the dice is held
    // would make the list longer and fail.
    EXPECT_EQ(heard, (std::vector<std::string>{"show " + std::to_string(royal->UId()), "hide"}));
}

TEST_F(UiFormationPopupTest, TheStartSendsOnPlayOnlyOnceADiceStandsOnTheCentre)
{
    // The result is a reference to a pointer, so a mode created later becomes visible through it.
    // It is installed before the GameManager exists, and the pointer is checked once the popup is
    // open.
    testing::RecordingMode*& mode = testing::InstallRecordingMode();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    DiceClass* royal = Give(kRoyal);
    DiceClass* pierce = Give(kPierce);
    // The formation is not empty, but its dice stands in a corner. This separates the real
    // condition, a dice on the centre, from merely having one deployed.
    Active().UpdateFormation({DiceDeployedData(pierce, GridCoordinate{0, 0})});
    Open();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(VantleActive());
    popup->OnVantle();
    runner->Step();
    EXPECT_TRUE(mode->states.empty()) << "a board without a dice on its centre does not start";

    Active().UpdateFormation({DiceDeployedData(royal, Active().CenterCoord())});
    // No frame runs between the deployment and this call, so the start has to go by the
    // formation's present data and cannot wait for the button to be redrawn.
    popup->OnVantle();
    runner->Step();
    // A single entry is expected: the refused call above must not have queued a start that would
    // show up now.
    EXPECT_EQ(mode->states, std::vector<EGameState>{EGameState::ON_PLAY});
}

TEST_F(UiFormationPopupTest, AnotherFormationTabSelectsItsFormationAndItsBoard)
{
    DiceClass* royal = Give(kRoyal);
    Active().UpdateFormation({DiceDeployedData(royal, Active().CenterCoord())});
    Open();
    // The placing mode is off at this opening because a dice is deployed. It is turned on so that
    // the strip can be read after the tab change.
    popup->editFormationToggle.Get()->setIsOn(true);
    UiTabGroup* group = popup->FormationTabGroup.Get();
    group->Select(2, true);
    runner->Step(40);
    // Selecting a tab changes the active formation in the player's system, not just the visible
    // board, so Active() answers with another formation from here on.
    EXPECT_EQ(formations->ActiveIndexRP().Value(), 2);
    EXPECT_EQ(popup->uiFormationGrid(), popup->FormationViews()[2].Get()->FormationGrid.Get());
    EXPECT_FALSE(VantleActive()) << "the third formation is empty";
    // The royal is deployed in the first formation only. The strip leaves out the dice of the
    // active formation, so on the third tab the royal is available again.
    EXPECT_EQ(DiceOf(StripCell(0, 0)), royal) << "its strip holds every dice";
    popup->OnVantle(); // not ready: nothing happens
    group->Select(0, true);
    runner->Step(40);
    EXPECT_TRUE(VantleActive());
    // Coming back shows the royal on its centre, so viewing another formation left the first one's
    // deployment untouched.
    EXPECT_EQ(DiceOf(BoardCell(3, 1)), royal);
}

} // namespace
} // namespace korvane
