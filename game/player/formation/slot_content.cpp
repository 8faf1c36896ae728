/*
 * Places a dice's own body in an editor slot, keeps its animation in step with State, and hands
 * contents out again from a pool. Initialize binds the parent and takes the body, Draw then turns
 * it on and plays state changes, and Clear detaches it and forgets dice, parent and body. The
 * visual steps go through Actor(), so they do nothing while no body is held. The slot-effect
 * content has no visuals: it passes on the updates of one gacha and starts rolls on it.
 */
#include "game/player/formation/slot_content.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/online/error_handler.h"
#include "game/player/dice/dice_class.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"

namespace korvane {

// Takes over the dice pointer only. Parent, body and shown state stay, so the new dice's body
// appears once PossessDiceActor runs again through Initialize.
void DiceSlotContent::Copy(const SlotContent& target)
{
    if (const auto* dice = dynamic_cast<const DiceSlotContent*>(&target))
        m_dice = dice->m_dice;
}

// Drops the references without touching the old dice or its body; detaching a body is the work of
// Clear.
void DiceSlotContent::Reset(DiceClass* dice)
{
    m_dice = dice;
    m_parent.Reset();
    m_diceActor.Reset();
    m_lastState = ESlotContentState::NORMAL;
    m_show = true;
    // State and m_lastState start equal, so the first Draw plays no animation.
    State = ESlotContentState::NORMAL;
}

std::shared_ptr<DiceSlotContent> DiceSlotContentPool::Get(DiceClass* dice)
{
    // The search starts after the last content handed out: the ones before it are mostly held.
    const std::size_t count = m_contents.size();
    // With four contents and m_next at 3 the order is 3, 0, 1, 2. An empty pool skips the loop, so
    // the modulo never divides by zero.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (m_next + i) % count;
        std::shared_ptr<DiceSlotContent>& content = m_contents[at];
        // A count of one means only the pool's own pointer is left, so no slot can see the reset.
        if (content.use_count() != 1)
            continue;
        m_next = (at + 1) % count;
        content->Reset(dice);
        return content;
    }
    m_contents.push_back(std::make_shared<DiceSlotContent>(dice));
    m_next = 0;
    return m_contents.back();
}

// A dice without a row counts as a normal one.
int DiceSlotContent::GetTypeFlag() const
{
    const Vessa::RowDice* row = m_dice ? m_dice->Row() : nullptr;
    return row && row->DiceType == EDiceType::ROYAL ? kRoyalDiceFlag : kNormalDiceFlag;
}

void DiceSlotContent::Initialize(engine::Transform* parent, bool initFx)
{
    if (!m_dice)
        return;
    Show(true);
    // Set before the body is placed, because DeployFx and PossessDiceActor both read the parent
    // from the member.
    m_parent = parent;
    m_lastState = ESlotContentState::NORMAL;
    if (parent) {
        if (initFx)
            DeployFx();
        else
            PossessDiceActor({0.0f, 0.0f, 0.0f}, kActorScale);
    }
    OnSelected(false);
}

void DiceSlotContent::Show(bool show)
{
    m_show = show;
    if (IDiceActor* actor = Actor())
        actor->ActorObject()->SetActive(show);
}

void DiceSlotContent::PossessDiceActor(engine::Vector3 localPosition, engine::Vector3 scale)
{
    engine::Transform* parent = m_parent.Get();
    IDiceActor* actor = m_dice && parent ? m_dice->DiceActor() : nullptr;
    // Stored even when null, so a failed attempt leaves the content without a body instead of with
    // an earlier one.
    m_diceActor = actor;
    if (!actor)
        return;
    actor->SetUiMode(parent, engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK, localPosition, scale, false, false);
    actor->ActorTransform()->SetLocalRotation(engine::Quaternion::Identity());
    actor->SetPhysicsState(false);
    // The body is shown again through the dice; its object waits for the next Draw.
    m_dice->DiceActor();
}

void DiceSlotContent::DeployFx()
{
    engine::Transform* parent = m_parent.Get();
    if (!parent || !engine::RectTransform::Of(parent->GetGameObject())) {
        PossessDiceActor({0.0f, 0.0f, 0.0f}, kActorScale);
        return;
    }
    // The body starts 40 units up at scale 130 and settles at the origin at scale 100.
    PossessDiceActor(kDeployStartPosition, kActorScale * kDeployStartScale);
    IDiceActor* actor = Actor();
    if (!actor)
        return;
    engine::Transform* body = actor->ActorTransform();
    // Ends earlier tweens of this body first; otherwise they would pull on the same position and
    // scale as the two started here.
    engine::TweenManager::Default().KillTarget(body);
    engine::TweenLocalMove(body, {0.0f, 0.0f, 0.0f}, kDeployAnimDur).SetEase(engine::EEase::OUT_BACK);
    engine::TweenScale(body, kActorScale, kDeployAnimDur).SetEase(engine::EEase::OUT_BACK);
}

std::optional<std::string_view> DiceSlotContent::DrawState()
{
    // Returns before the state is recorded, so a change made while hidden is still played once the
    // content is shown.
    if (!m_show || !m_dice)
        return std::nullopt;
    IDiceActor* actor = Actor();
    if (actor)
        actor->ActorObject()->SetActive(true);
    if (State == m_lastState)
        return std::nullopt;
    // Recorded even without a body, so a body that arrives later does not replay the change.
    // DISABLE is recorded too but plays nothing; going back to NORMAL then plays "idle".
    m_lastState = State;
    std::optional<std::string_view> animation;
    if (State == ESlotContentState::GHOST)
        animation = "ghost";
    else if (State == ESlotContentState::NORMAL)
        animation = "idle";
    if (animation && actor)
        actor->PlayAnimation(*animation);
    return animation;
}

void DiceSlotContent::OnValid(bool valid)
{
    if (IDiceActor* actor = Actor())
        actor->PlayAnimation(ValidAnimation(valid));
}

engine::Transform* DiceSlotContent::GetGhost()
{
    IDiceActor* actor = Actor();
    engine::Transform* parent = m_parent.Get();
    const Vessa::RowDice* row = m_dice ? m_dice->Row() : nullptr;
    if (!actor || !parent || !row)
        return nullptr;
    // A fresh body of the dice's template, where the body stands and as large.
    engine::GameObject* copy = AssetLoader::Store().Instantiate(row->PrefabAddr, parent);
    auto* ghost = copy ? copy->GetComponent<IDiceActor>() : nullptr;
    // An instance without a dice actor is destroyed here, since the caller gets null and could not
    // remove it from the parent.
    if (!ghost) {
        if (copy)
            engine::Object::Destroy(copy);
        return nullptr;
    }
    ghost->Initialize(m_dice, true);
    const engine::Transform* body = actor->ActorTransform();
    // The ghost shares the body's parent, so the body's local position and scale can be used
    // unchanged.
    ghost->SetUiMode(parent, engine::ESpriteMaskInteraction::NONE, body->LocalPosition(), body->LocalScale(), false,
                     true);
    ghost->SetPhysicsState(false);
    ghost->PlayAnimation("ghost");
    return copy->GetTransform();
}

void DiceSlotContent::SetActivate(bool active)
{
    if (IDiceActor* actor = Actor())
        actor->ActorObject()->SetActive(active);
}

void DiceSlotContent::Clear()
{
    // Must come before the resets below: the dice has to be told which parent it is leaving.
    if (m_dice)
        m_dice->DetachFrom(m_parent.Get(), false);
    m_diceActor.Reset();
    m_parent.Reset();
    m_dice = nullptr;
}

bool DiceSlotContent::CanMerge(const SlotContent& other) const
{
    const auto* dice = dynamic_cast<const DiceSlotContent*>(&other);
    // Compares the dice, not the contents, so two contents showing one dice refuse each other as
    // well.
    if (!dice || !m_dice || !dice->m_dice || dice->m_dice == m_dice)
        return false;
    const Vessa::RowDice* mine = m_dice->Row();
    const Vessa::RowDice* theirs = dice->m_dice->Row();
    return mine && theirs && mine->DiceType == theirs->DiceType && m_dice->Level() == dice->m_dice->Level() &&
        m_dice->Key() == dice->m_dice->Key();
}

// Checks only that the other content holds the dice kind. Level and key are not compared again, so
// the caller asks CanMerge first.
bool DiceSlotContent::TryMerge(const SlotContent& other)
{
    if (!dynamic_cast<const DiceSlotContent*>(&other) || !m_dice)
        return false;
    if (m_dice->IsLevelMax()) {
        ErrorHandler::GameError(EResult::FAIL_MERGE_DICE_LEVEL_MAX);
        return false;
    }
    m_dice->UpdateLevel(m_dice->Level() + 1, true);
    return true;
}

SlotEffectContent::SlotEffectContent(SlotEffectGacha* gacha, EnableCoordsQuery targetGrid) :
      m_targetGrid(std::move(targetGrid))
{
    Bind(gacha);
}

void SlotEffectContent::Bind(SlotEffectGacha* gacha)
{
    // The old connection goes first, so a content follows one gacha at a time. The handler
    // captures this, and the connection is scoped to the content, so it ends with it.
    m_updates = {};
    m_gacha = gacha;
    if (m_gacha)
        m_updates = m_gacha->onUpdated.Add([this](SlotEffectGacha& rolled, const SlotEffectGachaModifiedInfo& info) {
            onContentModified.Invoke(rolled, info);
        });
}

bool SlotEffectContent::TryRefreshEffect()
{
    // A gacha the player's level has not opened takes no roll.
    if (!m_gacha || m_gacha->Lock())
        return false;
    // Without a query the gacha gets no list and considers the whole board; a query that returns
    // an empty list leaves it no cell, and the roll is refused.
    if (!m_targetGrid)
        return m_gacha->TryRefresh();
    const std::vector<GridCoordinate> open = m_targetGrid();
    return m_gacha->TryRefresh(&open);
}

// Only the gacha changes: the board query and the listeners of onContentModified stay, whereas
// Rebind drops the listeners.
void SlotEffectContent::Copy(const SlotContent& target)
{
    if (const auto* content = dynamic_cast<const SlotEffectContent*>(&target))
        Bind(content->m_gacha);
}

void SlotEffectContent::Clear() { Bind(nullptr); }

} // namespace korvane
