#pragma once
// The player's owned dice, saved under "Dice" in the order they were added. A new player owns the
// dice of "DataAsset/startup_dices.asset"; they are first written when the list changes. The
// player object adds and removes dice (KorvanePlayer::AddDice, RemoveDice), keeping the kinds in
// step.

#include <memory>
#include <vector>

#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_records.h"

namespace korvane {

class DiceInfo;

class DiceSystem : public IJsonSerializable<DiceSystemData> {
public:
    DiceSystem();
    ~DiceSystem() override;

    const std::vector<std::unique_ptr<DiceClass>>& Dices() const { return m_dices; }
    // The owned dice as plain pointers, in list order.
    std::vector<DiceClass*> DiceList() const;

    // Appends, then saves; gives the dice as owned.
    DiceClass& AddDice(std::unique_ptr<DiceClass> dice);
    void AddDices(std::vector<std::unique_ptr<DiceClass>> dices);
    // Takes an owned dice out and saves; none (nothing saved) for a dice not in the list.
    std::unique_ptr<DiceClass> RemoveDice(const DiceClass& dice);
    // Orders the owned dice kind by kind, in the order of kinds (each kind's members in their
    // order); dice of no listed kind keep their order at the end. Saves once.
    void GroupByKind(const std::vector<std::unique_ptr<DiceInfo>>& kinds);

    DiceSystemData Save() const override;
    // No record: the start-up dice. A record: its dice, where an unknown key is skipped and a
    // duplicate uid takes the smallest free one (each logged); levels are clamped to the kind.
    void Load(const DiceSystemData* record) override;
    ETableName Table() const override { return ETableName::Dice; }

private:
    void QueueSave() const;
    void LoadEntries(const std::vector<DiceClassData>& entries, const char* source);

    std::vector<std::unique_ptr<DiceClass>> m_dices;
};

} // namespace korvane
