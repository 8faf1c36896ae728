// DiceActor: the pooled body of one dice. The same body serves the formation screens (inside
// masks on the "UiActor" layer) and the stage (possessed by a DiceController on the battle
// layers). It shows the level dots, marks its body sprites for a slot effect, carries the
// colliders, and names where the hp gauge and the shield sit.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/actors/actor.h"
#include "game/player/dice/i_dice_actor.h"
#include "game/services/assets/i_pool_object.h"

namespace Vessa {
struct RowDice;
struct RowSlotEffect;
} // namespace Vessa

namespace korvane {

class DiceClass;

enum class EDiceViewState { DEFAULT = 0, PLAY = 1, UI = 2 };

class DiceActor : public Actor, public IPoolObject, public IDiceActor {
public:
    static constexpr std::string_view kDotsSprite = "Atlas/dice_common.spriteatlas[dots_{0}]";
    static constexpr std::string_view kTwirlProperty = "_bTwirlEffect";

    // Set on the template: the turnable and scalable part (the gauge and the shield hang on it)
    // and the level dots.
    engine::Ref<engine::Transform> BodyRoot;
    engine::Ref<engine::SpriteRenderer> DotsRenderer;
    engine::Vector3 CenterOffset{0.0f, 0.2f, 0.0f};  // added to the world position for every body point
    engine::Vector3 GaugeOffset{0.0f, -0.12f, 0.0f}; // local, under BodyRoot
    engine::Vector3 ShieldOffset{0.0f, 0.15f, 0.0f};
    engine::Vector3 ShieldScale{1.0f, 1.0f, 1.0f};

    // Shown or hidden by the flag; the dice (borrowed) and its colliders; the level dots.
    void Initialize(DiceClass* dice, bool shown) override;
    DiceClass* Dice() const { return m_dice; }
    const Vessa::RowDice* Row() const;
    void RefreshLevelDots();
    // The slot-effect twirl on the body sprites' own materials: 1 with an effect, 0 without.
    void VfxSlotEffect(const Vessa::RowSlotEffect* effect) override;
    void SetPhysicsState(bool enabled) override;
    void SetSortingLayer(std::string_view name);
    void ChangeMaskInteraction(engine::ESpriteMaskInteraction interaction) override;
    void ShowVisual(bool shown) override;
    void SetColor(engine::Color color);
    // DIR_LEFT: BodyRoot's x scale positive, DIR_RIGHT: negative; another side is an error.
    void UpdateDirection(EDirection side);
    void AttachHpGauge(engine::Transform* gauge);
    // Whether any sprite is visible to the main camera.
    bool InView() const;
    void AttachTo(engine::Transform* parent, engine::Vector3 scale, bool shown);
    void Detach(bool active) override;
    // The formation screens' view: parented, placed, masked, on "UiActor" (layers changed once).
    void SetUiMode(engine::Transform* parent, engine::ESpriteMaskInteraction interaction, engine::Vector3 localPosition,
                   engine::Vector3 scale, bool dim, bool active) override;
    void SetPlayMode();
    void SetDefaultState();
    void PlayAnimation(std::string_view stateName) override;

    engine::GameObject* ActorObject() const override { return GetGameObject(); }
    engine::Transform* ActorTransform() const override { return GetTransform(); }

    EDiceViewState ViewState() const { return m_viewState; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Renderers() const { return m_renderers; }
    const std::vector<engine::Ref<engine::Collider2D>>& Colliders() const { return m_colliders; }

    engine::Vector3 PointPos(EBodyPointType point) const override;
    engine::Quaternion PointRot(EBodyPointType point) const override;
    engine::Vector3 PositionTargeted(EBodyPointType point) const override;
    bool CanTakeBumpDamage() const override { return true; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override;
    void OnDestroyFromPool() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GatherRenderers();
    void SetLayerAll(std::string_view layer);

    std::vector<engine::Ref<engine::SpriteRenderer>> m_renderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_bodyRenderers;
    std::vector<engine::Ref<engine::Collider2D>> m_colliders;
    DiceClass* m_dice = nullptr;
    EDiceViewState m_viewState = EDiceViewState::DEFAULT;
};

} // namespace korvane
