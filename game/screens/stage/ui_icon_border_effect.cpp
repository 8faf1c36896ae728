/*
 * Fills an icon and its overlay, tints two particle systems and animates the overlay's material.
 * RefreshUi stores the colour and gives the overlay its own material copy; Update then writes the
 * shader values to that copy each frame while the overlay is enabled. OnDisable puts the shared
 * material back, so Update stays idle until the next RefreshUi makes a new copy.
 */
#include "game/screens/stage/ui_icon_border_effect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace korvane {

void UiIconBorderEffect::Awake() { Initialize(); }

void UiIconBorderEffect::Initialize()
{
    // RefreshUi calls this too, so it may run before or after Awake. Without the guard, a later
    // call would hide a border already on show.
    if (m_init)
        return;
    m_init = true;
    GetGameObject()->SetActive(false);
    if (engine::Image* icon = imgIcon.Get())
        icon->SetSprite({});
    if (engine::Image* overlay = imgIconOverlay.Get()) {
        overlay->SetSprite({});
        overlay->SetEnabled(false);
    }
}

void UiIconBorderEffect::TakeColors(engine::ParticleSystem* system, engine::Gradient& target, engine::Color color,
                                    const engine::Gradient* gradient)
{
    if (gradient) {
        target = *gradient;
    } else {
        target = engine::Gradient();
        // One colour key and one alpha key give a constant gradient.
        target.SetKeys({{color, 0.0f}}, {{color.a, 0.0f}});
    }
    // The particles are born in the colour the gradient starts with.
    if (system)
        system->SetStartColor(target.Evaluate(0.0f));
}

void UiIconBorderEffect::RefreshUi(const std::string& iconAddress, engine::Color color,
                                   const engine::Gradient* gradient, bool animate)
{
    Initialize();
    engine::Image* overlay = imgIconOverlay.Get();
    if (overlay && !animate)
        overlay->SetEnabled(false);
    // The shared material must be saved before MaterialInstance replaces it, and only once per
    // copy, or OnDisable would restore the copy instead.
    if (overlay && !m_matClone) {
        m_sharedMaterial = overlay->SharedMaterial();
        overlay->MaterialInstance();
        m_matClone = true;
    }
    TakeColors(fadeIn.Get(), m_fadeInColors, color, gradient);
    TakeColors(fadeOut.Get(), m_fadeOutColors, color, gradient);
    if (engine::Image* icon = imgIcon.Get())
        icon->SetSprite(iconAddress);
    if (overlay) {
        overlay->SetSprite(iconAddress);
        overlay->SetColor(color);
    }
    m_iconOverlayColor = color;
}

void UiIconBorderEffect::Clear()
{
    for (engine::Image* image : {imgIcon.Get(), imgIconOverlay.Get()})
        if (image) {
            image->SetSprite({});
            image->SetEnabled(false);
        }
}

void UiIconBorderEffect::Update()
{
    engine::Image* overlay = imgIconOverlay.Get();
    if (!overlay || !overlay->Enabled() || !m_matClone)
        return;
    engine::Material* material = overlay->Material();
    // Intensity counts in powers of two: 0 keeps the colour, 1 doubles it and 2 makes it four
    // times as bright. Alpha is left unscaled.
    const float scale = std::exp2(OverlayColorIntensity);
    material->SetFloat(kThicknessParameter, Thickness);
    material->SetColor(kDissolveColorParameter,
                       {m_iconOverlayColor.r * scale, m_iconOverlayColor.g * scale, m_iconOverlayColor.b * scale,
                        m_iconOverlayColor.a});
}

void UiIconBorderEffect::LateUpdate()
{
    // The icon's enabled state follows its sprite each frame, so an icon that Clear turned off
    // returns once RefreshUi gives it a sprite.
    if (engine::Image* icon = imgIcon.Get())
        icon->SetEnabled(icon->HasSprite());
}

void UiIconBorderEffect::OnDisable()
{
    if (engine::Image* overlay = imgIconOverlay.Get(); overlay && m_matClone) {
        overlay->SetMaterial(m_sharedMaterial);
        m_matClone = false;
    }
}

} // namespace korvane
