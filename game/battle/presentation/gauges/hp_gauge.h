// HpGauge: the pooled health bar over a dice unit. It holds one Gauge and hands it the unit's
// health ratio clamped to 0..1; on every change up to 1 it fades its sprites in, tinted with its
// positive colour when the value rose and its negative colour when it fell (untinted on the first
// change). It never calls the gauge's Initialize. Two templates hold one: "hp_gauge_normal" for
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

    engine::Ref<Gauge> gauge;
    // The sprites that fade in on a change.
    std::vector<engine::Ref<engine::SpriteRenderer>> FadeRenderers;
    engine::Color PositiveColor{0.7f, 1.0f, 0.7f, 1.0f};
    engine::Color NegativeColor{1.0f, 0.6f, 0.6f, 1.0f};
    float FadeDur = 0.3f; // seconds

    void UpdateValue(float value);
    // The value last shown; none before the first change.
    std::optional<float> LastValue() const { return m_lastValue; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    // Forgets the last value (the next change fades untinted) and stops the fade.
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}

private:
    void FadeIn(engine::Color tint);

    std::optional<float> m_lastValue;
    std::vector<engine::Tween> m_fades;
};

// Registers the two health-bar templates.
void RegisterGaugeTemplates(engine::AssetStore& store);

} // namespace korvane
