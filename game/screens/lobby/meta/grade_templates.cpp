// The grade screens' templates. Both popups have their title and back button at the top and their
// list below. A grade-challenge row holds three sub-stage views from the left, each with its first
// reward over its start button, and the final stage at the right with its picture, the grade it
// promotes to and its start button. A grade-reward row shows the grade's icon and name on the
// left and its rewards beside them; the claim-all button sits under the list. The grade result views
// a cleared grade stage shows are the stage screens' (game/screens/stage/ui_grade_result.h).
#include <string>
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/meta/ui_grade.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/screens/widgets/ui_titled_list.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// Counts the sub-stage views both where the row builds them and where it looks them up again,
// which keeps the two loops in step. Raising it needs a new layout too: a fourth view would be
// centred at 0.115 + 0.215 * 3 = 0.76 and cover 660 to 860 of the 1000 wide row, running into the
// final stage that starts at 665.
constexpr int kSubStageViews = 3;
constexpr engine::Vector2 kChallengeRowSize{1000.0f, 320.0f};
constexpr engine::Vector2 kSubStageSize{200.0f, 290.0f};
constexpr engine::Vector2 kFinalStageSize{330.0f, 290.0f};
const engine::Color kRowColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kCellColor{0.26f, 0.29f, 0.4f, 1.0f};
const engine::Color kButtonColor{0.25f, 0.55f, 0.35f, 1.0f};

// The index goes into the node's name and its position, and ChallengeRowTemplate finds the view
// again by that name. The start button holds two labels stretched over the same area, so they are
// readable when the controller, which gets both, shows one at a time. PanelClear covers the whole
// view with its raycast off and so does not take the button's touches.
ui::Node SubStage(int index)
{
    using T = UiGradeChallengeSubStage;
    // The views 0, 1 and 2 are centred at 115, 330 and 545 of the row, so at 200 wide they cover
    // 15 to 215, 230 to 430 and 445 to 645. The casts make the member pointers T's own: C++ types
    // &T::member by the class that declares it, so an inherited member would not give a pointer of
    // T.
    return ui::Rect(
               "subStage" + std::to_string(index),
               {
                   ui::Image("imgBg").Stretch().Color(kCellColor).Raycast(false),
                   ui::Rect("PanelReward",
                            {ui::Image("ImgRewardIcon").Anchor({0.5f, 0.72f}).Size({100.0f, 100.0f}).Raycast(false),
                             ui::Text("TxtRewardValue")
                                 .Font(30.0f)
                                 .Anchor({0.5f, 0.44f})
                                 .Size({180.0f, 46.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Stretch(),
                   ui::Button("BtnChallenge",
                              {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                               LocText("TxtBtnDisable", "lk_challenge", 28.0f)
                                   .Stretch()
                                   .Align(engine::ETextAnchor::MIDDLE_CENTER),
                               LocText("TxtBtnClear", "lk_complete", 28.0f)
                                   .Stretch()
                                   .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.5f, 0.15f})
                       .Size({180.0f, 64.0f})
                       .With<UiLiesOver>(),
                   ui::Image("PanelClear").Stretch().Color({0.0f, 0.0f, 0.0f, 0.45f}).Raycast(false).With<UiLiesOver>(),
               })
        .Anchor({0.115f + 0.215f * static_cast<float>(index), 0.5f})
        .Size(kSubStageSize)
        .With<engine::CanvasGroup>()
        .Controller<T>({{"PanelReward", &T::PanelReward},
                        {"PanelClear", &T::PanelClear},
                        {"PanelReward/ImgRewardIcon", &T::ImgRewardIcon},
                        {"PanelReward/TxtRewardValue", &T::TxtRewardValue},
                        {"BtnChallenge/TxtBtnDisable", &T::TxtBtnDisable},
                        {"BtnChallenge/TxtBtnClear", &T::TxtBtnClear},
                        {"BtnChallenge", static_cast<engine::Ref<UiButton> T::*>(&T::BtnChallenge)}})
        .OnClick("BtnChallenge", static_cast<void (T::*)()>(&T::OnClickChallenge));
}

// TxtDisable has no wording here, unlike the button labels of the sub-stages, so it has to be
// filled in later. RtLock is an empty 10 by 10 node that draws nothing and marks the middle of the
// view. The view covers 665 to 995 of the row, 20 units after the last sub-stage.
ui::Node FinalStage()
{
    using T = UiGradeChallengeFinalStage;
    return ui::Rect(
               "finalStage",
               {
                   ui::Image("ImgStage").Stretch().Color(kCellColor).Raycast(false),
                   ui::Image("IconGrade").Anchor({0.25f, 0.72f}).Size({100.0f, 100.0f}).Raycast(false),
                   ui::Text("TxtGrade")
                       .Font(56.0f)
                       .Anchor({0.66f, 0.72f})
                       .Size({180.0f, 90.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::Button("BtnChallenge",
                              {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                               ui::Text("TxtDisable").Font(30.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.5f, 0.2f})
                       .Size({280.0f, 80.0f}),
                   ui::Rect("RtLock").Anchor({0.5f, 0.5f}).Size({10.0f, 10.0f}),
               })
        .Anchor({0.83f, 0.5f})
        .Size(kFinalStageSize)
        .With<engine::CanvasGroup>()
        .Controller<T>({{"ImgStage", &T::ImgStage},
                        {"IconGrade", &T::IconGrade},
                        {"TxtGrade", &T::TxtGrade},
                        {"BtnChallenge/TxtDisable", &T::TxtDisable},
                        {"BtnChallenge", static_cast<engine::Ref<UiButton> T::*>(&T::BtnChallenge)},
                        {"RtLock", &T::RtLock}})
        .OnClick("BtnChallenge", static_cast<void (T::*)()>(&T::OnClickChallenge));
}

ui::Node ChallengeRowTemplate()
{
    std::vector<ui::Node> children{ui::Image("imgCell").Stretch().Color(kRowColor).Raycast(false)};
    for (int i = 0; i < kSubStageViews; ++i)
        children.push_back(SubStage(i));
    children.push_back(FinalStage());
    return ui::CellView<UiGradeChallengeCellView>("ui_grade_challenge_cell", std::move(children))
        .Size(kChallengeRowSize)
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // The views are collected once the row's objects exist, because Stages is a list while
            // the field maps here bind one path to one member.
            auto* row = object.GetComponent<UiGradeChallengeCellView>();
            if (!row)
                return;
            // Clearing first keeps a repeated run from adding the views twice.
            row->Stages.clear();
            // Stages follows the order on screen, sub-stages at 0 to 2 and the final stage at 3. A
            // view that Find does not return is left out, which moves the later ones down: without
            // subStage1 the final stage would sit at index 2.
            for (int i = 0; i < kSubStageViews; ++i)
                if (engine::Transform* view = object.GetTransform()->Find("subStage" + std::to_string(i)))
                    row->Stages.emplace_back(view->GetGameObject()->GetComponent<UiGradeChallengeSubStage>());
            if (engine::Transform* view = object.GetTransform()->Find("finalStage"))
                row->Stages.emplace_back(view->GetGameObject()->GetComponent<UiGradeChallengeFinalStage>());
        });
}

// The paths start with PanelMain because RewardRowNode puts the given children under a node of
// that name. Four rewards need 4 * 150 + 3 * 10 = 630 of the grid's 680 units; a fifth would need
// 790 and does not fit beside them, and the height of 170 has room for one line.
ui::Node RewardRowTemplate()
{
    using T = UiAccountGradeRewardCellView;
    return RewardRowNode<T>("ui_grade_reward_cell",
                            {ui::Image("iconGrade").Anchor({0.07f, 0.5f}).Size({100.0f, 100.0f}).Raycast(false),
                             ui::Text("TxtRequireValue")
                                 .Font(52.0f)
                                 .Anchor({0.2f, 0.5f})
                                 .Size({140.0f, 90.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER),
                             ui::GridLayout("Rewards", {150.0f, 150.0f})
                                 .Anchor({0.63f, 0.5f})
                                 .Size({680.0f, 170.0f})
                                 .Spacing(10.0f)
                                 .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT)
                                 .With<reward_views::UiRewardSimpleGroup>()},
                            {{"PanelMain/iconGrade", &T::iconGrade},
                             {"PanelMain/TxtRequireValue", &T::TxtRequireValue},
                             {"PanelMain/Rewards", &T::Rewards}});
}

// The names Scroll and btnBack come from TitledListPopup, so a change there has to be carried into
// the paths here and in RewardPopupTemplate.
ui::Node ChallengePopupTemplate()
{
    using T = UiGradeChallengePopup;
    return TitledListPopup("grade_challenge_popup", "grade_challenge_title", EReceiveAll::NO)
        .Controller<T>({{"Scroll", &T::Scroller},
                        ui::CellTemplate(std::string(grade_address::kChallengeCell), &T::_cellViewPrefab)})
        .OnClick("btnBack", &T::OnClickBackBtn);
}

// The EReceiveAll::YES flag, the btnReceiveAll field and its OnClick go together. The challenge
// popup passes NO and names no such button.
ui::Node RewardPopupTemplate()
{
    using T = UiGradeRewardPopup;
    return TitledListPopup("grade_reward_popup", "grade_reward_title", EReceiveAll::YES)
        .Controller<T>({{"Scroll", &T::Scroller},
                        {"btnReceiveAll", &T::btnReceiveAll},
                        ui::CellTemplate(std::string(grade_address::kRewardCell), &T::_cellViewPrefab)})
        .OnClick("btnBack", &T::OnClickBackBtn)
        .OnClick("btnReceiveAll", &T::OnBtnGetAllClicked);
}

} // namespace

void RegisterGradeTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(lobby_address::kGradeChallengePopup), ChallengePopupTemplate);
    ui::RegisterTemplate(store, std::string(lobby_address::kGradeRewardPopup), RewardPopupTemplate);
    // The two cell addresses are the ones the popups pass to CellTemplate, so a popup's list
    // depends on its row being registered here under the same address.
    ui::RegisterTemplate(store, std::string(grade_address::kChallengeCell), ChallengeRowTemplate);
    ui::RegisterTemplate(store, std::string(grade_address::kRewardCell), RewardRowTemplate);
}

} // namespace korvane
