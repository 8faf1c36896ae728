#pragma once
// Effect widgets that move things:
//
//   UiLineLinked             a line from its own anchored position to an IUiLineLinkable end:
//                            turned towards it, as long as the distance, with a fill that fills
//                            in 0.5 s (the special-ability board's links).
//   UiRigidbody2DEffector    applies its force to its bodies once per set trigger, after the
//                            frame's updates (a trigger set twice in a frame applies once).
//   UiTweenAnim, UiScaleTweenAnim  small tweens that play when shown and die with the widget.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_component.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace korvane {

// The end of a linked line.
class IUiLineLinkable {
public:
    virtual ~IUiLineLinkable() = default;
    virtual engine::Transform* LineRoot() const = 0;
    // In the same space as the line's own anchored position.
    virtual engine::Vector2 GetLinePosAnchored() const = 0;
};

class UiLineLinked : public UiComponent {
public:
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<engine::RectTransform> lineRoot; // its width is the line's length
    engine::Ref<engine::Image> imgFill;

    void Link(const IUiLineLinkable& dest);
    // Moves the line to the origin's line root first.
    void Link(const IUiLineLinkable& origin, const IUiLineLinkable& dest);
    void AnimFill(bool bTween);
};

class UiRigidbody2DEffector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;
    engine::Vector2 forceValue;
    engine::EForceMode2D forceMode = engine::EForceMode2D::IMPULSE;
    bool ForceTrigger = false; // set from outside, typically by an animation

protected:
    void OnEnable() override;
    void OnDisable() override { ForceTrigger = false; }
    void LateUpdate() override;
};

class UiTweenAnim : public UiComponent {
public:
    bool AnimWhenActive = true;
    float animDur = 0.2f; // seconds

    virtual void PlayAnim() = 0;
    virtual void KillTween() = 0;

protected:
    void OnEnable() override
    {
        if (AnimWhenActive)
            PlayAnim();
    }
    void OnDestroy() override { KillTween(); }
};

class UiScaleTweenAnim : public UiTweenAnim {
public:
    engine::EEase easeType = engine::EEase::LINEAR;
    engine::Vector2 startScale{1.0f, 1.0f};
    engine::Vector2 destScale{1.0f, 1.0f};

    // The scale goes from (startScale, 0) to (destScale, 0); the depth scale stays 0.
    void PlayAnim() override;
    // Ends the rect's tweens without completing them.
    void KillTween() override;
};

} // namespace korvane
