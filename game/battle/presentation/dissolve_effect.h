// DissolveEffect: dissolves an object's renderers in or out through the shader amount "_Amount"
// (0 whole, 1 gone), written into each renderer's property block so that shared materials stay
// untouched. Enabling the object runs a dissolve out over Duration, after which it snaps back whole.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {
class Renderer;
}

namespace korvane {

class DissolveEffect final : public engine::Behaviour {
public:
    // Toward 0 (show) or 1 over Duration seconds of scaled time; at the end callback runs (it may
    // be empty) and the amount goes back to 0.
    void Fade(bool show, std::function<void()> callback);
    // Amount 0 at once.
    void Reset();

    float Duration = 0.8f; // seconds
    float Amount() const { return dissolveAmount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply();

    float dissolveAmount = 0.0f;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::MaterialPropertyBlock>> renders;
    engine::Tween m_fade;
};

} // namespace korvane
