/*
 * Eases gauge values and shows them in one of three ways: as the x scale of a fill transform, as
 * floats on a material, or as floats in a renderer's property block. TweenOn is the shared path:
 * its getter reads the gauge's current value, and its setter stores each eased value and writes it
 * out. The material and experience gauges also run a second tween that fades a flash to 0.
 */
#include "game/battle/presentation/gauges/gauge.h"

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween_manager.h"

namespace korvane {
namespace {

struct GaugeIds {
    int amount = engine::Shader::PropertyToID("_Amount");
    int isFull = engine::Shader::PropertyToID("_IsFull");
    int flash = engine::Shader::PropertyToID("_FlashOpacity");
};

const GaugeIds& Ids()
{
    // Built on the first call, so the shader names are looked up once and not while the program
    // loads.
    static const GaugeIds ids;
    return ids;
}

// A float tween whose getter and setter reach the gauge through a handle, bound to its life.
// The accessors are captureless, so each callback holds the handle alone and fits in place in its
// std::function: a bar eased on every hit allocates nothing for them.
template <class G, class Get, class Set> engine::Tween TweenOn(G* gauge, Get, Set, float end, float duration)
{
    // The Get and Set arguments are unnamed because only their types are used: the callbacks make
    // a fresh Get{} or Set{} on each call, which a lambda with captures would not allow.
    static_assert(std::is_empty_v<Get> && std::is_empty_v<Set>, "gauge accessors capture nothing");
    const engine::Ref<G> self(gauge);
    return engine::TweenManager::Default()
        .To<float>([self] { return self ? Get{}(*self.Get()) : 0.0f; },
                   [self](float value) {
                       if (self)
                           Set{}(*self.Get(), value);
                   },
                   end, duration)
        .SetLink(gauge);
}

} // namespace

// ---- OneLayerGaugeMasked ----

void OneLayerGaugeMasked::Awake()
{
    if (engine::Transform* fill = TopLayer.Get())
        _originLocalScale = fill->LocalScale();
}

void OneLayerGaugeMasked::Initialize(float, float)
{
    _curValue = 1.0f;
    GetTransform()->SetLocalScale(engine::Vector3::One());
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // A zero scale here means no usable scale was recorded, as when Awake found no fill; writing
    // it would collapse the fill to nothing.
    if (engine::Transform* fill = TopLayer.Get(); fill && _originLocalScale != engine::Vector3{})
        fill->SetLocalScale(_originLocalScale);
}

void OneLayerGaugeMasked::UpdateValue(float val)
{
    // Two tweens would both write _curValue. The new one takes over from the value now shown, so a
    // hit in the middle of an ease does not jump.
    m_valueTween.Kill();
    m_valueTween = TweenOn(
        this, [](const OneLayerGaugeMasked& g) { return g._curValue; },
        [](OneLayerGaugeMasked& g, float value) { g.Show(value); }, val, kEaseDuration);
}

void OneLayerGaugeMasked::Show(float value)
{
    _curValue = value;
    // Scales from the recorded width, not the present one, so steps do not compound: a width of 2
    // at value 0.25 gives 0.5.
    if (engine::Transform* fill = TopLayer.Get())
        fill->SetLocalScale({_originLocalScale.x * value, _originLocalScale.y, _originLocalScale.z});
}

// ---- the material gauges ----

void MaterialGauge::Bind(std::shared_ptr<engine::Material> material)
{
    m_material = std::move(material);
    _curValue = 1.0f;
    SetFloat(Ids().amount, 0.0f);
}

void MaterialGauge::SetFloat(int id, float value)
{
    // Without a material the write is dropped, while the tweens go on updating the gauge's own
    // values.
    if (m_material)
        m_material->SetFloat(id, value);
}

void MaterialGauge::UpdateValue(float val)
{
    // An unchanged value starts nothing, so reporting the same value again does not flash the bar.
    if (val == _lastVal)
        return;
    const float full = val >= 1.0f ? 1.0f : 0.0f;
    SetFloat(Ids().isFull, full);
    SetFloat(Ids().flash, full);

    const float shown = _curValue; // before this change
    m_valueTween.Kill();
    m_valueTween = TweenOn(
        this, [](const MaterialGauge& g) { return g._curValue; },
        [](MaterialGauge& g, float value) {
            g._curValue = value;
            g.SetFloat(Ids().amount, value);
        },
        val, kEaseDuration);
    // A flash still running is left to finish, so rapid changes do not restart it.
    if (!_tween.IsActive()) {
        _curFlashOpacity = FlashOpacityMax;
        // Judged by the value shown before the change: a drop from 0.5 to 0.3 flashes for the full
        // FlashAnimDur, a later one from 0.3 for half of it. Exactly 0.4 counts as low.
        const float duration = shown > 0.4f ? FlashAnimDur : FlashAnimDur * 0.5f;
        _tween = TweenOn(
            this, [](const MaterialGauge& g) { return g._curFlashOpacity; },
            [](MaterialGauge& g, float value) {
                g._curFlashOpacity = value;
                g.SetFloat(Ids().flash, value);
            },
            0.0f, duration);
    }
    _lastVal = val;
}

void OneLayerGaugeMaterialed::Awake()
{
    engine::SpriteRenderer* fill = TopLayer.Get();
    Bind(fill ? fill->GetMaterial() : nullptr);
}

void OneLayerGaugeMaterialed::Initialize(float, float)
{
    if (auto material = GaugeMaterial())
        material->SetFloat(Ids().amount, 1.0f);
}

// ---- ExpGauge ----

void ExpGauge::Awake()
{
    render = GetComponent<engine::Renderer>();
    Write(Ids().isFull, 0.0f);
    Write(Ids().flash, 0.0f);
}

void ExpGauge::Write(int id, float value)
{
    mpb.SetFloat(id, value);
    if (engine::Renderer* renderer = render.Get())
        renderer->SetPropertyBlock(mpb);
}

void ExpGauge::SetValue(float val, bool immediate)
{
    const float full = val >= 1.0f ? 1.0f : 0.0f;
    // These two only change the local block; they reach the renderer with the next Write, which
    // sends the whole block. That is the amount's Write below when immediate, else a step of one
    // of the tweens.
    mpb.SetFloat(Ids().isFull, full);
    mpb.SetFloat(Ids().flash, full);
    if (immediate) {
        curValue = val;
        Write(Ids().amount, val);
        return;
    }
    TweenOn(
        this, [](const ExpGauge& g) { return g.curValue; },
        [](ExpGauge& g, float value) {
            g.curValue = value;
            g.Write(Ids().amount, value);
        },
        val, Gauge::kEaseDuration);
    // Set before the tween is made, since its getter supplies the start of the fade.
    curFlashOpacity = FlashOpacityMax;
    TweenOn(
        this, [](const ExpGauge& g) { return g.curFlashOpacity; },
        [](ExpGauge& g, float value) {
            g.curFlashOpacity = value;
            g.Write(Ids().flash, value);
        },
        0.0f, 0.15f);
}

} // namespace korvane
