#pragma once
// The slot-effect mark of a board cell: the effect's icon with an overlay whose material draws a
// dissolving border in the effect's colour, and two particle systems that fade it in and out.
// The cell's animator shows the border object and turns the overlay on; this component only
// gives them their icon and colours and drives the overlay's two shader parameters each frame.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace engine {
class Image;
class Material;
class ParticleSystem;
} // namespace engine

namespace korvane {

class UiIconBorderEffect : public engine::Behaviour {
public:
    static constexpr const char* kThicknessParameter = "_Tickness";
    static constexpr const char* kDissolveColorParameter = "_DissolveColor";

    // --- template references and values ---
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgIconOverlay;
    engine::Ref<engine::ParticleSystem> fadeIn;
    engine::Ref<engine::ParticleSystem> fadeOut;
    float Thickness = 1.0f;
    float OverlayColorIntensity = 1.0f;

    // The first time only: hides the border object, takes both images' sprites and turns the
    // overlay off.
    void Initialize();
    // Gives both images the icon (an empty address: none) and the overlay the colour; the
    // particles take the gradient when one is given, else the plain colour. Without animate the
    // overlay is turned off.
    void RefreshUi(const std::string& iconAddress, engine::Color color, const engine::Gradient* gradient, bool animate);
    // Both images lose their sprite and are turned off.
    void Clear();

    // The colour over lifetime each particle system was given last.
    const engine::Gradient& FadeInColors() const { return m_fadeInColors; }
    const engine::Gradient& FadeOutColors() const { return m_fadeOutColors; }
    engine::Color OverlayColor() const { return m_iconOverlayColor; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    static void TakeColors(engine::ParticleSystem* system, engine::Gradient& target, engine::Color color,
                           const engine::Gradient* gradient);

    engine::Color m_iconOverlayColor = engine::Color::White();
    engine::Gradient m_fadeInColors;
    engine::Gradient m_fadeOutColors;
    // The overlay's material before it got its own copy, put back when the effect is disabled.
    std::shared_ptr<engine::Material> m_sharedMaterial;
    bool m_matClone = false;
    bool m_init = false;
};

} // namespace korvane
