/*
 * Drives one dissolve amount for a whole object: Awake collects the renderers with their property
 * blocks, a tween started by Fade changes the amount, and Apply copies it into each block and onto
 * the renderers still alive.
 */
#include "game/battle/presentation/dissolve_effect.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"

namespace korvane {
namespace {

const int kAmount = engine::Shader::PropertyToID("_Amount");

} // namespace

void DissolveEffect::Awake()
{
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>()) {
        engine::MaterialPropertyBlock block;
        // Starts from the block the renderer already has, because Apply sets the whole block back
        // and would otherwise drop other properties held in it.
        renderer->GetPropertyBlock(block);
        renders.emplace_back(renderer, std::move(block));
    }
    dissolveAmount = 0.0f;
    Apply();
}

void DissolveEffect::OnEnable()
{
    dissolveAmount = 0.0f;
    Apply();
    Fade(false, nullptr);
}

void DissolveEffect::OnDestroy()
{
    m_fade.Kill();
    renders.clear();
    renders.shrink_to_fit();
}

void DissolveEffect::Apply()
{
    for (auto& [renderer, block] : renders) {
        block.SetFloat(kAmount, dissolveAmount);
        if (engine::Renderer* live = renderer.Get())
            live->SetPropertyBlock(block);
    }
}

void DissolveEffect::Reset()
{
    dissolveAmount = 0.0f;
    Apply();
}

void DissolveEffect::Fade(bool show, std::function<void()> callback)
{
    // A new fade replaces one still running.
    m_fade.Kill();
    // Starts from the current amount: a fade in begun at 0.6 runs from 0.6 to 0, still over the
    // full Duration.
    m_fade = engine::TweenManager::Default()
                 .To<float>([this] { return dissolveAmount; },
                            [this](float value) {
                                dissolveAmount = value;
                                Apply();
                            },
                            show ? 0.0f : 1.0f, Duration)
                 .SetLink(this)
                 .OnComplete([reset = engine::BindLive(this, &DissolveEffect::Reset), callback = std::move(callback)] {
                     // Runs before the reset, so a callback that hides the object does so while
                     // the end amount still shows.
                     if (callback)
                         callback();
                     reset();
                 });
}

} // namespace korvane
