// The result popup's template: the heading, the clear panel holding one clear-result panel per
// challenge type (DEFAULT for the others), the defeat panel, and one row of buttons of which the
// popup shows those that fit the result.

#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_result_popup.h"

namespace korvane::stage_templates {

namespace {

// Width and height of a reward row. It fits the 1000-wide clear panel with 50 to spare on each
// side.
constexpr engine::Vector2 kRewardRow{900.0f, 250.0f};
constexpr float kCellSpacing = 20.0f;
const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
const engine::Color kPanelColor{0.16f, 0.2f, 0.28f, 0.95f};

// Anchors are fractions of the parent with y growing upward, so 0.9 is near the top. The defaults
// centre a line; two-column rows pass their own x.
ui::Node Line(const char* name, const char* text, float y, float x = 0.5f, float width = 440.0f)
{
    return Text(name, text).Anchor({x, y}).Size({width, 70.0f}).Font(38.0f);
}

// The reward cells of a panel, in one centred row keeping the cells' own size.
ui::Node CellRow(const char* name, float y)
{
    return ui::HorizontalLayout(name)
        .Anchor({0.5f, y})
        .Size(kRewardRow)
        .Configure<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
            // With size control and forced expansion off, the layout only places the cells: they
            // stay packed around the middle. Four cells 200 wide would take 4 * 200 + 3 * 20 = 860
            // of the 900.
            row.SetSpacing(kCellSpacing);
            row.SetChildAlignment(engine::EChildAlignment::MIDDLE_CENTER);
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
        });
}

// A row of simple reward cells that fills itself from a reward list.
ui::Node RewardRow(const char* name, float y) { return CellRow(name, y).With<reward_views::UiRewardSimpleGroup>(); }

// The labels are fixed text and are not bound; only the value lines are handed to the controller.
// goNextBtn and goReplayBtn are missing from the bindings because those buttons lie outside this
// panel, and ResultPopupTemplate sets them.
ui::Node ChapterPanel()
{
    // At a width of 1000 the charge line joins up without gaps: the held charge spans 520 to 680,
    // the slash 680 to 720 and the maximum 720 to 880. Changing one width or x means moving the
    // others.
    return ui::Panel("panelChapter",
                     {
                         Line("txtNormalLabel", "Kills", 0.9f, 0.25f),
                         Line("txtNormalKill", "0", 0.9f, 0.7f),
                         Line("txtBossLabel", "Boss kills", 0.8f, 0.25f),
                         Line("txtBossKill", "0", 0.8f, 0.7f),
                         CellRow("groupReward", 0.52f),
                         Line("txtBoostLabel", "Bounty spent", 0.24f, 0.25f),
                         Line("txtBoostConsume", "0", 0.24f, 0.7f),
                         Line("txtBoostChargeLabel", "Bounty charge", 0.12f, 0.25f),
                         Line("txtBoostCharged", "0", 0.12f, 0.6f, 160.0f),
                         Line("txtBoostSlash", "/", 0.12f, 0.7f, 40.0f),
                         Line("txtBoostMax", "0", 0.12f, 0.8f, 160.0f),
                     })
        .Controller<UiClearResultChapter>({{"txtNormalKill", &UiClearResultChapter::txtNormalKill},
                                           {"txtBossKill", &UiClearResultChapter::txtBossKill},
                                           {"txtBoostConsume", &UiClearResultChapter::txtBoostConsume},
                                           {"txtBoostCharged", &UiClearResultChapter::txtBoostCharged},
                                           {"txtBoostMax", &UiClearResultChapter::txtBoostMax},
                                           {"groupReward", &UiClearResultChapter::groupReward}});
}

// Used for both the BOSS and the CHALLENGE type. Its btnNext is set later by ResultPopupTemplate,
// as the button belongs to the popup.
ui::Node ChallengePanel()
{
    return ui::Panel(
               "panelChallenge",
               {
                   Line("txtProgressLabel", "Progress", 0.85f),
                   ui::Rect("progressStepped",
                            {ui::Image("imgProgress")
                                 .Stretch()
                                 .Color({0.3f, 0.85f, 0.4f, 1.0f})
                                 .Configure<engine::Image>([](engine::Image& fill) {
                                     // The bar shows progress by drawing part of its width, which
                                     // needs the FILLED type together with the horizontal method.
                                     fill.SetType(engine::EImageType::FILLED);
                                     fill.SetFillMethod(engine::EFillMethod::HORIZONTAL);
                                 })})
                       .Anchor({0.5f, 0.72f})
                       .Size({800.0f, 30.0f})
                       .Controller<UiProgressStepped>({{"imgProgress", &UiProgressStepped::imgProgress}},
                                                      [](UiProgressStepped& progress) { progress.totalStep = 5.0f; }),
                   RewardRow("rewardGroup", 0.4f),
               })
        .Controller<UiClearResultChallenge>({{"progressStepped", &UiClearResultChallenge::progressStepped},
                                             {"rewardGroup", &UiClearResultChallenge::rewardGroup}});
}

// Built visible; UiClearResultDungeon hides it in Awake and ActiveShow and opens it from
// PreProcessContinue. The name given to OnClick must match the button's, or buying does nothing.
ui::Node PurchasePanel()
{
    // In a panel 900 high this covers 60 to 300, just below the reward row at 325 to 575, so the
    // rewards stay readable while the offer is open.
    return ui::Image("panelPurchase")
        .Anchor({0.5f, 0.2f})
        .Size({960.0f, 240.0f})
        .Color(kPanelColor)
        .Add({
            Text("txtPurchase").Anchor({0.5f, 0.72f}).Size({900.0f, 100.0f}).Font(32.0f),
            LabeledButton("btnPurchase", "Buy", {0.5f, 0.28f}, {280.0f, 100.0f}),
        })
        .Controller<UiResultDungeonRecharge>({{"txtPurchase", &UiResultDungeonRecharge::txtPurchase}})
        .OnClick("btnPurchase", &UiResultDungeonRecharge::OnClickPurchase);
}

// The two lines are bound as Localizer, not as UiText: the keys are fixed here, and
// UiClearResultDungeon::RefreshUi supplies only argument 0, the floor number or the tickets left.
// The texts start empty until then.
ui::Node DungeonPanel()
{
    return ui::Panel("panelDungeon",
                     {
                         Line("txtClear", "", 0.88f, 0.5f, 900.0f).With<Localizer>([](Localizer& text) {
                             text.Key = "info_dungeon_clear";
                         }),
                         Line("txtRemainTicket", "", 0.76f, 0.5f, 900.0f).With<Localizer>([](Localizer& text) {
                             text.Key = "info_dungeon_remain_ticket";
                         }),
                         RewardRow("RewardGroup", 0.5f),
                         PurchasePanel(),
                     })
        .Controller<UiClearResultDungeon>({{"txtClear", &UiClearResultDungeon::localTxtClear},
                                           {"txtRemainTicket", &UiClearResultDungeon::localTxtRemainTicket},
                                           {"RewardGroup", &UiClearResultDungeon::RewardGroup},
                                           {"panelPurchase", &UiClearResultDungeon::panelPurchase}});
}

// Both views sit on the same spot, so only one may be active at a time;
// UiClearResultGrade::RefreshUi picks it by whether the stage is the final one.
ui::Node GradePanel()
{
    return ui::Panel("panelGrade",
                     {
                         GradeSubStageResultTemplate("subStageResult").Anchor({0.5f, 0.5f}),
                         GradeFinalStageResultTemplate("finalStageResult").Anchor({0.5f, 0.5f}),
                     })
        .Controller<UiClearResultGrade>({{"subStageResult", &UiClearResultGrade::subStageResult},
                                         {"finalStageResult", &UiClearResultGrade::finalStageResult}});
}

// The fallback for types without a panel of their own. The amount starts empty and stays so when a
// stage has no reward.
ui::Node DefaultPanel()
{
    return ui::Panel("panelDefault", {Line("txtRewardLabel", "Reward", 0.6f), Line("txtAmount", "", 0.45f)})
        .Controller<UiClearResultDefault>({{"txtAmount", &UiClearResultDefault::txtAmount}});
}

} // namespace

// Node names are the lookup keys for the bindings, the click handlers and the panel search below,
// so renaming a node means changing each place that uses it. A nested node may need its path, as
// in DefeatPanel/txtDefeat. The five clear panels are built together in ClearPanel, and the popup
// shows the one that fits.
ui::Node ResultPopupTemplate()
{
    // One height for the whole button row, so that the buttons stay level.
    const float row = 0.16f;
    return ui::Popup(
               "popupResult",
               {
                   ui::Image("imgDim").Stretch().Color(kDim).Raycast(false),
                   Text("txtResult").Anchor({0.5f, 0.84f}).Size({900.0f, 130.0f}).Font(88.0f),
                   ui::Image("ClearPanel")
                       .Anchor({0.5f, 0.52f})
                       .Size({1000.0f, 900.0f})
                       .Color(kPanelColor)
                       .Raycast(false)
                       .Add({ChapterPanel(), ChallengePanel(), DungeonPanel(), GradePanel(), DefaultPanel()}),
                   ui::Image("DefeatPanel")
                       .Anchor({0.5f, 0.55f})
                       .Size({1000.0f, 500.0f})
                       .Color(kPanelColor)
                       .Raycast(false)
                       .Child(
                           Text("txtDefeat", "The dice fell.").Anchor({0.5f, 0.5f}).Size({900.0f, 120.0f}).Font(60.0f)),
                   // Next, replay and retry share a place: a result shows one of them.
                   LabeledButton("btnContinue", "Next", {0.3f, row}),
                   LabeledButton("btnReplay", "Replay", {0.3f, row}),
                   LabeledButton("btnRetry", "Retry", {0.3f, row}),
                   LabeledButton("btnHome", "Home", {0.7f, row}),
               })
        .Controller<UiResultPopup>(
            {{"txtResult", &UiResultPopup::txtResult},
             {"ClearPanel", &UiResultPopup::ClearPanel},
             {"DefeatPanel", &UiResultPopup::DefeatPanel},
             {"DefeatPanel/txtDefeat", &UiResultPopup::txtDefeat},
             {"btnContinue", &UiResultPopup::btnContinue},
             {"btnRetry", &UiResultPopup::btnRetry},
             {"btnReplay", &UiResultPopup::btnReplay}},
            [](UiResultPopup& popup) {
                // The back key leaves a result alone: only its buttons go on from it.
                popup.BlockEscKey = true;
                // The panels have no binding entries; they are found by path from the popup's
                // root, through their common base class. A missing panel gives null, which leaves
                // an empty reference in the list below.
                engine::GameObject* root = popup.GetGameObject();
                auto panel = [root](const char* path) {
                    engine::Transform* found = root->GetTransform()->Find(path);
                    return found ? found->GetGameObject()->GetComponent<UiClearResult>() : nullptr;
                };
                // Must be filled before OnAwakeInit, which copies it into the map that RefreshUi
                // searches; entries added afterwards are not seen.
                popup.uiClearResultList = {{EChallengeType::DEFAULT, panel("ClearPanel/panelDefault")},
                                           {EChallengeType::CHAPTER, panel("ClearPanel/panelChapter")},
                                           // The boss challenges' stages are of the BOSS type.
                                           {EChallengeType::BOSS, panel("ClearPanel/panelChallenge")},
                                           {EChallengeType::CHALLENGE, panel("ClearPanel/panelChallenge")},
                                           {EChallengeType::DUNGEON, panel("ClearPanel/panelDungeon")},
                                           {EChallengeType::GRADE, panel("ClearPanel/panelGrade")}};
                // The panels' next and replay are the popup's own buttons.
                if (auto* chapter = dynamic_cast<UiClearResultChapter*>(panel("ClearPanel/panelChapter"))) {
                    // Here the reference to the popup's button is copied, so btnContinue and
                    // btnReplay must be bound by now. For a repeat run the chapter panel then
                    // hides next and shows replay in the same place. A missing panel makes the
                    // cast give null, and this step is skipped.
                    chapter->goNextBtn = popup.btnContinue;
                    chapter->goReplayBtn = popup.btnReplay;
                }
                // After the last challenge the panel hides this button; with replay and retry
                // already off, home is the only one left.
                if (auto* challenge = dynamic_cast<UiClearResultChallenge*>(panel("ClearPanel/panelChallenge")))
                    challenge->btnNext = popup.btnContinue;
                // Lets the dungeon panel hide next when no refill is possible; the click itself
                // still goes to the popup, which asks the panel before going on.
                if (auto* dungeon = dynamic_cast<UiClearResultDungeon*>(panel("ClearPanel/panelDungeon")))
                    dungeon->btnNext = popup.btnContinue;
            })
        .OnClick("btnContinue", &UiResultPopup::OnContinueBtnClick)
        .OnClick("btnRetry", &UiResultPopup::OnRetryBtnClick)
        .OnClick("btnReplay", &UiResultPopup::OnReplayBtnClick)
        .OnClick("btnHome", &UiResultPopup::OnHomeBtnClick);
}

} // namespace korvane::stage_templates
