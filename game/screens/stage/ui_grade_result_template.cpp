// The grade result views' templates. A grade's icon has its picture over its name. The sub-stage
// result has its title, the current and the next grade below it, the trial's bar with one mark at the end
// of each step below them, and the sub-stage's rewards at the bottom; the final stage's result
// shows its title over the grade reached. The result popup's grade panel holds one of each.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_grade_result.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/ui/build/ui_frames.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// Both the loop that builds the marks and the one that collects them after the build run to this
// count, so the two stay in step when it changes. With 4 the marks stand at 0.15 + 0.7 * (i + 1) /
// 4 of the panel's width: 0.325, 0.5, 0.675 and 0.85, which is 292.5, 450, 607.5 and 765 on the
// 900 wide panel.
constexpr int kProgressMarks = 4;
const engine::Color kTrackColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kMarkOffColor{0.26f, 0.29f, 0.4f, 1.0f};
const engine::Color kFillColor{0.25f, 0.55f, 0.35f, 1.0f};
const engine::Color kMarkOnColor{0.95f, 0.8f, 0.3f, 1.0f};

// The controller's pairs name the children by the same strings they are created with, so renaming
// a child means renaming its pair too. No anchor is set here; the caller adds its own, which lets
// one builder serve the current, next and final grade.
ui::Node GradeIcon(std::string name)
{
    return ui::Rect(std::move(name),
                    {ui::Image("imgGrade").Anchor({0.5f, 0.62f}).Size({140.0f, 140.0f}).Raycast(false),
                     ui::Text("txtGrade")
                         .Font(44.0f)
                         .Anchor({0.5f, 0.14f})
                         .Size({200.0f, 60.0f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Size({220.0f, 230.0f})
        .Controller<UiGradeIcon>({{"imgGrade", &UiGradeIcon::imgGrade}, {"txtGrade", &UiGradeIcon::txtGrade}});
}

// y is the vertical anchor as a fraction of the parent's height, so a title keeps its relative
// place in panels of different heights: 0.94 of the 800 high panel is 752, and 0.86 of the 500
// high one is 430.
ui::Node Title(const char* name, const char* text, float y)
{
    return ui::Text(name, text)
        .Font(44.0f)
        .Anchor({0.5f, y})
        .Size({860.0f, 70.0f})
        .Align(engine::ETextAnchor::MIDDLE_CENTER);
}

} // namespace

namespace stage_templates {

// The track and the progress image share one anchor and size, so the fill runs exactly along the
// track; move or resize them together, and the marks with them, since those use the same height of
// 0.42.
ui::Node GradeSubStageResultTemplate(std::string name)
{
    using T = UiGradeSubStageResult;
    std::vector<ui::Node> children{
        Title("txtSubResult", "Trial step cleared", 0.94f),
        GradeIcon("gradeIconCur").Anchor({0.2f, 0.72f}),
        ui::Text("txtArrow", ">")
            .Font(60.0f)
            .Anchor({0.5f, 0.74f})
            .Size({100.0f, 80.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        GradeIcon("gradeIconNext").Anchor({0.8f, 0.72f}),
        ui::Image("imgTrack").Anchor({0.5f, 0.42f}).Size({760.0f, 24.0f}).Color(kTrackColor).Raycast(false),
        ui::Image("imgProgress")
            .Anchor({0.5f, 0.42f})
            .Size({760.0f, 24.0f})
            .Color(kFillColor)
            .Raycast(false)
            .Configure<engine::Image>([](engine::Image& image) {
                // A filled image can show part of its width, which is what lets the view grow the
                // bar by an amount instead of resizing it.
                image.SetType(engine::EImageType::FILLED);
                image.SetFillMethod(engine::EFillMethod::HORIZONTAL);
            }),
        ui::GridLayout("rewardGroup", {150.0f, 150.0f})
            .Anchor({0.5f, 0.14f})
            .Size({800.0f, 170.0f})
            .Spacing(10.0f)
            .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
            .With<reward_views::UiRewardSimpleGroup>(),
    };
    // The marks stand along the bar, one at the end of each step.
    for (int i = 0; i < kProgressMarks; ++i)
        children.push_back(
            ui::OnOff("mark" + std::to_string(i),
                      ui::Image("on", std::string(ui::kMarkDiamond)).Stretch().Color(kMarkOnColor).Raycast(false),
                      ui::Image("off", std::string(ui::kMarkDiamond)).Stretch().Color(kMarkOffColor).Raycast(false))
                .Anchor({0.15f + 0.7f * static_cast<float>(i + 1) / kProgressMarks, 0.42f})
                .Size({56.0f, 56.0f})
                .With<UiLiesOver>());
    return ui::Rect(std::move(name), std::move(children))
        .Size({900.0f, 800.0f})
        .Controller<T>({{"gradeIconCur", &T::gradeIconCur},
                        {"gradeIconNext", &T::gradeIconNext},
                        {"imgProgress", &T::imgProgress},
                        {"rewardGroup", &T::rewardGroup}})
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // The controller pairs above bind one child to one field; the marks go into a vector,
            // so they are looked up here by name once the object is built.
            auto* view = object.GetComponent<UiGradeSubStageResult>();
            if (!view)
                return;
            // Emptied first, so that running this step on a view that already lists marks does not
            // list them twice.
            view->progressMarks.clear();
            // Ascending order makes mark i the element i of the vector. A mark that is not found
            // is left out, which moves the later ones down by one index.
            for (int i = 0; i < kProgressMarks; ++i)
                if (engine::Transform* mark = object.GetTransform()->Find("mark" + std::to_string(i)))
                    view->progressMarks.emplace_back(mark->GetGameObject()->GetComponent<UiOnOff>());
        });
}

// Needs no step after the build, because its single icon is bound by name.
ui::Node GradeFinalStageResultTemplate(std::string name)
{
    return ui::Rect(std::move(name),
                    {Title("txtFinalResult", "Grade up", 0.86f), GradeIcon("gradeIcon").Anchor({0.5f, 0.45f})})
        .Size({900.0f, 500.0f})
        .Controller<UiGradeFinalStageResult>({{"gradeIcon", &UiGradeFinalStageResult::gradeIcon}});
}

} // namespace stage_templates

// Stores a builder per address rather than a built object. The builders capture nothing, so they
// do not depend on anything local to this call.
void RegisterGradeResultTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(grade_result_address::kSubStageResult),
                         [] { return stage_templates::GradeSubStageResultTemplate("ui_grade_sub_stage_result"); });
    ui::RegisterTemplate(store, std::string(grade_result_address::kFinalStageResult),
                         [] { return stage_templates::GradeFinalStageResultTemplate("ui_grade_final_stage_result"); });
}

} // namespace korvane
