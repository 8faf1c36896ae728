#pragma once
// What a slot of the formation editor holds: a dice or a slot-effect gacha. The content tells the
// slot its kind (a slot takes only the kinds its mask allows) and, for dice, decides and performs
// merges. The slot calls the content; the content never calls the slot. A dice content shows the
// dice's own body inside its slot: the body that fights in the stage.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/core/results/e_result.h"
#include "game/player/dice/i_dice_actor.h"
#include "game/player/formation/slot_effect_gacha.h"

namespace korvane {

class DiceClass;

enum class ESlotContentState { NORMAL = 0, GHOST = 1, DISABLE = 2 };

class SlotContent {
public:
    // Kind bits, tested against a slot's content mask.
    static constexpr int kNormalDiceFlag = 1;
    static constexpr int kRoyalDiceFlag = 2;
    static constexpr int kSlotEffectFlag = 4;

    virtual ~SlotContent() = default;
    ESlotContentState State = ESlotContentState::NORMAL;

    // The slot took the content: parent is the slot's own transform, initFx whether the slot wants
    // the deploy effect.
    virtual void Initialize(engine::Transform* parent, bool initFx)
    {
        (void)parent;
        (void)initFx;
    }
    // Run by the slot once per frame.
    virtual void Draw() {}
    virtual void OnSelected(bool select) { (void)select; }
    virtual void OnValid(bool valid) { (void)valid; }
    virtual void Copy(const SlotContent& target) = 0;
    // The image that follows the finger while the content is dragged (the caller destroys it);
    // none when the content cannot be dragged.
    virtual engine::Transform* GetGhost() { return nullptr; }
    virtual int GetTypeFlag() const = 0;
    virtual void SetActivate(bool active) { (void)active; }
    // The slot lets the content go.
    virtual void Clear() = 0;

    // Whether a slot with that content mask takes this content when it is dropped there.
    bool FitsMask(int slotMask) const { return (GetTypeFlag() & slotMask) != 0; }
    // Whether a drag of the content shows an image under the finger; without one it cannot be
    // dragged.
    virtual bool HasGhost() const = 0;
};

// A content that two of a kind can merge into one.
class IMergable {
public:
    virtual ~IMergable() = default;
    virtual bool CanMerge(const SlotContent& other) const = 0;
    virtual bool TryMerge(const SlotContent& other) = 0;
};

class DiceSlotContent : public SlotContent, public IMergable {
public:
    // The dice actor inside a slot, and the deploy effect: it starts above the cell and larger and
    // settles over kDeployAnimDur with an out-back ease.
    static constexpr float kDeployAnimDur = 0.5f;
    static constexpr engine::Vector3 kActorScale{100.0f, 100.0f, 100.0f};
    static constexpr engine::Vector3 kDeployStartPosition{0.0f, 40.0f, 0.0f};
    static constexpr float kDeployStartScale = 1.3f;

    explicit DiceSlotContent(DiceClass* dice) : m_dice(dice) {}

    // The content starts over for dice, as a new one made for it would (no slot, no body).
    void Reset(DiceClass* dice);

    DiceClass* Dice() const { return m_dice; }
    // The dice's body while the content shows it in its slot.
    IDiceActor* Actor() const { return m_diceActor.Get(); }
    engine::Transform* Parent() const { return m_parent.Get(); }

    // Shown, drawn from the NORMAL state on, and the dice's body placed in the slot: settling from
    // the deploy effect's start with initFx (inside a screen's rectangle only), at rest without.
    void Initialize(engine::Transform* parent, bool initFx) override;
    // Without a slot: shown and drawn from the NORMAL state on.
    void Initialize() { Initialize(nullptr, false); }
    // Whether the body is shown; a body there is turned on or off at once.
    void Show(bool show);
    bool IsShown() const { return m_show; }
    // The dice's body under the slot in UI mode, inside the slot's mask, at the local position and
    // scale, no rotation, no physics, its object off until the next Draw turns it on.
    void PossessDiceActor(engine::Vector3 localPosition, engine::Vector3 scale);
    // Turns the body on while shown, and plays the animation of each change of State once.
    void Draw() override { DrawState(); }
    // The animation Draw plays now ("ghost" for GHOST, "idle" for NORMAL, none for DISABLE, while
    // hidden or without a dice); the body plays it when there is one.
    std::optional<std::string_view> DrawState();
    void OnValid(bool valid) override;
    static std::string_view ValidAnimation(bool valid) { return valid ? "valid" : "invalid"; }
    void Copy(const SlotContent& target) override;
    // A copy of the body under the slot, unmasked and playing "ghost".
    engine::Transform* GetGhost() override;
    int GetTypeFlag() const override;
    void SetActivate(bool active) override;
    bool HasGhost() const override { return m_dice != nullptr; }
    // The body leaves the slot (turned off) and the dice is forgotten.
    void Clear() override;

    // Same kind, type and level, and not the very same dice: dropping a dice on itself would raise
    // it and then remove it.
    bool CanMerge(const SlotContent& other) const override;
    // Raises this content's dice one level; at its maximum nothing changes and the player sees the
    // toast of FAIL_MERGE_DICE_LEVEL_MAX (a game result, never the network error popup). The
    // editor then clears and removes the dragged dice.
    bool TryMerge(const SlotContent& other) override;

private:
    void DeployFx();

    DiceClass* m_dice;
    engine::Ref<engine::Transform> m_parent;
    ESlotContentState m_lastState = ESlotContentState::NORMAL;
    engine::Ref<IDiceActor> m_diceActor;
    bool m_show = true;
};

// Dice contents handed out again once no slot holds them: screens that refill their cells at every
// opening take their contents from one, so that a warm refill makes none.
class DiceSlotContentPool {
public:
    // A content no one else holds, started over for dice; a new one when every content is held.
    std::shared_ptr<DiceSlotContent> Get(DiceClass* dice);
    std::size_t Size() const { return m_contents.size(); }

private:
    std::vector<std::shared_ptr<DiceSlotContent>> m_contents;
    std::size_t m_next = 0;
};

// A slot-effect gacha beside the board. Every roll of the gacha is passed on as onContentModified.
class SlotEffectContent : public SlotContent {
public:
    // The board's usable cells that no coordinate lock closes.
    using EnableCoordsQuery = std::function<std::vector<GridCoordinate>()>;

    SlotEffectContent(SlotEffectGacha* gacha, EnableCoordsQuery targetGrid);

    SlotEffectGacha* Gacha() const { return m_gacha; }
    SlotEffectGacha::OnUpdated onContentModified;
    // The content follows another gacha (none: it follows none), as a new one made for it would.
    void Rebind(SlotEffectGacha* gacha)
    {
        onContentModified.Clear();
        Bind(gacha);
    }

    // A roll over the board's open cells; a locked gacha refuses it. The refresh button asks first
    // whether the player can pay.
    bool TryRefreshEffect();
    void Copy(const SlotContent& target) override;
    int GetTypeFlag() const override { return kSlotEffectFlag; }
    bool HasGhost() const override { return false; }
    void Clear() override;

private:
    void Bind(SlotEffectGacha* gacha);

    SlotEffectGacha* m_gacha = nullptr;
    EnableCoordsQuery m_targetGrid;
    engine::ScopedConnection m_updates;
};

} // namespace korvane
