// Graphic: a drawable UI element on a RectTransform under a canvas — its colour, whether UI
// raycasts may hit it, and its material. The presenter draws colour × tint (the tint is what
// selectables fade) × the canvas groups' alpha.
//
// A raycast hits a graphic when it is active and enabled, its raycast-target flag is on, it lies
// under a canvas, the point is inside its rectangle, and no filter on it or its ancestors (canvas
// groups that block raycasts, masks that clip the point) refuses; the walk stops above the first
// canvas that overrides sorting.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    // Adds the object's RectTransform when it has none, so templates can place it at once.
    Graphic();

    // Every graphic of the loaded objects in scene order: the active and enabled ones, or with
    // includeInactive every one (input blocking records and restores the inactive ones too, so a
    // panel shown during a block comes back with its own flags).
    static std::vector<Graphic*> FindAll(bool includeInactive = false);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Sets the colour's alpha only.
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    // The material drawn with: its own copy once made, else the shared one (or the default UI
    // material, shader "UI/Default").
    ::engine::Material* Material() const;
    // Shares material (nullptr: the default material); drops the graphic's own copy.
    void SetMaterial(std::shared_ptr<::engine::Material> material);
    std::shared_ptr<::engine::Material> SharedMaterial() const { return m_material; }
    // Gives the graphic its own copy of its current material (once) and returns it, so per-object
    // parameters leave the shared material untouched.
    ::engine::Material* MaterialInstance();
    bool HasMaterialInstance() const { return m_ownsMaterial; }
    // The material the canvas draws this graphic with: Material() unless a subclass modifies it
    // (a cut-out answers a stencil variant). Asked each time the graphic is drawn.
    virtual std::shared_ptr<const ::engine::Material> MaterialForRendering() const;

    // The multiplier selectables and cross-fades drive (white by default).
    Color TintColor() const { return m_tint; }
    void SetTintColor(Color color) { m_tint = color; }
    // Fades the tint to targetColor over duration seconds (unscaled when ignoreTimeScale); without
    // useAlpha the tint's alpha stays. A new fade replaces a running one; 0 s sets it at once.
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;
    // Colour × tint × canvas groups' alpha: what is shown.
    Color DisplayedColor() const;

    // Whether this graphic draws anything (the raycast-only graphic does not).
    virtual bool DrawsGeometry() const { return true; }
    // The filter walk of the header comment (the rectangle test is the raycaster's).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
    std::shared_ptr<::engine::Material> m_material;
    bool m_ownsMaterial = false;
    Tween m_fade;
};

// Hit by raycasts over its rectangle, draws nothing: an invisible click area.
class NonDrawingGraphic : public Graphic {
public:
    bool DrawsGeometry() const override { return false; }
};

} // namespace engine
