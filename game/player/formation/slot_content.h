#pragma once
// What a slot of the formation editor holds: a dice or a slot-effect gacha. The content tells the
// slot its kind (a slot takes only the kinds its mask allows) and, for dice, decides and performs
// merges. The slot calls the content; the content never calls the slot. Drawing the dice's actor
// inside the slot joins with the battle's dice actor; these are the content's rules.

#include "game/core/util/e_result.h"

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
    virtual void Clear() = 0;
};

class DiceSlotContent : public SlotContent {
public:
    explicit DiceSlotContent(DiceClass* dice) : m_dice(dice) {}

    DiceClass* Dice() const { return m_dice; }
    void Copy(const SlotContent& target) override;
    int GetTypeFlag() const override;
    void Clear() override { m_dice = nullptr; }

    // Same kind, type and level, and not the very same dice: dropping a dice on itself would raise
    // it and then remove it.
    bool CanMerge(const SlotContent& other) const;
    // Raises this content's dice one level; at its maximum FAIL_MERGE_DICE_LEVEL_MAX goes to the
    // error route and nothing changes. The editor then clears and removes the dragged dice.
    bool TryMerge(const SlotContent& other);

private:
    DiceClass* m_dice;
};

} // namespace korvane
