// Image: a graphic that shows a sprite by asset address ("Atlas/ui.spriteatlas[guest]"), simple,
// sliced, tiled or filled; a filled image shows FillAmount (0..1) of itself by its fill method.
// When it is given the loaded sprite as well, it answers the sprite's native size (its rectangle
// on the sheet, in pixels = canvas units at scale 1) as its preferred size to layouts.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class EImageType { SIMPLE, SLICED, TILED, FILLED };
enum class EFillMethod { HORIZONTAL, VERTICAL, RADIAL_90, RADIAL_180, RADIAL_360 };

class Image : public Graphic, public ILayoutElement {
public:
    // "" (or "none") shows no sprite: the image draws its colour.
    const std::string& Sprite() const { return m_sprite; }
    // Shows the sprite by address only: its native size is not known here.
    void SetSprite(std::string address);
    // Shows the sprite of that address and keeps its loaded data, which gives the native size.
    void SetSprite(std::string address, const ::engine::Sprite& sprite);
    bool HasSprite() const;
    // The loaded sprite when one was given with the address, else null.
    const ::engine::Sprite* GetSprite() const { return m_spriteData ? &*m_spriteData : nullptr; }
    // The loaded sprite's rectangle size, when the image shows a sprite whose size is known.
    std::optional<Vector2> NativeSize() const;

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

    // ILayoutElement: the native size when known; no say otherwise.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void SetLayoutDirty();

    std::string m_sprite;
    std::optional<::engine::Sprite> m_spriteData;
    EImageType m_type = EImageType::SIMPLE;
    EFillMethod m_fillMethod = EFillMethod::RADIAL_360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
