/*
 * Builds the health bar and drives its two effects: the fill amount goes to the held Gauge, while
 * visibility and the change flash are tweens on the sprites' colours. Awake collects the sprites,
 * and UpdateValue compares the new value with the last one to pick a plain or a coloured fade.
 * Both fades add their tweens to the one _sequence, so ResetTween has to renew it before either is
 * called. The two templates share one builder and differ in name and sprites.
 */
#include "game/battle/presentation/gauges/hp_gauge.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_manager.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

void HpGauge::Awake()
{
    _renderers.clear();
    for (engine::SpriteRenderer* renderer : GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        _renderers.emplace_back(renderer);
    _sequence = engine::TweenManager::Default().CreateSequence();
    InitialGauge();
}

void HpGauge::UpdateValue(float val)
{
    if (Gauge* shown = gauge.Get())
        shown->UpdateValue(engine::Mathf::Clamp01(val));
    // A value above 1 leaves a running fade alone. After 0.8, a value of 0.5 takes NegativeColor,
    // while 0.8 again takes PositiveColor because equal counts as a rise.
    if (val <= 1.0f) {
        ResetTween();
        if (_lastValueNormal == 0.0f)
            TweenFade();
        else
            TweenFadeColored(val >= _lastValueNormal ? PositiveColor : NegativeColor);
    }
    // Stored unclamped: after 1.2 a value of 1 counts as a drop, though the gauge was handed 1
    // both times. A stored 0 makes the next value fade in without a flash.
    _lastValueNormal = val;
}

void HpGauge::InitialGauge()
{
    // DefaultColor is opaque unless changed, so the tint comes first and the loop then clears the
    // alpha; the other way round the fill would stay visible.
    if (engine::SpriteRenderer* fill = FillRenderer.Get())
        fill->SetColor(DefaultColor);
    for (const auto& renderer : _renderers)
        if (engine::SpriteRenderer* live = renderer.Get()) {
            engine::Color color = live->GetColor();
            color.a = 0.0f;
            live->SetColor(color);
        }
}

void HpGauge::ResetTween()
{
    _sequence.Kill(false);
    _sequence = engine::TweenManager::Default().CreateSequence();
}

namespace {

// The colour (or only the alpha) of a renderer, eased; ends with the renderer.
engine::Tween TweenRendererColor(engine::SpriteRenderer* renderer, engine::Color end, float duration, bool alphaOnly)
{
    // Both lambdas hold this Ref instead of the raw pointer, so a step after the renderer is gone
    // writes nothing.
    const engine::Ref<engine::SpriteRenderer> handle(renderer);
    return engine::TweenManager::Default()
        .To<engine::Color>([handle] { return handle ? handle->GetColor() : engine::Color::White(); },
                           [handle, alphaOnly](engine::Color color) {
                               if (!handle)
                                   return;
                               if (alphaOnly) {
                                   // Takes the renderer's present colour and replaces the alpha
                                   // alone, so a fade leaves the fill's flash tint as it is.
                                   engine::Color now = handle->GetColor();
                                   now.a = color.a;
                                   color = now;
                               }
                               handle->SetColor(color);
                           },
                           end, duration)
        .SetLink(renderer);
}

engine::Color WithAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

} // namespace

void HpGauge::TweenFadeColored(engine::Color color)
{
    engine::SpriteRenderer* fill = FillRenderer.Get();
    if (fill) {
        fill->SetColor(WithAlpha(color, 0.0f));
        // The flash writes the alpha too, so it waits out the 0.15 s fade-in; it ends at 0.4 s,
        // before the fade-out starts at 0.75 s. Append relies on an empty sequence, or the flash
        // would start after whatever is already in it.
        _sequence.Append(TweenRendererColor(fill, DefaultColor, kFlashBackDur, false).SetDelay(kFlashDelay));
    }
    TweenFade();
}

void HpGauge::TweenFade()
{
    for (const auto& renderer : _renderers) {
        engine::SpriteRenderer* live = renderer.Get();
        if (!live)
            continue;
        _sequence.Insert(0.0f, TweenRendererColor(live, WithAlpha(live->GetColor(), 1.0f), kFadeInDur, true));
        _sequence.Insert(kFadeOutAt, TweenRendererColor(live, WithAlpha(live->GetColor(), 0.0f), kFadeOutDur, true));
    }
    _sequence.Play();
}

void HpGauge::OnGetFromPool()
{
    // The old sequence is stopped before the colours are reset, or it could go on writing over
    // them; the object is activated last, when it is already transparent.
    ResetTween();
    _lastValueNormal = 0.0f;
    InitialGauge();
    GetGameObject()->SetActive(true);
}

void HpGauge::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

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
    engine::GameObject* frame = engine::GameObject::Create("Frame", root->GetTransform());
    engine::GameObject* bar = engine::GameObject::Create("Gauge", root->GetTransform());
    engine::GameObject* fill = engine::GameObject::Create("Fill", bar->GetTransform());
    auto* fillRenderer = Sprite(fill, fillSprite, 1);
    fillRenderer->SetSharedMaterial(std::make_shared<engine::Material>("Korvane/Gauge", "gauge"));
    auto* gauge = bar->AddComponent<OneLayerGaugeMaterialed>();
    gauge->TopLayer = fillRenderer;
    (void)Sprite(frame, frameSprite, 0);
    // Added last: it collects the sprites below it when it wakes.
    auto* hp = root->AddComponent<HpGauge>();
    hp->gauge = gauge;
    hp->FillRenderer = fillRenderer;
    // FillRenderer is assigned only after the component was added, so a reset made earlier could
    // not have tinted the fill.
    hp->InitialGauge();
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
