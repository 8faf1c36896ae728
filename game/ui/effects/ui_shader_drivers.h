#pragma once
// Widgets that drive an image's shader or sprite from their template values:
//
//   UiDiagonalShineControl, UiFishEyeControl, UiPulseControl  give the image its own material
//                    copy when enabled, write their values into it every frame (so animating the
//                    fields animates the effect) and give the image its previous material back
//                    when disabled. The shine copies its MaterialChange on every enable and drops
//                    the copy when disabled; the other two copy the image's own material once per
//                    enable cycle.
//   UiBlurUvAnim     an icon holder for blurred stat icons (its blur amount has no effect).
//   UiCloneSprite    takes the target image's sprite the first frame it has one, once.
//   UiFixPosition    pins its object's world position after every frame's updates.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "game/ui/ui_component.h"

namespace engine {
class Image;
} // namespace engine

namespace korvane {

// The shared part of the drivers: the image, its previous material and the copy written to.
class UiShaderDriver : public engine::Behaviour {
public:
    bool DisableInEditor = false; // an editor-only flag
    engine::Material* Copy() const { return m_copy.get(); }
    bool Initialized() const { return m_initialized; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The material the copy is made of on enable; null keeps the copy made before.
    virtual std::shared_ptr<engine::Material> Source() const = 0;
    virtual void Write(engine::Material& material) const = 0;
    virtual bool DropCopyOnDisable() const { return false; }

private:
    engine::Ref<engine::Image> m_image;
    std::shared_ptr<engine::Material> m_previous;
    std::shared_ptr<engine::Material> m_copy;
    bool m_initialized = false;
};

class UiDiagonalShineControl : public UiShaderDriver {
public:
    std::shared_ptr<engine::Material> MaterialChange;
    engine::Vector2 ShineOffset{0.0f, 0.0f};
    float Scale = 3.53f;
    float Rotate = -0.28f;
    float Contrast = 0.01f;

protected:
    std::shared_ptr<engine::Material> Source() const override { return MaterialChange; }
    void Write(engine::Material& material) const override;
    bool DropCopyOnDisable() const override { return true; }
};

class UiFishEyeControl : public UiShaderDriver {
public:
    engine::Vector3 VertexAmount;
    engine::Vector2 Center;
    engine::Vector2 Offset;
    float Scale = 0.0f;

protected:
    std::shared_ptr<engine::Material> Source() const override { return nullptr; }
    void Write(engine::Material& material) const override;
};

class UiPulseControl : public UiShaderDriver {
public:
    float Speed = 0.0f;
    float SizeRatio = 0.0f;
    float RippleCount = -0.001f;
    engine::Vector2 RippleCenter{0.0f, 0.0f};
    float RippleStrength = 0.1f;
    float NormalStrength = 0.01f;

protected:
    std::shared_ptr<engine::Material> Source() const override { return nullptr; }
    void Write(engine::Material& material) const override;
};

class UiBlurUvAnim : public UiComponent {
public:
    std::shared_ptr<engine::Material> BlurMaterial;

    void SetSprite(const std::string& address);
    // Kept for the callers; the blur is the template material's.
    void SetBlurAmount(float amount) { (void)amount; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_image;
};

class UiCloneSprite : public engine::Behaviour {
public:
    engine::Ref<engine::Image> targetGraphic;

    bool Taken() const { return m_taken; }

protected:
    void Update() override;

private:
    bool m_taken = false;
};

class UiFixPosition : public engine::Behaviour {
public:
    engine::Vector3 positionPreferred;

protected:
    void LateUpdate() override;
};

} // namespace korvane
