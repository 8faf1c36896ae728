/*
 * Keeps the sprites, colliders and animation of a pooled dice body and switches it between the
 * stage look and the formation-screen look. GatherRenderers fills the two lists that tint,
 * sorting, masking and the twirl loop over, so those calls reach only sprites present at the last
 * gathering. Initialize binds the body to a dice and rebuilds the collider list that
 * SetPhysicsState switches. m_viewState remembers the look applied last, so SetUiMode and
 * SetPlayMode rewrite the layers only on a change. The pool callbacks reset the scales and
 * rotations on the way out and announce the return.
 */
#include "game/battle/dice/dice_actor.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/layer_mask.h"
#include "engine/tween/tween_manager.h"
#include "game/core/anim/anim_player.h"
#include "game/core/scene/layer_tool.h"
#include "game/player/dice/dice_class.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_dice.h"

namespace korvane {

void DiceActor::Awake()
{
    Actor::Awake();
    SetAnim(GetComponentInChildren<engine::Animator>(true));
    // A template without a BodyRoot falls back to the actor's own transform; ShowVisual tests for
    // that case, since hiding such a root would switch off the whole actor.
    if (!BodyRoot)
        BodyRoot = GetTransform();
    GatherRenderers();
}

void DiceActor::OnDestroy()
{
    Actor::OnDestroy();
    IDiceActor::onDestroyed().Invoke(*this);
}

void DiceActor::Start()
{
    GatherRenderers();
    // Has to follow the gathering, because it loops over m_bodyRenderers.
    VfxSlotEffect(nullptr);
}

void DiceActor::GatherRenderers()
{
    m_renderers.clear();
    m_bodyRenderers.clear();
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        m_renderers.emplace_back(renderer);
        // The match is case-sensitive and may sit anywhere in the name: "left_body" counts as a
        // body sprite, "Body" does not.
        if (renderer->GetGameObject()->Name().find("body") != std::string::npos)
            m_bodyRenderers.emplace_back(renderer);
    }
}

void DiceActor::Initialize(DiceClass* dice, bool shown)
{
    GetGameObject()->SetActive(shown);
    m_dice = dice;
    m_colliders.clear();
    // Drops null and keeps a collider met twice only once, so the list holds no duplicates
    // whichever search found it.
    auto addOnce = [this](engine::Collider2D* collider) {
        if (!collider)
            return;
        const bool known = std::any_of(m_colliders.begin(), m_colliders.end(),
                                       [collider](const auto& held) { return held.Get() == collider; });
        if (!known)
            m_colliders.emplace_back(collider);
    };
    addOnce(GetComponent<engine::Collider2D>());
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>(true))
        addOnce(collider);
    RefreshLevelDots();
}

const Vessa::RowDice* DiceActor::Row() const { return m_dice ? m_dice->Row() : nullptr; }

void DiceActor::RefreshLevelDots()
{
    engine::SpriteRenderer* dots = DotsRenderer.Get();
    if (!dots || !m_dice)
        return;
    // A level of 0 or less shows one dot. Otherwise LevelMax caps it, itself read as at least 1:
    // level 7 with LevelMax 5 shows dots_5, and with LevelMax 0 dots_1. Without a row there is no
    // cap.
    int level = m_dice->Level();
    if (level <= 0)
        level = 1;
    else if (const Vessa::RowDice* row = Row())
        level = std::min(level, std::max(1, row->LevelMax));
    std::string address(kDotsSprite);
    // kDotsSprite must keep its "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    address.replace(address.find("{0}"), 3, std::to_string(level));
    AssetLoader::ShowSprite(*dots, std::move(address));
}

void DiceActor::VfxSlotEffect(const Vessa::RowSlotEffect* effect)
{
    for (const auto& held : m_bodyRenderers)
        if (engine::SpriteRenderer* renderer = held.Get())
            renderer->GetMaterial()->SetFloat(kTwirlProperty, effect ? 1.0f : 0.0f);
}

void DiceActor::SetPhysicsState(bool enabled)
{
    for (const auto& held : m_colliders)
        if (engine::Collider2D* collider = held.Get())
            collider->SetEnabled(enabled);
}

void DiceActor::SetSortingLayer(std::string_view name)
{
    for (const auto& held : m_renderers)
        if (engine::SpriteRenderer* renderer = held.Get())
            renderer->SetSortingLayerName(name);
}

void DiceActor::ChangeMaskInteraction(engine::ESpriteMaskInteraction interaction)
{
    for (const auto& held : m_renderers)
        if (engine::SpriteRenderer* renderer = held.Get())
            renderer->SetMaskInteraction(interaction);
}

void DiceActor::ShowVisual(bool shown)
{
    if (engine::Transform* root = BodyRoot.Get(); root && root != GetTransform())
        root->GetGameObject()->SetActive(shown);
}

void DiceActor::SetColor(engine::Color color)
{
    engine::Animator* animator = Anim();
    // The animator is off while the colours are written, and it ends up enabled even if it was
    // disabled before the call.
    if (animator)
        animator->SetEnabled(false);
    for (const auto& held : m_renderers)
        if (engine::SpriteRenderer* renderer = held.Get())
            renderer->SetColor(color);
    if (animator)
        animator->SetEnabled(true);
}

void DiceActor::UpdateDirection(EDirection side) { FaceSide(BodyRoot.Get(), side, "DiceActor"); }

void DiceActor::AttachHpGauge(engine::Transform* gauge)
{
    if (!gauge)
        return;
    // The parent comes first, because the position and rotation below are relative to it.
    gauge->SetParent(BodyRoot.Get(), false);
    gauge->SetLocalPosition(GaugeOffset);
    gauge->SetLocalRotation(engine::Quaternion::Identity());
}

// A body without sprites counts as out of view, since any_of over an empty list is false.
bool DiceActor::InView() const
{
    return std::any_of(m_renderers.begin(), m_renderers.end(), [](const auto& held) {
        const engine::SpriteRenderer* renderer = held.Get();
        return renderer && renderer->IsVisible();
    });
}

void DiceActor::AttachTo(engine::Transform* parent, engine::Vector3 scale, bool shown)
{
    GetGameObject()->SetActive(shown);
    GetTransform()->SetParent(parent, true);
    GetTransform()->SetLocalScale(scale);
}

void DiceActor::Detach(bool active)
{
    // Undoes an earlier ShowVisual(false), which would otherwise leave the body invisible after
    // the object is activated again.
    ShowVisual(true);
    GetTransform()->SetParent(nullptr, true);
    GetGameObject()->SetActive(active);
}

void DiceActor::SetLayerAll(std::string_view layer)
{
    EngineExtensions::ChangeLayerHierarchy(GetGameObject(), engine::LayerMask::NameToLayer(layer));
}

void DiceActor::SetUiMode(engine::Transform* parent, engine::ESpriteMaskInteraction interaction,
                          engine::Vector3 localPosition, engine::Vector3 scale, bool dim, bool active)
{
    // The caller tints a dimmed body itself.
    (void)dim;
    ShowVisual(active);
    GetGameObject()->SetActive(active);
    GetTransform()->SetParent(parent, true);
    GetTransform()->SetLocalPosition(localPosition);
    GetTransform()->SetLocalScale(scale);
    ChangeMaskInteraction(interaction);
    PlayAnimation("idle");
    // A body already in the UI view got its layers at the earlier switch, so repeated calls only
    // move, scale and mask it.
    if (m_viewState != EDiceViewState::UI) {
        SetLayerAll("UiActor");
        SetSortingLayer("UiActor");
    }
    m_viewState = EDiceViewState::UI;
}

void DiceActor::SetPlayMode()
{
    ChangeMaskInteraction(engine::ESpriteMaskInteraction::NONE);
    PlayAnimation("idle");
    if (m_viewState != EDiceViewState::DEFAULT) {
        SetLayerAll("Dice");
        SetSortingLayer("Actor");
    }
    m_viewState = EDiceViewState::DEFAULT;
}

// Leaves the sorting layer and the actor object's own active flag as they were.
void DiceActor::SetDefaultState()
{
    ShowVisual(true);
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    SetColor(engine::Color::White());
    ChangeMaskInteraction(engine::ESpriteMaskInteraction::NONE);
    SetLayerAll("Default");
    m_viewState = EDiceViewState::DEFAULT;
}

void DiceActor::PlayAnimation(std::string_view stateName) { AnimPlayer::Play(Anim(), stateName); }

// The requested point makes no difference: each one lies at the actor's position plus
// CenterOffset.
engine::Vector3 DiceActor::PointPos(EBodyPointType point) const
{
    (void)point;
    return W_Pos() + CenterOffset;
}

engine::Quaternion DiceActor::PointRot(EBodyPointType point) const
{
    (void)point;
    return W_Rot();
}

engine::Vector3 DiceActor::PositionTargeted(EBodyPointType point) const
{
    (void)point;
    return W_Pos();
}

void DiceActor::OnGetFromPool()
{
    if (engine::Animator* animator = Anim())
        animator->Rebind();
    GetGameObject()->SetActive(true);
    const engine::Vector3 one{1.0f, 1.0f, 1.0f};
    GetTransform()->SetLocalScale(one);
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // UpdateDirection turns the body through the sign of this x scale, so the reset also removes
    // the facing left by the previous use.
    if (engine::Transform* root = BodyRoot.Get()) {
        root->SetLocalScale(one);
        root->SetLocalRotation(engine::Quaternion::Identity());
    }
    ResetAvoidBump();
}

void DiceActor::OnReleaseFromPool()
{
    // Tweens on the transform end first, so none goes on moving a pooled body. Listeners are then
    // told while the object is still active.
    engine::TweenManager::Default().KillTarget(GetTransform());
    Actor::onActorDeActivate().Invoke(this);
    GetGameObject()->SetActive(false);
}

void DiceActor::ClearWhenHide()
{
    // Routines stop before the reset, so none of them can change the look afterwards.
    StopRoutines();
    SetDefaultState();
}

void DiceActor::OnDestroyFromPool() { engine::Object::Destroy(GetGameObject()); }

} // namespace korvane
