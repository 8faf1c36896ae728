#pragma once
// The widgets only the stage HUD shows:
//
//   UiTimerGauge    the countdown: a bar filled to the time left of the limit, tinted by its
//                   gradient, the time as "mm:ss", and a clock icon that cycles its colour once a
//                   second in the last 10 seconds. A jump of less than a second moves the text only.
//   UiHudKillCount  the normal and boss kills of a chapter stage, slid in when play starts; hidden
//                   for every other stage.
//   UiKillCount     a kill count's pop, kept for the template (Set shows nothing yet).
//   UiGoldHud       a gold amount in plain digits.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/text/time_span.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace korvane {

class Stage;
class StageLogger;

class UiTimerGauge : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgTopFill;
    engine::Ref<engine::Image> iconClock;
    engine::Ref<UiText> txtTime;
    engine::Gradient graClockColor;
    engine::Gradient graFillColor;
    float animTime = 0.5f; // seconds

    // The limit and the value (whole seconds); a limit of about 0 fills nothing.
    void Initialize(float maxVal, float initVal);
    // A positive value: the fill eases to it when it moved a second or more, and the text follows.
    void UpdateValue(float val);
    // "mm:ss" of sec (hours are not shown).
    void UpdateTimeText(float sec);

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    engine::TimeSpan ShownTime() const { return _timeSpan; }

protected:
    void Awake() override;
    void OnDestroy() override { m_tween.Kill(); }

private:
    void ShowFill(float fraction);

    float _maxValue = 0.0f;
    float _value = 0.0f;
    engine::TimeSpan _timeSpan;
    engine::Tween m_tween;
};

class UiHudKillCount : public UiComponent {
public:
    engine::Ref<UiText> txtNormalKill;
    engine::Ref<UiText> txtBossKill;
    engine::Vector2 destAnchoredPos;
    float slidingDur = 0.4f; // seconds

    // Shown, counting and slid in from its first place for a chapter stage; hidden otherwise.
    void Initialize(const std::shared_ptr<Stage>& stage);
    void OnKillUpdated();
    // Stops counting and forgets the stage.
    void Clear();
    bool IsCounting() const { return !m_stage.expired(); }
    engine::Vector2 OriginAnchoredPos() const { return _originAnchPos; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Stage> m_stage;
    engine::ScopedConnection m_listening;
    engine::Vector2 _originAnchPos;
    engine::Tween m_slide;
};

class UiKillCount : public UiComponent {
public:
    engine::Ref<UiText> txtCount;
    float animDur = 0.2f;
    float scaleFactor = 1.8f;

    void Set(int count) { (void)count; }

protected:
    void Awake() override;

private:
    engine::Vector3 _basisScale;
};

class UiGoldHud : public engine::Behaviour {
public:
    engine::Ref<UiText> txtGold;

    void UpdateValue(std::int64_t val);

protected:
    void Awake() override { UpdateValue(0); }
};

} // namespace korvane
