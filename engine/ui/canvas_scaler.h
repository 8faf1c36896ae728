// CanvasScaler: sets its canvas's scale factor every frame from the screen size.
//   CONSTANT_PIXEL_SIZE: ScaleFactor as set (1 by default).
//   SCALE_WITH_SCREEN_SIZE: the canvas is laid out for ReferenceResolution and scaled to the
//   screen. MATCH_WIDTH_OR_HEIGHT blends the width and height ratios logarithmically by
//   MatchWidthOrHeight (0 = follow the width, 1 = follow the height); EXPAND takes the smaller
//   ratio (the whole reference area stays visible), SHRINK the larger one.
//   CONSTANT_PHYSICAL_SIZE: keeps a physical size from the screen's dots per inch (FallbackScreenDpi
//   when the device reports none) over DefaultSpriteDpi.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;

enum class EScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE, CONSTANT_PHYSICAL_SIZE };
enum class EScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND, SHRINK };

class CanvasScaler : public Behaviour {
public:
    EScaleMode UiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(EScaleMode mode) { m_scaleMode = mode; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor > 0.01f ? factor : 0.01f; }
    // Pixels; 800 × 600 by default.
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    EScreenMatchMode ScreenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(EScreenMatchMode mode) { m_matchMode = mode; }
    // 0..1.
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    float FallbackScreenDpi() const { return m_fallbackDpi; }
    void SetFallbackScreenDpi(float dpi) { m_fallbackDpi = dpi; }
    float DefaultSpriteDpi() const { return m_spriteDpi; }
    void SetDefaultSpriteDpi(float dpi) { m_spriteDpi = dpi > 1.0f ? dpi : 1.0f; }

    // The factor the current mode gives for a screen of the given size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies the mode to the canvas now (also every frame while enabled).
    void Handle();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EScaleMode m_scaleMode = EScaleMode::CONSTANT_PIXEL_SIZE;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    EScreenMatchMode m_matchMode = EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    float m_match = 0.0f;
    float m_fallbackDpi = 96.0f;
    float m_spriteDpi = 96.0f;
};

} // namespace engine
