/*
 * Fills the result views of a grade challenge with grade icons, a progress bar, its marks and the
 * rewards. Grades are turned into icons through the first matching row of the grade table. The
 * sub-stage view first draws the state before the cleared stage, then fills the bar by one step
 * and pops that stage's mark when the fill ends. Disabling the view stops both tweens.
 */
#include "game/screens/stage/ui_grade_result.h"

#include "engine/codec/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_marks.h"

namespace korvane {

// Several rows may share a user grade; the first in table order wins. Returns null when none
// matches.
const Vessa::RowGrade* FirstGradeRowOf(int userGrade)
{
    for (const Vessa::RowGrade& row : Vessa::Tables::Grade())
        if (static_cast<int>(row.UserGrade) == userGrade)
            return &row;
    return nullptr;
}

void UiGradeIcon::RefreshUi(const Vessa::RowGrade* row)
{
    if (!row)
        return;
    RefreshUi(row->IconAddr, std::string(engine::EnumName(row->UserGrade)));
}

// An empty address keeps the current sprite, but the text is always replaced, even by an empty
// one.
void UiGradeIcon::RefreshUi(const std::string& spriteAddress, const std::string& text)
{
    if (engine::Image* image = imgGrade.Get(); image && !spriteAddress.empty())
        image->SetSprite(spriteAddress);
    if (UiText* label = txtGrade.Get())
        label->Set(text);
}

// Shows the grade the stage leads to, not the one it belongs to.
void UiGradeFinalStageResult::RefreshUi(const GradeChallengeStage& stage)
{
    if (UiGradeIcon* icon = gradeIcon.Get())
        if (const Vessa::RowGrade* reached = FirstGradeRowOf(static_cast<int>(stage.RowGrade.UpgradeGrade)))
            icon->RefreshUi(reached);
}

void UiGradeSubStageResult::RefreshUi(const GradeChallengeStage& stage)
{
    const Vessa::RowGrade& cur = stage.RowGrade;
    // Without a row for the next grade its icon keeps what it showed.
    if (UiGradeIcon* icon = gradeIconCur.Get())
        icon->RefreshUi(&cur);
    if (UiGradeIcon* icon = gradeIconNext.Get())
        icon->RefreshUi(FirstGradeRowOf(static_cast<int>(cur.UpgradeGrade)));
    // Three round keys make n = 4, so at index 1 the bar starts at 0.25 and the tween takes it to
    // 0.5.
    const float n = static_cast<float>(cur.RoundStageKey.size() + 1);
    const float index = static_cast<float>(stage.Index);
    engine::Image* bar = imgProgress.Get();
    if (bar)
        bar->SetFillAmount(index / n);
    for (std::size_t i = 0; i < progressMarks.size(); ++i)
        if (UiOnOff* mark = progressMarks[i].Get())
            mark->RefreshUi(static_cast<int>(i) < stage.Index);
    if (reward_views::UiRewardSimpleGroup* rewards = rewardGroup.Get())
        rewards->RefreshUi(stage.Rewards);
    // An index outside the marks leaves this empty: the bar still fills, but no mark pops.
    _targetMark = stage.Index >= 0 && stage.Index < static_cast<int>(progressMarks.size())
        ? progressMarks[static_cast<std::size_t>(stage.Index)]
        : engine::Ref<UiOnOff>();
    // Stops a show still running from an earlier refresh before a new one starts.
    _fill.Kill();
    _mark.Kill();
    if (!bar)
        return;
    _fill = engine::TweenFillAmount(bar, (index + 1.0f) / n, durFillAnim)
                .SetEase(engine::EEase::IN_QUAD)
                .SetLink(this)
                .OnComplete([this] {
                    // Looked up again because the mark may have gone during the fill.
                    UiOnOff* mark = _targetMark.Get();
                    if (!mark)
                        return;
                    mark->RefreshUi(true);
                    mark->GetTransform()->SetLocalScale(markStartScale);
                    _mark = engine::TweenScale(mark->GetTransform(), engine::Vector3{1.0f, 1.0f, 1.0f}, durMarkAnim)
                                .SetEase(engine::EEase::OUT_BACK)
                                .SetLink(mark);
                });
}

// A mark tween cut short would leave its mark at an in-between scale, so all marks return to full
// size.
void UiGradeSubStageResult::OnDisable()
{
    _fill.Kill();
    _mark.Kill();
    for (const auto& each : progressMarks)
        if (UiOnOff* mark = each.Get())
            mark->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace korvane
