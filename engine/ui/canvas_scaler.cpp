/*
 * Turns the screen size into a canvas scale factor. ComputeScaleFactor only calculates the number
 * for the current mode, and Handle hands it to the root canvas on the same object. Handle runs on
 * enable and on each update, so a changed setting or screen size takes effect without the setters
 * touching the canvas.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    // A zero reference would divide by zero; keep it a sensible minimum.
    constexpr float kMinimum = 0.00001f;
    m_referenceResolution = {Mathf::Max(resolution.x, kMinimum), Mathf::Max(resolution.y, kMinimum)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_match = Mathf::Clamp01(match); }

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const
{
    switch (m_scaleMode) {
    case EScaleMode::CONSTANT_PIXEL_SIZE:
        return m_scaleFactor;
    case EScaleMode::SCALE_WITH_SCREEN_SIZE: {
        const Vector2 ratio{screenSize.x / m_referenceResolution.x, screenSize.y / m_referenceResolution.y};
        switch (m_matchMode) {
        case EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT: {
            // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 with a
            // match of 0.5 give logs 1 and -1, which blend to 0 and a factor of 1, where a plain
            // average would give 1.25.
            const float logWidth = std::log2(ratio.x);
            const float logHeight = std::log2(ratio.y);
            return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, m_match));
        }
        case EScreenMatchMode::EXPAND:
            return Mathf::Min(ratio.x, ratio.y);
        case EScreenMatchMode::SHRINK:
            return Mathf::Max(ratio.x, ratio.y);
        }
        return 1.0f;
    }
    case EScaleMode::CONSTANT_PHYSICAL_SIZE: {
        const float dpi = Screen::Dpi() > 0.0f ? Screen::Dpi() : m_fallbackDpi;
        return dpi / m_spriteDpi;
    }
    }
    return 1.0f;
}

void CanvasScaler::Handle()
{
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas())
        return;
    canvas->SetScaleFactor(
        ComputeScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
    // Comes after SetScaleFactor, so the root rectangle is updated with the new factor already in
    // place.
    canvas->UpdateRootRect();
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable()
{
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Update() { Handle(); }

} // namespace engine
