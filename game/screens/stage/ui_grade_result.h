#pragma once
// The grade views of a cleared grade stage's result, held by the result popup's grade panel:
//
//   UiGradeIcon              a grade's icon and name.
//   UiGradeFinalStageResult  the grade the final stage promotes to.
//   UiGradeSubStageResult    the current and next grade, the trial's progress bar filling from the
//                            cleared sub-stage to the next one with its mark popping in, and the
//                            sub-stage's rewards. Hidden, it stops its animation and leaves every
//                            mark at full size.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace Vessa {
struct RowGrade;
} // namespace Vessa

namespace engine {
class AssetStore;
class Image;
} // namespace engine

namespace korvane {

class GradeChallengeStage;
class UiOnOff;

namespace reward_views {
class UiRewardSimpleGroup;
} // namespace reward_views

namespace grade_result_address {
inline constexpr std::string_view kSubStageResult = "UiPrefab/Contents/GradeBattle/ui_grade_sub_stage_result.prefab";
inline constexpr std::string_view kFinalStageResult =
    "UiPrefab/Contents/GradeBattle/ui_grade_final_stage_result.prefab";
} // namespace grade_result_address

// Registers the two result views at their addresses (the result popup's grade panel builds its own
// from the same templates).
void RegisterGradeResultTemplates(engine::AssetStore& store);

// The first Grade row, in table order, of the grade; none when the table has none.
const Vessa::RowGrade* FirstGradeRowOf(int userGrade);

class UiGradeIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgGrade;
    engine::Ref<UiText> txtGrade;

    // Nothing for no row.
    void RefreshUi(const Vessa::RowGrade* row);
    void RefreshUi(const std::string& spriteAddress, const std::string& text);
};

class UiGradeFinalStageResult : public UiComponent {
public:
    engine::Ref<UiGradeIcon> gradeIcon;

    void RefreshUi(const GradeChallengeStage& stage);
};

class UiGradeSubStageResult : public UiComponent {
public:
    engine::Ref<UiGradeIcon> gradeIconCur;
    engine::Ref<UiGradeIcon> gradeIconNext;
    std::vector<engine::Ref<UiOnOff>> progressMarks;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<reward_views::UiRewardSimpleGroup> rewardGroup;
    float durFillAnim = 0.4f;
    float durMarkAnim = 0.3f;
    engine::Vector3 markStartScale{0.5f, 0.5f, 0.5f};

    void RefreshUi(const GradeChallengeStage& stage);
    UiOnOff* TargetMark() const { return _targetMark.Get(); }

protected:
    void OnDisable() override;

private:
    engine::Ref<UiOnOff> _targetMark;
    engine::Tween _fill;
    engine::Tween _mark;
};

} // namespace korvane
