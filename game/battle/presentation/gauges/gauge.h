// Gauges: world-space bars drawn on sprites that show a value from 0 to 1. A gauge eases toward a
// new value in 0.2 s (the tweening library's default ease, in scaled game time); the material
// gauges also flash white when the value changes. Shader values: "_Amount" (the fill),
// "_IsFull" (1 at 1 or more) and "_FlashOpacity" (the flash strength).
//   OneLayerGaugeMasked: scales its fill sprite along x under a mask.
//   OneLayerGaugeMaterialed: writes its fill renderer's own copy of the material.
//   TwoLayerGaugeMaterialed: writes the material it was given (the template's).
//   ExpGauge: stands apart; writes a property block of its object's renderer.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace korvane {

class Gauge : public engine::Behaviour {
public:
    // Shows val, eased over kEaseDuration.
    virtual void UpdateValue(float val) = 0;
    // Puts the bar back to full; the bounds are not used.
    virtual void Initialize(float min, float max) = 0;

    static constexpr float kEaseDuration = 0.2f;
};

class OneLayerGaugeMasked final : public Gauge {
public:
    engine::Ref<engine::Transform> TopLayer;

    void UpdateValue(float val) override;
    void Initialize(float min, float max) override;
    float CurrentValue() const { return _curValue; }

protected:
    void Awake() override;

private:
    void Show(float value);

    float _curValue = 0.0f;
    engine::Vector3 _originLocalScale{};
    engine::Tween m_valueTween;
};

// The shared working of the two material gauges; they differ in where their material comes from.
class MaterialGauge : public Gauge {
public:
    float FlashOpacityMax = 0.5f;
    float FlashAnimDur = 0.08f; // seconds; half of it when the value shown is 0.4 or less

    void UpdateValue(float val) override;
    float CurrentValue() const { return _curValue; }
    // The flash running now (inactive when none).
    const engine::Tween& FlashTween() const { return _tween; }
    // The material the gauge writes.
    std::shared_ptr<engine::Material> GaugeMaterial() const { return m_material; }

protected:
    // Keeps the material the gauge writes and shows an empty fill while it holds the value 1.
    void Bind(std::shared_ptr<engine::Material> material);

private:
    void SetFloat(int id, float value);
    void StartFlash();

    std::shared_ptr<engine::Material> m_material;
    float _curValue = 1.0f;
    float _curFlashOpacity = 0.0f;
    float _lastVal = 0.0f;
    engine::Tween _tween;
    engine::Tween m_valueTween;
};

class OneLayerGaugeMaterialed final : public MaterialGauge {
public:
    engine::Ref<engine::SpriteRenderer> TopLayer;

    // The fill back to full.
    void Initialize(float min, float max) override;

protected:
    // Gives the fill renderer its own copy of its material and keeps it.
    void Awake() override;
};

class TwoLayerGaugeMaterialed final : public MaterialGauge {
public:
    engine::Ref<engine::SpriteRenderer> TopLayer;
    engine::Ref<engine::SpriteRenderer> MidLayer;
    // Written directly: every gauge given the same material shows the same bar.
    std::shared_ptr<engine::Material> _mat;

    void Initialize(float, float) override {}

protected:
    void Awake() override { Bind(_mat); }
};

class ExpGauge final : public engine::Behaviour {
public:
    float FlashOpacityMax = 0.5f;

    // Shows val at once, or eases toward it with a 0.15 s flash; earlier tweens keep running.
    void SetValue(float val, bool immediate);
    float CurrentValue() const { return curValue; }

protected:
    void Awake() override;

private:
    void Write(int id, float value);

    engine::MaterialPropertyBlock mpb;
    engine::Ref<engine::Renderer> render;
    float curValue = 0.0f;
    float curFlashOpacity = 0.0f;
};

} // namespace korvane
