#pragma once
// The progress views; they only show the values their screens hand them.
//
//   UiSlider          a slider with a "cur/max" text that eases to a new value in 0.2 s (or sets
//                     it at once); a maximum of 0 or less shows an empty bar.
//   UiGauge           a slider that eases to each normalised value (eases may overlap); bound to
//                     an observable, it listens until it is destroyed.
//   UiEnergyGauge     a shader-driven bar on its own material copy ("_Amount", "_IsFull",
//                     "_FlashOpacity") that flashes when it is filled.
//   UiSliderMasked    a fill rect moved (not resized) under a mask of its size, with a text; the
//                     loading bar of the entry screen.
//   UiSliderStepped   steps of marks (shows nothing of a value yet).
//   UiTweenSlider     a slider that tweens its own value.
//   UiProgressStepped a line of step marks with a fill: lights the steps done, eases the fill to
//                     the new step and pops its mark.
//   UiLevelIndicator  level marks, the first lv of them on.
//   UiUpgradeContent  a marker of templates.
//
// Tweens are linked to their widgets, so a destroyed widget's eases and flashes stop with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace korvane {

class UiActivator;
class UiOnOff;

class UiSlider : public engine::Behaviour {
public:
    static constexpr float kEaseSeconds = 0.2f;

    engine::Ref<engine::Slider> Slider;
    engine::Ref<UiText> TxtValue;
    bool ImmediateFill = false;

    // The value at once and the text.
    void Set(float value, const std::string& text);
    void SetRange(float min, float max);
    // Eases to normalizeVal (unless ImmediateFill) and shows "curValue/maxValue".
    void Set(const std::string& curValue, const std::string& maxValue, float normalizeVal);
    void Set(std::int64_t curValue, std::int64_t maxValue);
    void KillTween() { m_tween.Kill(); }
    float LastValue() const { return m_lastValue; }
    const engine::Tween& ValueTween() const { return m_tween; }

protected:
    void OnDestroy() override { KillTween(); }

private:
    engine::Tween m_tween;
    float m_lastValue = 0.0f;
};

class UiGauge : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> Gauge;
    bool ImmediateFill = false;

    // Stored only; the display does not use it.
    void Initialize(double totalAmount) { m_totalAmount = totalAmount; }
    // Follows the observable until this gauge or the observable goes.
    void Initialize(const engine::IReadOnlyReactiveProperty<float>& normalizeVal);
    void UpdateValue(float normalizeVal);
    double TotalAmount() const { return m_totalAmount; }
    bool IsSubscribed() const { return !m_subscription.IsDisposed(); }

protected:
    void OnDestroy() override { m_subscription.Dispose(); }

private:
    double m_totalAmount = 1.0;
    engine::Disposable m_subscription;
};

class UiEnergyGauge : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Gauge;
    float FlashOpacityMax = 0.5f;
    float FlashAnimDur = 0.08f; // seconds
    float FlashSpeedUpThreshold = 0.4f;

    void UpdateValue(float val);
    engine::Material* Material() const { return m_mat.get(); }
    float CurValue() const { return m_curValue; }
    bool Flashing() const { return m_flash.IsActive(); }
    const engine::Tween& FlashTween() const { return m_flash; }

protected:
    void Awake() override { TakeMaterial(); }

private:
    void TakeMaterial();
    void Flash(float duration);

    std::shared_ptr<engine::Material> m_mat; // the gauge image's own copy
    float m_curValue = 1.0f;
    float m_curFlashOpacity = 0.0f;
    engine::Tween m_flash;
    float m_lastVal = 0.0f;
};

class UiSliderMasked : public engine::Behaviour {
public:
    enum class EAxis { HORIZONTAL = 0, VERTICAL = 1 };

    engine::Ref<UiText> txtProgress;
    EAxis axis = EAxis::HORIZONTAL;

    // The fill rect the mask clips; its size is taken now (as at creation, for a template wired
    // by code).
    void SetFill(engine::RectTransform* rectFill);
    void SetLabel(UiText* label) { txtProgress = label; }
    UiText* Label() const { return txtProgress.Get(); }
    float Value() const { return m_valueNormalized; }

    // "min(cur, max)/max", fill (cur - curDelta) / max clamped to 0..1; 0 when max is 0.
    void UpdateValue(std::int64_t cur, std::int64_t max, std::int64_t curDelta);
    // The text as given, fill normalize (not clamped).
    void UpdateValue(float normalize, const std::string& str);

protected:
    void Awake() override;

private:
    void ApplyFill();

    engine::Ref<engine::RectTransform> m_rectFill;
    engine::Vector2 m_rectFillSize;
    float m_valueNormalized = 0.0f;
};

class UiSliderStepped : public UiComponent {
public:
    std::vector<engine::Ref<UiOnOff>> steps;

    void UpdateValue(std::int64_t cur, std::int64_t max)
    {
        (void)cur;
        (void)max;
    }
};

class UiTweenSlider : public engine::Slider {
public:
    // From the current value to input over dur seconds, raising the value event at every step;
    // the last write raises it only with sendCallback. An earlier tween keeps running.
    void SetWithTween(float input, float dur, bool sendCallback);

protected:
    void OnDestroy() override;

private:
    float m_tweenValue = 0.0f;
    engine::Tween m_handle;
};

class UiProgressStepped : public UiComponent {
public:
    float totalStep = 2.0f;
    std::vector<engine::Ref<UiOnOff>> progressMarks; // mark i stands at fill i / totalStep
    engine::Ref<engine::Image> imgProgress;
    float durFillAnim = 0.4f;
    float durMarkAnim = 0.3f;
    engine::Vector3 markStartScale{0.5f, 0.5f, 0.5f};

    void Clear();
    // Marks 0..step on, the fill at the last of them, no animation.
    void Initialize(int step);
    // Marks 0..step-1 on, the fill eased on to the step, then the step's mark pops (when the row
    // has a mark there).
    void RefreshProgress(int step);
    float CurStep() const { return m_curStep; }

protected:
    void Awake() override;

private:
    void OnMarkClicked(UiOnOff* mark);
    void Light(int count);
    float Fill(float step) const { return totalStep > 0.0f ? step / totalStep : 0.0f; }

    float m_curStep = 0.0f;
    engine::Ref<UiOnOff> m_targetMark;
    std::vector<engine::ScopedConnection> m_markHandlers;
};

class UiLevelIndicator : public engine::Behaviour {
public:
    std::vector<engine::Ref<UiActivator>> Marks;

    void RefreshUi(int lv);
};

class UiUpgradeContent : public engine::Behaviour {};

} // namespace korvane
