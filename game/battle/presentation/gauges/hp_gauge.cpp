#include "game/battle/presentation/gauges/hp_gauge.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_manager.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

void HpGauge::UpdateValue(float value)
{
    if (Gauge* shown = gauge.Get())
        shown->UpdateValue(engine::Mathf::Clamp01(value));
    if (value > 1.0f)
        return;
    engine::Color tint = engine::Color::White();
    if (m_lastValue)
        tint = value > *m_lastValue ? PositiveColor : (value < *m_lastValue ? NegativeColor : tint);
    FadeIn(tint);
    m_lastValue = value;
}

void HpGauge::FadeIn(engine::Color tint)
{
    for (engine::Tween& fade : m_fades)
        fade.Kill();
    m_fades.clear();
    for (const auto& sprite : FadeRenderers) {
        engine::SpriteRenderer* renderer = sprite.Get();
        if (!renderer)
            continue;
        renderer->SetColor({tint.r, tint.g, tint.b, 0.0f});
        const engine::Ref<engine::SpriteRenderer> handle(renderer);
        m_fades.push_back(engine::TweenManager::Default()
                              .To<float>([handle] { return handle ? handle->GetColor().a : 1.0f; },
                                         [handle](float alpha) {
                                             if (!handle)
                                                 return;
                                             engine::Color color = handle->GetColor();
                                             color.a = alpha;
                                             handle->SetColor(color);
                                         },
                                         1.0f, FadeDur)
                              .SetLink(renderer));
    }
}

void HpGauge::OnGetFromPool() { GetGameObject()->SetActive(true); }

void HpGauge::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void HpGauge::ClearWhenHide()
{
    for (engine::Tween& fade : m_fades)
        fade.Kill();
    m_fades.clear();
    m_lastValue.reset();
}

namespace {

engine::SpriteRenderer* Sprite(engine::GameObject* object, const std::string& sprite, int order)
{
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*renderer, "Atlas/ingame.spriteatlas[" + sprite + "]");
    renderer->SetSortingLayerName("UiActor");
    renderer->SetSortingOrder(order);
    return renderer;
}

// A bar: a frame, and the fill whose own material copy the gauge writes.
engine::GameObject* BuildHpGauge(const char* name, const std::string& frameSprite, const std::string& fillSprite)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* hp = root->AddComponent<HpGauge>();
    engine::GameObject* frame = engine::GameObject::Create("Frame", root->GetTransform());
    engine::GameObject* bar = engine::GameObject::Create("Gauge", root->GetTransform());
    engine::GameObject* fill = engine::GameObject::Create("Fill", bar->GetTransform());
    auto* fillRenderer = Sprite(fill, fillSprite, 1);
    fillRenderer->SetSharedMaterial(std::make_shared<engine::Material>("Korvane/Gauge", "gauge"));
    auto* gauge = bar->AddComponent<OneLayerGaugeMaterialed>();
    gauge->TopLayer = fillRenderer;
    hp->gauge = gauge;
    hp->FadeRenderers = {Sprite(frame, frameSprite, 0), fillRenderer};
    return root;
}

} // namespace

void RegisterGaugeTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(HpGauge::kNormalAddress),
                           [] { return BuildHpGauge("hp_gauge_normal", "hp_frame_normal", "hp_fill_normal"); });
    store.RegisterTemplate(std::string(HpGauge::kRoyalAddress),
                           [] { return BuildHpGauge("hp_gauge_royal", "hp_frame_royal", "hp_fill_royal"); });
}

} // namespace korvane
