// PostEffectControl: feeds the pixelation settings of its volume's profile every frame from its
// own pixelingParam, so that an animation or a script can drive them. Without a pixelation
// component in the profile it does nothing.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/volume.h"
#include "game/battle/render/post_process_components.h"

namespace korvane {

struct EffectPixelingParam {
    float Intensity = 0.0f;
    int Bits = 0;
    engine::Color TintColor{0.0f, 1.0f, 1.0f, 1.0f};
};

class PostEffectControl final : public engine::Behaviour {
public:
    EffectPixelingParam pixelingParam;
    engine::Ref<engine::Volume> volume;

    EffectPixelingComponent* PixelingComponent() const { return _effectPixelingComponent; }

protected:
    // Finds the pixelation component in the volume's profile.
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::VolumeProfile> m_profile; // keeps the component alive
    EffectPixelingComponent* _effectPixelingComponent = nullptr;
};

} // namespace korvane
