#pragma once
// The scene body of one dice as the dice and the formation screens see it. The battle's dice actor
// implements it; the same pooled body is shown in a board cell (UI mode, inside the cell's mask)
// and fights in the stage. A dice takes its body through the source the battle layer registers
// (DiceClass::SetActorSource) and hands it back to its pool.

#include <string_view>

#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Vessa {
struct RowSlotEffect;
}

namespace korvane {

class DiceClass;

class IDiceActor {
public:
    virtual ~IDiceActor() = default;

    virtual engine::GameObject* ActorObject() const = 0;
    virtual engine::Transform* ActorTransform() const = 0;
    // Binds the dice (borrowed) and shows or hides the object; refreshes the level dots.
    virtual void Initialize(DiceClass* dice, bool shown) = 0;
    // The body sprites without the object (the object stays as it is).
    virtual void ShowVisual(bool shown) = 0;
    // Parented under a screen's transform, placed, masked and on the screens' layer.
    virtual void SetUiMode(engine::Transform* parent, engine::ESpriteMaskInteraction interaction,
                           engine::Vector3 localPosition, engine::Vector3 scale, bool dim, bool active) = 0;
    virtual void ChangeMaskInteraction(engine::ESpriteMaskInteraction interaction) = 0;
    virtual void SetPhysicsState(bool enabled) = 0;
    virtual void PlayAnimation(std::string_view stateName) = 0;
    // The slot-effect twirl on the body sprites: on with an effect, off without.
    virtual void VfxSlotEffect(const Vessa::RowSlotEffect* effect) = 0;
    // Out of its parent, the body shown, the object active or not.
    virtual void Detach(bool active) = 0;

    // Raised by every body when it is destroyed (also a pooled one when its pool goes).
    static engine::Delegate<void(IDiceActor&)>& onDestroyed();
};

} // namespace korvane
