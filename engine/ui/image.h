// Image: a graphic that shows a sprite by asset address ("Atlas/ui.spriteatlas[guest]"), simple,
// sliced, tiled or filled; a filled image shows FillAmount (0..1) of itself by its fill method.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class EImageType { SIMPLE, SLICED, TILED, FILLED };
enum class EFillMethod { HORIZONTAL, VERTICAL, RADIAL_90, RADIAL_180, RADIAL_360 };

class Image : public Graphic {
public:
    // "" (or "none") shows no sprite: the image draws its colour.
    const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string address) { m_sprite = std::move(address); }
    bool HasSprite() const;

    EImageType Type() const { return m_type; }
    void SetType(EImageType type) { m_type = type; }
    EFillMethod FillMethod() const { return m_fillMethod; }
    void SetFillMethod(EFillMethod method) { m_fillMethod = method; }
    // Clamped to 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // Which edge or corner the fill starts from (0 = left / bottom / first corner).
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

private:
    std::string m_sprite;
    EImageType m_type = EImageType::SIMPLE;
    EFillMethod m_fillMethod = EFillMethod::RADIAL_360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
