/*
 * Drives the HUD's timer, kill counts and gold amount from values that the stage code passes in.
 * The timer eases its bar with a tween that moves the stored value and the fill together, while
 * the time text is written straight from the value passed in. The kill counter must be initialized
 * with a stage before it counts: it then listens to that stage's logger and reads both totals
 * again on each signal. It holds the stage weakly, so it never keeps a finished stage alive. Scene
 * references are looked up at each use and skipped when empty.
 */
#include "game/screens/stage/ui_hud_widgets.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/progression/stages/stage.h"

namespace korvane {

// ---- UiTimerGauge ----

void UiTimerGauge::Awake()
{
    if (engine::Image* clock = iconClock.Get())
        clock->SetColor(engine::Color::White());
    if (engine::Image* fill = imgTopFill.Get())
        fill->SetFillAmount(1.0f);
    _timeSpan = engine::TimeSpan::Zero();
}

// The stored value loses its fraction, but the bar and the text use the full initVal: with 59.7 of
// 60, _value becomes 59 and the fill 0.995.
void UiTimerGauge::Initialize(float maxVal, float initVal)
{
    // An ease left from an earlier countdown would go on writing _value and the fill over the new
    // ones.
    m_tween.Kill();
    _maxValue = maxVal;
    _value = std::trunc(initVal);
    if (engine::Image* clock = iconClock.Get())
        clock->SetColor(engine::Color::White());
    ShowFill(engine::Mathf::Approximately(maxVal, 0.0f) ? 0.0f : initVal / maxVal);
    UpdateTimeText(initVal);
}

void UiTimerGauge::UpdateValue(float val)
{
    // Zero and negative values change nothing, so the last positive time stays on display.
    if (val <= 0.0f)
        return;
    // Taken before the new ease, so the clock test below judges the value shown so far, not val:
    // from 12 to 9.5 the icon keeps its colour in this call.
    const float before = _value;
    // Only the tween moves _value here, so small steps add up: from 30, a call with 29.4 leaves
    // the bar alone and one with 29.0 starts an ease.
    if (std::fabs(_value - val) >= 1.0f) {
        m_tween.Kill();
        // Both lambdas check this reference, since the tween may step after the gauge is gone.
        const engine::Ref<UiTimerGauge> self(this);
        m_tween = engine::TweenManager::Default()
                      .To<float>([self] { return self ? self->_value : 0.0f; },
                                 [self](float value) {
                                     if (!self)
                                         return;
                                     self->_value = value;
                                     const float max = self->_maxValue;
                                     self->ShowFill(engine::Mathf::Approximately(max, 0.0f) ? 0.0f : value / max);
                                 },
                                 val, animTime)
                      .SetLink(this);
    }
    if (before <= 10.0f)
        if (engine::Image* clock = iconClock.Get()) {
            // The fraction of the second picks the colour: at 12.75 the gradient is read at 0.75.
            // Subtracting as doubles keeps that fraction exact enough after a long run.
            const double time = engine::Time::GetTime();
            clock->SetColor(graClockColor.Evaluate(static_cast<float>(time - std::floor(time))));
        }
    UpdateTimeText(val);
}

void UiTimerGauge::UpdateTimeText(float sec)
{
    _timeSpan = engine::TimeSpan::FromSeconds(sec);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", _timeSpan.Minutes(), _timeSpan.Seconds());
    if (UiText* label = txtTime.Get())
        label->Set(std::string(text));
}

void UiTimerGauge::ShowFill(float fraction)
{
    engine::Image* fill = imgTopFill.Get();
    if (!fill)
        return;
    fill->SetFillAmount(fraction);
    fill->SetColor(graFillColor.Evaluate(fraction));
}

// ---- UiHudKillCount ----

void UiHudKillCount::Awake() { _originAnchPos = GetRectTransform()->AnchoredPosition(); }

void UiHudKillCount::OnDestroy()
{
    m_slide.Kill();
    Clear();
}

void UiHudKillCount::Initialize(const std::shared_ptr<Stage>& stage)
{
    // Dropping the old stage first means that a null or non-chapter stage leaves nothing to count,
    // and IsCounting then hides the widget.
    Clear();
    if (stage && stage->ChallengeType == EChallengeType::CHAPTER) {
        m_stage = stage;
        m_listening = stage->Logger.onUpdated.Connect(engine::BindLive(this, &UiHudKillCount::OnKillUpdated));
    }
    GetGameObject()->SetActive(IsCounting());
    // Being active itself is not enough: under a hidden parent no slide starts. Going back to the
    // origin first makes a repeated call slide the full way again.
    if (GetGameObject()->ActiveInHierarchy()) {
        m_slide.Kill();
        engine::RectTransform* rect = GetRectTransform();
        rect->SetAnchoredPosition(_originAnchPos);
        m_slide = engine::TweenAnchorPos(rect, destAnchoredPos, slidingDur, false).SetEase(engine::EEase::OUT_BACK);
    }
    for (const engine::Ref<UiText>* text : {&txtNormalKill, &txtBossKill})
        if (UiText* label = text->Get())
            label->Set(std::string("0"));
}

void UiHudKillCount::OnKillUpdated()
{
    // The lock keeps the stage alive while both counts are read; a signal after its end is
    // ignored.
    const std::shared_ptr<Stage> stage = m_stage.lock();
    if (!stage)
        return;
    if (UiText* label = txtNormalKill.Get())
        label->Set(std::to_string(stage->Logger.NormalKillCount));
    if (UiText* label = txtBossKill.Get())
        label->Set(std::to_string(stage->Logger.BossKillCount));
}

void UiHudKillCount::Clear()
{
    m_listening = {};
    m_stage.reset();
}

// ---- UiKillCount, UiGoldHud ----

void UiKillCount::Awake() { _basisScale = GetTransform()->LocalScale(); }

void UiGoldHud::UpdateValue(std::int64_t val)
{
    if (UiText* label = txtGold.Get())
        label->Set(std::to_string(val));
}

} // namespace korvane
