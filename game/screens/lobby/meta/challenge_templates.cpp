// The challenge tab's templates. The tab shows the boss's name over the carousel of cards with an
// arrow at each side; a card has the boss picture at the top, the progress and condition under it
// and its three stage cells in a row at the bottom.
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/lobby/meta/ui_challenge.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_pager.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/drag_detection.h"
#include "game/ui/kit/ui_scroll_to_selection.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

// Serves as the card's size, its layout size and the carousel's viewport, so one card fills the
// view exactly. Changing it in one of those places alone would let a neighbouring card show or cut
// the current one off.
constexpr engine::Vector2 kCardSize{900.0f, 1200.0f};
// Three of these have to fit side by side on a card. The cells' anchors are 0.32 of the card's
// width apart, 0.32 * 900 = 288 units, so a width of 270 leaves a gap of 18.
constexpr engine::Vector2 kStageCellSize{270.0f, 330.0f};
const engine::Color kCardColor{0.16f, 0.18f, 0.26f, 1.0f};
const engine::Color kCellColor{0.22f, 0.25f, 0.34f, 1.0f};
const engine::Color kButtonColor{0.25f, 0.55f, 0.35f, 1.0f};
const engine::Color kBossColor{0.7f, 0.3f, 0.3f, 1.0f};
const engine::Color kDotColor{0.9f, 0.15f, 0.15f, 1.0f};

// A cell's button is named after its cell here and after its stage once it shows one.
ui::Node StageCell(int index)
{
    // Kept in a variable because the bindings and the click path need the same name as the node:
    // index 1 gives BtnChallenge1 inside stageCell1, and a path such as BtnChallenge1/TxtBtnClear.
    // These paths hold at build time; once the button is renamed for its stage, code has to reach
    // it through the bound BtnChallenge field. Both button labels fill the same area and are bound
    // separately. PanelClear comes after the button to lie over it, and takes no touches itself.
    const std::string button = "BtnChallenge" + std::to_string(index);
    return ui::Rect(
               "stageCell" + std::to_string(index),
               {
                   ui::Image("imgBg").Stretch().Color(kCellColor).Raycast(false),
                   ui::Rect("PanelReward",
                            {ui::Image("ImgRewardIcon").Anchor({0.5f, 0.72f}).Size({110.0f, 110.0f}).Raycast(false),
                             ui::Text("TxtRewardValue")
                                 .Font(32.0f)
                                 .Anchor({0.5f, 0.45f})
                                 .Size({240.0f, 50.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Stretch(),
                   ui::Button(button,
                              {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                               LocText("TxtBtnDisable", "lk_challenge", 30.0f)
                                   .Stretch()
                                   .Align(engine::ETextAnchor::MIDDLE_CENTER),
                               LocText("TxtBtnClear", "lk_complete", 30.0f)
                                   .Stretch()
                                   .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.5f, 0.14f})
                       .Size({230.0f, 70.0f})
                       .With<UiLiesOver>(),
                   ui::Image("PanelClear").Stretch().Color({0.0f, 0.0f, 0.0f, 0.45f}).Raycast(false).With<UiLiesOver>(),
                   ui::RedDot("redDot", ui::Image("dot").Stretch().Color(kDotColor))
                       .Anchor({0.92f, 0.94f})
                       .Size({36.0f, 36.0f}),
               })
        .Anchor({0.18f + 0.32f * static_cast<float>(index), 0.16f})
        .Size(kStageCellSize)
        .With<RaycastCollider>()
        .With<engine::CanvasGroup>()
        .Controller<UiChallengeStageCell>({{"PanelReward", &UiChallengeStageCell::PanelReward},
                                           {"PanelClear", &UiChallengeStageCell::PanelClear},
                                           {"PanelReward/ImgRewardIcon", &UiChallengeStageCell::ImgRewardIcon},
                                           {"PanelReward/TxtRewardValue", &UiChallengeStageCell::TxtRewardValue},
                                           {button + "/TxtBtnDisable", &UiChallengeStageCell::TxtBtnDisable},
                                           {button + "/TxtBtnClear", &UiChallengeStageCell::TxtBtnClear},
                                           {button, &UiChallengeStageCell::BtnChallenge},
                                           {"redDot", &UiChallengeStageCell::redDot}})
        .OnClick(button, &UiChallengeStageCell::OnClickChallenge);
}

ui::Node CellViewTemplate()
{
    // The size is given twice on purpose: Size shapes the card itself, while LayoutSize is what
    // the carousel's horizontal layout reads, since that layout doesn't widen its children. The
    // condition's key is empty here, to be set through localCondition. The stage cells are missing
    // from the Controller table because they go into a list, which the step at the end fills.
    return ui::Rect("ui_challenge_cellview",
                    {
                        ui::Image("imgCard").Stretch().Color(kCardColor).Raycast(false),
                        ui::Rect("rootChallengeIcon", {ui::Image("imgBoss").Stretch().Color(kBossColor).Raycast(false)})
                            .Anchor({0.5f, 0.7f})
                            .Size({420.0f, 420.0f}),
                        ui::Text("txtProgress")
                            .Font(40.0f)
                            .Anchor({0.5f, 0.45f})
                            .Size({300.0f, 60.0f})
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                        LocText("localCondition", "", 30.0f)
                            .Anchor({0.5f, 0.38f})
                            .Size({800.0f, 60.0f})
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                        StageCell(0),
                        StageCell(1),
                        StageCell(2),
                    })
        .Size(kCardSize)
        .LayoutSize(kCardSize.x, kCardSize.y)
        .Controller<UiChallengeCellView>({{"rootChallengeIcon", &UiChallengeCellView::rootChallengeIcon},
                                          {"txtProgress", &UiChallengeCellView::txtProgress},
                                          {"localCondition", &UiChallengeCellView::localCondition}})
        .After([](ui::BuildContext&, engine::GameObject& object) {
            auto* card = object.GetComponent<UiChallengeCellView>();
            if (!card)
                return;
            // Emptied first, so the list holds just the cells found below. They are looked up by
            // the names StageCell gave them and added in index order, left to right. The bound of
            // 3 has to follow the number of StageCell calls above. A name that isn't found is
            // skipped without leaving a gap: if stageCell1 were gone, stageCell2 would move to
            // position 1.
            card->uiChallengeStageCells.clear();
            for (int i = 0; i < 3; ++i)
                if (engine::Transform* cell = object.GetTransform()->Find("stageCell" + std::to_string(i)))
                    card->uiChallengeStageCells.emplace_back(
                        cell->GetGameObject()->GetComponent<UiChallengeStageCell>());
        });
}

ui::Node ArrowButton(std::string name, std::string label, float x)
{
    // The x value is the horizontal anchor, and the arrow sits at half the height. The tab is 1080
    // wide and the centred carousel 900, which leaves 90 units at each side for a button 70 wide.
    // The anchors 0.04 and 0.96 mirror each other, so both arrows keep the same distance from
    // their edge.
    return ui::Button(
               std::move(name),
               {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                ui::Text("txtArrow", std::move(label)).Font(48.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Anchor({x, 0.5f})
        .Size({70.0f, 140.0f});
}

} // namespace

ui::Node ChallengeTabNode(std::string name)
{
    // The row starts without cards. It stretches children in height but not in width, so each card
    // keeps the width from its own LayoutSize. Both this node and the carousel are moved into
    // their parents further down and must not be used after that.
    ui::Node content = ui::HorizontalLayout("Content").Stretch().ExpandChildren(false, true);
    ui::Node carousel =
        ui::ScrollView<UiScrollRect>("scrollChallenge", std::move(content), false)
            .With<DragDetectionInRect>()
            .Controller<UIScrollToSelectionDragHandled>({{".", &UIScrollToSelectionDragHandled::DragDetection}},
                                                        [](UIScrollToSelectionDragHandled& pager) {
                                                            // Has to match the horizontal layout of the content.
                                                            // The "." path in the table above binds the drag
                                                            // detection that was added to this same object.
                                                            pager.scrollDirection =
                                                                UIScrollToSelectionBase::ScrollType::HORIZONTAL;
                                                            // Starts the pager on the first card.
                                                            pager.CurContentIndex = 0;
                                                        })
            .Anchor({0.5f, 0.47f})
            .Size(kCardSize)
            // The content grows to the cards, one viewport wide each, from the left.
            .After([](ui::BuildContext&, engine::GameObject& object) { GrowContentFromLeft(object); });
    // The caller chooses the root's name, and the binding paths start below it at viewRoot, so any
    // name works with them. The scrollChallenge path is listed twice because two components on
    // that object are needed: the field's type tells the scroll rect from the pager. The layout
    // width is fixed at 1080, while -1 sets no height of its own.
    return ui::Rect(std::move(name),
                    {ui::Panel("viewRoot",
                               {LocText("localBossName", "", 56.0f)
                                    .Anchor({0.5f, 0.9f})
                                    .Size({900.0f, 100.0f})
                                    .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                std::move(carousel), ArrowButton("btnLeft", "<", 0.04f),
                                ArrowButton("btnRight", ">", 0.96f)})})
        .LayoutSize(1080.0f, -1.0f)
        .Controller<UiTabViewChallenge>({{"viewRoot/scrollChallenge", &UiTabViewChallenge::scrollChallenge},
                                         {"viewRoot/scrollChallenge", &UiTabViewChallenge::scrollToSelection},
                                         {"viewRoot/localBossName", &UiTabViewChallenge::localBossName},
                                         {"viewRoot/btnLeft", &UiTabViewChallenge::btnLeft},
                                         {"viewRoot/btnRight", &UiTabViewChallenge::btnRight}},
                                        [](UiTabViewChallenge& view) { view.KeepActivation = true; })
        .OnClick("viewRoot/btnLeft", &UiTabViewChallenge::OnClickLeft)
        .OnClick("viewRoot/btnRight", &UiTabViewChallenge::OnClickRight);
}

void RegisterChallengeTemplates(engine::AssetStore& store)
{
    // The card is the one template registered here, under the address by which it can be loaded.
    // Its stage cells are built as part of it and have no address, and the tab itself is made by
    // calling ChallengeTabNode. The builder is passed as a function, not called at this point.
    ui::RegisterTemplate(store, std::string(challenge_address::kCellView), CellViewTemplate);
}

} // namespace korvane
