// HpGauge: the pooled health bar over a dice unit. It holds one Gauge and hands it the unit's
// health ratio clamped to 0..1; the bar is invisible until a change up to 1 fades it in for a
// while: the first value only fades it in and out, a rise flashes the fill in PositiveColor and a
// drop in NegativeColor, each easing back to DefaultColor. A value above 1 fills the bar without
// showing it. It never calls the gauge's Initialize. Two templates hold one: "hp_gauge_normal" for
// normal dice and "hp_gauge_royal" for royal dice.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/battle/presentation/gauges/gauge.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class HpGauge : public engine::Behaviour, public IPoolObject {
public:
    static constexpr std::string_view kNormalAddress = "UiPrefab/InGame/hp_gauge_normal.prefab";
    static constexpr std::string_view kRoyalAddress = "UiPrefab/InGame/hp_gauge_royal.prefab";

    static constexpr float kFadeInDur = 0.15f;    // seconds
    static constexpr float kFadeOutAt = 0.75f;    // seconds after the change
    static constexpr float kFadeOutDur = 0.4f;    // seconds
    static constexpr float kFlashDelay = 0.15f;   // seconds
    static constexpr float kFlashBackDur = 0.25f; // seconds

    engine::Ref<Gauge> gauge;
    // The bar's fill, tinted by a change.
    engine::Ref<engine::SpriteRenderer> FillRenderer;
    engine::Color DefaultColor = engine::Color32{29, 181, 233, 255};
    engine::Color PositiveColor = engine::Color32{188, 35, 35, 255};
    engine::Color NegativeColor = engine::Color32{233, 90, 29, 255};

    void UpdateValue(float val);
    // The fill in DefaultColor and every sprite of the bar transparent.
    void InitialGauge();
    // Fades every sprite in over 0.15 s and out from 0.75 s to 1.15 s after now.
    void TweenFade();
    // The fill starts at color and eases back to DefaultColor, while the bar fades in and out.
    void TweenFadeColored(engine::Color color);
    // Stops the running fade where it is.
    void ResetTween();
    // The value shown last (0 before the first).
    float LastValueNormal() const { return _lastValueNormal; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Renderers() const { return _renderers; }

    // Taken from the pool: invisible, as new (the next value is a first one again), and active.
    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Sequence _sequence;
    float _lastValueNormal = 0.0f;
};

// Registers the two health-bar templates.
void RegisterGaugeTemplates(engine::AssetStore& store);

} // namespace korvane
