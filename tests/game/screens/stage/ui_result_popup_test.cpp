// The result popup built from its template: the defeat panel, the clear-result panel of the stage's
// challenge type (the DEFAULT one for the others), the chapter panel's kills and reward cells,
// the dungeon panel's next button and ticket refill offer, and the grade panel's result views.
// The panels' rewards are pooled reward cells: the amount and the item's icon.
#include "game/screens/stage/ui_result_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_driver.h"
#include "engine/reactive/reactive_property.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/player/korvane_player.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/chapters/chapter_stage.h"
#include "game/progression/dungeons/dungeon.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/screens/stage/stage_popups.h"
#include "game/tables/rows/row_challenge.h"
#include "game/tables/rows/row_dungeon.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_item.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_controller.h"

namespace korvane {
namespace {

// Key and tag are what a caller picks; the rest is the same in each row. A test that needs another
// stage type changes the returned row, as the grade final stage does.
Vessa::RowStage StageRow(std::string key, std::string tag = "")
{
    return Vessa::RowStage(std::move(key), "", "", {}, "", std::move(tag), 1, 1, {}, {}, EStageType::REPEAT, 60, "",
                           {"gold"}, {150}, "gold", 0, 0);
}

// The E5 trial (three sub-stages, then the stage that promotes to E4) and the E4 one.
std::vector<Vessa::RowGrade> GradeRows()
{
    std::vector<Vessa::RowGrade> rows;
    // One stage row stands for all three sub-stages, so the step index given to
    // GradeChallengeStage tells them apart, not the key. Three sub-stages and the final one make
    // four steps, which is why the trial bar counts in quarters.
    rows.emplace_back("grade_e5", EUserGrade::E5, "Atlas/grade.spriteatlas[e5]", "", "", ERequireCondition::PLAYERLEVEL,
                      "1", std::vector<std::string>{"m_1", "m_1", "m_1"}, "grd_3", EUserGrade::E4,
                      std::vector<std::string>{}, std::vector<std::int64_t>{});
    rows.emplace_back("grade_e4", EUserGrade::E4, "Atlas/grade.spriteatlas[e4]", "", "", ERequireCondition::PLAYERLEVEL,
                      "1", std::vector<std::string>{"m_1"}, "grd_3", EUserGrade::E3, std::vector<std::string>{},
                      std::vector<std::int64_t>{});
    return rows;
}

// Show feeds the popup a finished stage; the static helpers then read the scene by object path, or
// cell by cell for pooled rewards. Tests set up the stage or the dungeon counts first and call
// Show after.
class ResultPopupTest : public ::testing::Test {
protected:
    // The order matters: the tables are loaded before the player, whose dungeon list is read
    // straight away, and the templates are registered before the popup is instantiated by its
    // address.
    void SetUp() override
    {
        runner = std::make_unique<engine::HeadlessRunner>();
        // Hands out the address of a fixture member, so TearDown has to bind null before the
        // fixture goes away.
        PlayerLevelRequireCondition::BindLevel(&level);
        ASSERT_TRUE(Vessa::Tables::Stage()
                        .Load({StageRow("vault_1", "vault"), StageRow("vault_2", "vault"), StageRow("m_1")})
                        .ok);
        std::vector<Vessa::RowItem> items;
        // The icon address is built from the key: "gold" gets "Atlas/item.spriteatlas[gold]", the
        // text the CellsOf checks expect.
        for (const char* key : {"gold", "dia"})
            items.emplace_back(key, "", "", EItemType::CURRENCY, true, 0, 0, 1'000'000'000LL,
                               std::string("Atlas/item.spriteatlas[") + key + "]");
        ASSERT_TRUE(Vessa::Tables::Item().Load(std::move(items)).ok);
        ASSERT_TRUE(Vessa::Tables::Dungeon()
                        .Load({Vessa::RowDungeon("vault", "", "", "", ERequireCondition::PLAYERLEVEL, 1, "", "vault", 0,
                                                 2, 5, "dia", {50, 100}, 2)})
                        .ok);
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        // A borrowed pointer: the list keeps ownership, and tests set the ticket and purchase
        // counts through it.
        dungeon = player->NewDungeons().Dungeons().at(0).get();
        UiController::RegisterTemplates(engine::AssetStore::Main());
        RegisterStageScreenTemplates(engine::AssetStore::Main());
        canvas = ui::Build(ui::Canvas("Screen", 0));
        engine::GameObject* root =
            engine::AssetStore::Main().Instantiate(stage_address::kResultPopup, canvas->GetTransform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use popup
        // without a null check.
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<UiResultPopup>();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override
    {
        runner.reset();
        PlayerLevelRequireCondition::BindLevel(nullptr);
        // The tables are shared by the whole test process, so each one is emptied for the next
        // test, Grade included, though only the grade tests fill it.
        EXPECT_TRUE(Vessa::Tables::Dungeon().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Grade().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Stage().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Item().Load({}).ok);
    }

    // May be called again on the same popup, which is how tests check that old content is
    // replaced. One frame runs before the caller looks at the scene.
    void Show(std::shared_ptr<Stage> stage, EGameClearType type = EGameClearType::CLEAR)
    {
        popup->ShowWithData(ViewData(std::make_shared<StageResultData>(StageResultData{std::move(stage), type})), true);
        runner->Step(1);
    }
    // A path that finds nothing also gives false, so a check that a panel is hidden does not prove
    // that the path exists.
    static bool Shown(const char* path)
    {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    static void SetText(const char* path, const std::string& text)
    {
        engine::GameObject::Find(path)->GetComponent<UiText>()->Set(text);
    }
    // A missing object gives "(none)" and not an empty string, so the check for a blank amount
    // cannot pass because the label is absent.
    static std::string TextOf(const char* path)
    {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<UiText>()->ParsedText() : std::string("(none)");
    }
    // What the shown cells draw, in order: "x<amount> <icon>" each.
    static std::string CellsOf(const std::vector<engine::Ref<reward_views::UiRewardCell>>& cells)
    {
        std::string drawn;
        for (const auto& ref : cells) {
            const reward_views::UiRewardCell* cell = ref.Get();
            // Cells that are gone or switched off are skipped, so a pooled cell out of use adds
            // nothing to the text.
            if (!cell || !cell->GetGameObject()->ActiveInHierarchy())
                continue;
            const engine::Transform* icon = cell->GetTransform()->Find("PanelBody/panelCurrency/IconCurrency");
            const bool iconShown = icon && icon->GetGameObject()->ActiveInHierarchy();
            // The "x" belongs to the cell's own text. Gold 400 and dia 30 are joined by one space,
            // and a hidden icon leaves "-" in its place.
            drawn += (drawn.empty() ? "" : " ") + cell->TxtValue->ParsedText() + " " +
                (iconShown ? icon->GetGameObject()->GetComponent<engine::Image>()->Sprite() : "-");
        }
        return drawn;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::ReactiveProperty<int> level{1};
    KorvanePlayer* player = nullptr;
    Dungeon* dungeon = nullptr;
    engine::GameObject* canvas = nullptr;
    UiResultPopup* popup = nullptr;
};

TEST_F(ResultPopupTest, ADefeatShowsTheDefeatPanelAndNoClearPanel)
{
    // CHAPTER has a clear panel of its own, so panelChapter staying hidden shows that the defeat
    // outcome outranks the stage type.
    Show(std::make_shared<Stage>(*Vessa::Tables::Stage().Get("m_1"), EChallengeType::CHAPTER),
         EGameClearType::TIME_OVER);
    EXPECT_EQ(TextOf("popupResult/txtResult"), "TIME_OVER");
    EXPECT_TRUE(Shown("popupResult/DefeatPanel"));
    EXPECT_EQ(TextOf("DefeatPanel/txtDefeat"), "Out of time.");
    EXPECT_FALSE(Shown("popupResult/ClearPanel"));
    EXPECT_FALSE(Shown("ClearPanel/panelChapter"));
    EXPECT_TRUE(Shown("popupResult/btnRetry"));
    EXPECT_FALSE(Shown("popupResult/btnContinue"));
}

TEST_F(ResultPopupTest, AStageKindWithoutAPanelOfItsOwnShowsTheDefaultAmount)
{
    auto stage = std::make_shared<Stage>(*Vessa::Tables::Stage().Get("m_1"), EChallengeType::MISSION);
    // Emptied explicitly, so the blank amount does not depend on what the constructor makes of the
    // row's gold reward.
    stage->Rewards.clear();
    Show(stage);
    ASSERT_TRUE(Shown("ClearPanel/panelDefault"));
    EXPECT_EQ(TextOf("panelDefault/txtAmount"), "") << "no reward, no amount";
    EXPECT_TRUE(Shown("popupResult/btnContinue"));

    auto paid = std::make_shared<Stage>(*Vessa::Tables::Stage().Get("m_1"), EChallengeType::EVENT);
    paid->Rewards = {RewardContainer::Create(EItemType::CURRENCY, "gold", 150, false)};
    Show(paid);
    EXPECT_EQ(TextOf("panelDefault/txtAmount"), "150");
    EXPECT_FALSE(Shown("ClearPanel/panelChapter"));
}

TEST_F(ResultPopupTest, AChapterClearShowsItsKillsAndItsRewardCells)
{
    auto stage = std::make_shared<ChapterStage>(*Vessa::Tables::Stage().Get("m_1"));
    stage->Logger.NormalKillCount = 12;
    stage->Logger.BossKillCount = 1;
    stage->StageReward = RewardContainer::Create(EItemType::CURRENCY, "gold", 186, false);
    // The boost must stay out of the total: with it the cell would read x279 (186 + 93), while
    // x186 is expected.
    stage->BoostReward = RewardContainer::Create(EItemType::CURRENCY, "gold", 93, true);
    stage->KillBonus = 93;
    Show(stage);
    ASSERT_TRUE(Shown("ClearPanel/panelChapter"));
    EXPECT_EQ(TextOf("panelChapter/txtNormalKill"), "12");
    EXPECT_EQ(TextOf("panelChapter/txtBossKill"), "1");
    // The cast gives null for a panel of another type, so the assert below also checks which panel
    // is active.
    auto* chapter = dynamic_cast<UiClearResultChapter*>(popup->ActiveResult());
    ASSERT_NE(chapter, nullptr);
    // No gold boost holds charge here: the kill gold alone.
    EXPECT_EQ(CellsOf(chapter->RewardCells()), "x186 Atlas/item.spriteatlas[gold]");
    EXPECT_TRUE(Shown("popupResult/btnContinue")) << "a run played once goes on to the next stage";
    EXPECT_FALSE(Shown("popupResult/btnReplay"));

    // Shown again, the cells are the new data's, not added to the old ones.
    Show(std::make_shared<ChapterStage>(*Vessa::Tables::Stage().Get("m_1")));
    EXPECT_TRUE(chapter->RewardCells().empty());
    // An empty list could still leave old cells parented to the group, so the children are counted
    // as well.
    EXPECT_EQ(chapter->groupReward->GetTransform()->ChildCount(), 0u) << "the cells went back to their pool";
}

TEST_F(ResultPopupTest, ADungeonNamesTheFloorAndHidesNextWhenNoTicketNorRefillRemainsAndOffersARefillOnContinue)
{
    const std::shared_ptr<Stage> floor = dungeon->Stages.at(0);
    struct Case {
        int tickets;
        int purchases;
        bool next;
    };
    // With a ticket the next run can start. With none but two purchases left the button stays,
    // since pressing it can offer a refill. With neither there is nothing to continue with and it
    // hides.
    for (const Case& c : {Case{1, 0, true}, Case{0, 2, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.purchases) + " purchases");
        dungeon->RemainTicket = c.tickets;
        dungeon->RemainChargePurchase = c.purchases;
        Show(floor);
        ASSERT_TRUE(Shown("ClearPanel/panelDungeon"));
        EXPECT_EQ(Shown("popupResult/btnContinue"), c.next);
        // Showing the result does not open the offer, even without a ticket; that waits for the
        // continue press at the end of this test.
        EXPECT_FALSE(Shown("panelDungeon/panelPurchase"));
    }

    // The clear line names the floor by its number alone, the first floor being 1.
    dungeon->RemainTicket = 1;
    // Index 0 must read "[1]" and index 1 "[2]". This fixture loads no localize rows, and the
    // expected line is the bare key in its marks with the number after it.
    for (std::size_t i = 0; i < 2; ++i) {
        Show(dungeon->Stages.at(i));
        EXPECT_EQ(TextOf("panelDungeon/txtClear"), "[-info_dungeon_clear-][" + std::to_string(i + 1) + "]");
    }

    // Out of tickets with refills left: continue offers the refill and the popup stays.
    dungeon->RemainTicket = 0;
    dungeon->RemainChargePurchase = 2;
    Show(floor);
    popup->OnContinueBtnClick();
    EXPECT_TRUE(Shown("panelDungeon/panelPurchase"));
    EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
}

TEST_F(ResultPopupTest, AChallengeClearShowsItsProgressAndRewardsAndNextWhileAStageFollows)
{
    // Both stages share this default row; they differ in the number passed with it, in their
    // rewards and in whether Next is set.
    const Vessa::RowChallenge challenge;
    auto last = std::make_shared<ChallengeStage>(*Vessa::Tables::Stage().Get("m_1"), challenge, 2, [] {});
    last->Rewards = {RewardContainer::Create(EItemType::CURRENCY, "gold", 400, false),
                     RewardContainer::Create(EItemType::CURRENCY, "dia", 30, false)};
    Show(last);
    ASSERT_TRUE(Shown("ClearPanel/panelChallenge"));
    auto* panel = dynamic_cast<UiClearResultChallenge*>(popup->ActiveResult());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->progressStepped->CurStep(), 2.0f);
    EXPECT_EQ(CellsOf(panel->rewardGroup->Cells()),
              "x400 Atlas/item.spriteatlas[gold] x30 Atlas/item.spriteatlas[dia]");
    EXPECT_FALSE(Shown("popupResult/btnContinue")) << "the challenge's last stage";

    auto first = std::make_shared<ChallengeStage>(*Vessa::Tables::Stage().Get("m_1"), challenge, 1, [] {});
    // Next takes a raw pointer, so the last stage has to stay alive while the first is shown; the
    // local shared_ptr sees to that.
    first->Next = last.get();
    Show(first);
    EXPECT_TRUE(Shown("popupResult/btnContinue"));
    EXPECT_EQ(panel->rewardGroup->Cells().size(), first->Rewards.size()) << "the new stage's rewards only";
}

TEST_F(ResultPopupTest, AGradeFinalStageRaisesTheGradeAndShowsTheGradeReached)
{
    ASSERT_TRUE(Vessa::Tables::Grade().Load(GradeRows()).ok);
    const Vessa::RowGrade& e5 = *Vessa::Tables::Grade().Get("grade_e5");
    // StageRow gives REPEAT, so a local copy is turned into FINAL and the loaded table stays as it
    // is.
    Vessa::RowStage finalRow = StageRow("grd_3");
    finalRow.StageType = EStageType::FINAL;
    Show(std::make_shared<GradeChallengeStage>(finalRow, e5, 2));
    ASSERT_TRUE(Shown("ClearPanel/panelGrade"));
    EXPECT_TRUE(Shown("panelGrade/finalStageResult"));
    EXPECT_FALSE(Shown("panelGrade/subStageResult"));
    // Nothing but Show has run for this stage, so the grade is raised by showing the result and
    // not by a later press.
    EXPECT_EQ(player->Grade().Value(), EUserGrade::E4);
    // The grade reached is the E4 row's: its icon and name.
    EXPECT_EQ(TextOf("finalStageResult/gradeIcon/txtGrade"), "E4");
    EXPECT_EQ(engine::GameObject::Find("finalStageResult/gradeIcon/imgGrade")->GetComponent<engine::Image>()->Sprite(),
              "Atlas/grade.spriteatlas[e4]");

    // T swaps the two views while the panel shows.
    engine::InputDriver::Key(engine::EKeyCode::T);
    runner->Step(2);
    EXPECT_TRUE(Shown("panelGrade/subStageResult"));
    EXPECT_FALSE(Shown("panelGrade/finalStageResult"));
}

TEST_F(ResultPopupTest, AGradeSubStageGrantsItsRewardOnceAndFillsTheTrialBarToItsStep)
{
    ASSERT_TRUE(Vessa::Tables::Grade().Load(GradeRows()).ok);
    const Vessa::RowGrade& e5 = *Vessa::Tables::Grade().Get("grade_e5");
    // The second of three sub-stages: the bar starts at 1/4 with mark 0 on and fills to 2/4.
    auto step = std::make_shared<GradeChallengeStage>(*Vessa::Tables::Stage().Get("m_1"), e5, 1);
    step->Rewards = {RewardContainer::Create(EItemType::CURRENCY, "gold", 400, false)};
    step->SetClear(true);
    Show(step);
    EXPECT_TRUE(Shown("panelGrade/subStageResult"));
    EXPECT_FALSE(Shown("panelGrade/finalStageResult"));
    auto* sub = dynamic_cast<UiClearResultGrade*>(popup->ActiveResult())->subStageResult.Get();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(step->IsRewarded);
    EXPECT_EQ(TextOf("subStageResult/gradeIconCur/txtGrade"), "E5");
    EXPECT_EQ(TextOf("subStageResult/gradeIconNext/txtGrade"), "E4");
    EXPECT_EQ(CellsOf(sub->rewardGroup->Cells()), "x400 Atlas/item.spriteatlas[gold]");
    ASSERT_GE(sub->progressMarks.size(), 3u);
    // Read one frame after Show, while the bar is still filling: the step being earned, mark 1,
    // must not be lit yet.
    EXPECT_TRUE(sub->progressMarks[0]->IsOn);
    EXPECT_FALSE(sub->progressMarks[1]->IsOn);
    EXPECT_FALSE(sub->progressMarks[2]->IsOn);
    // A second is enough for the fill to end: two of four steps give 0.5, and mark 1 is lit and at
    // its normal scale.
    runner->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(sub->imgProgress->FillAmount(), 0.5f);
    EXPECT_TRUE(sub->progressMarks[1]->IsOn);
    EXPECT_FLOAT_EQ(sub->progressMarks[1]->GetTransform()->LocalScale().x, 1.0f);

    // Shown again: already received, nothing granted nor redrawn.
    sub->rewardGroup->Clear();
    // The cells were emptied by hand just before, so a second grant or redraw would put them back
    // and fail the check.
    Show(step);
    EXPECT_TRUE(sub->rewardGroup->Cells().empty());
}

} // namespace
} // namespace korvane
