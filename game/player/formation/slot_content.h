#pragma once
// What a slot of the formation editor holds: a dice or a slot-effect gacha. The content tells the
// slot its kind (a slot takes only the kinds its mask allows) and, for dice, decides and performs
// merges. The slot calls the content; the content never calls the slot. Drawing the dice's actor
// inside the slot joins with the battle's dice actor; these are the content's rules and what the
// slot needs to draw it.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/core/results/e_result.h"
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

    virtual void Copy(const SlotContent& target) = 0;
    virtual int GetTypeFlag() const = 0;
    // Whether a slot with that content mask takes this content when it is dropped there.
    bool FitsMask(int slotMask) const { return (GetTypeFlag() & slotMask) != 0; }
    // Whether a drag of the content shows an image under the finger; without one it cannot be
    // dragged.
    virtual bool HasGhost() const = 0;
    virtual void Clear() = 0;
};

class DiceSlotContent : public SlotContent {
public:
    // The dice actor inside a slot, and the deploy effect: it starts above the cell and larger and
    // settles over kDeployAnimDur with an out-back ease.
    static constexpr float kDeployAnimDur = 0.5f;
    static constexpr engine::Vector3 kActorScale{100.0f, 100.0f, 100.0f};
    static constexpr engine::Vector3 kDeployStartPosition{0.0f, 40.0f, 0.0f};
    static constexpr float kDeployStartScale = 1.3f;

    explicit DiceSlotContent(DiceClass* dice) : m_dice(dice) {}

    DiceClass* Dice() const { return m_dice; }
    void Copy(const SlotContent& target) override;
    int GetTypeFlag() const override;
    bool HasGhost() const override { return m_dice != nullptr; }
    void Clear() override { m_dice = nullptr; }

    // The slot took the content: shown, and drawn from the NORMAL state on.
    void Initialize();
    void Show(bool show) { m_show = show; }
    bool IsShown() const { return m_show; }
    // Run once per frame: the animation the actor plays now, once per change of State ("ghost"
    // for GHOST, "idle" for NORMAL, none for DISABLE or while hidden or without a dice).
    std::optional<std::string_view> Draw();
    static std::string_view ValidAnimation(bool valid) { return valid ? "valid" : "invalid"; }

    // Same kind, type and level, and not the very same dice: dropping a dice on itself would raise
    // it and then remove it.
    bool CanMerge(const SlotContent& other) const;
    // Raises this content's dice one level; at its maximum nothing changes and the player sees the
    // toast of FAIL_MERGE_DICE_LEVEL_MAX (a game result, never the network error popup). The
    // editor then clears and removes the dragged dice.
    bool TryMerge(const SlotContent& other);

private:
    DiceClass* m_dice;
    ESlotContentState m_lastState = ESlotContentState::NORMAL;
    bool m_show = true;
};

// A slot-effect gacha beside the board. Every roll of the gacha is passed on as onContentModified.
class SlotEffectContent : public SlotContent {
public:
    // The board's usable cells that no coordinate lock closes.
    using EnableCoordsQuery = std::function<std::vector<GridCoordinate>()>;

    SlotEffectContent(SlotEffectGacha* gacha, EnableCoordsQuery targetGrid);

    SlotEffectGacha* Gacha() const { return m_gacha; }
    SlotEffectGacha::OnUpdated onContentModified;

    // A roll over the board's open cells; the refresh button asks first whether the player can pay.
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
