#pragma once
// The player's dice kinds, one DiceInfo per Dice-table row in table order, saved together under
// "DiceInfo". Built from the owned dice, so the owned dice load first.

#include <memory>
#include <string_view>
#include <vector>

#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_records.h"

namespace korvane {

class DiceInfoSystem : public IJsonSerializable<DiceInfoSystemData> {
public:
    // Every kind at rank 1 with its members taken from owned.
    explicit DiceInfoSystem(const std::vector<DiceClass*>& owned);
    ~DiceInfoSystem() override;

    const std::vector<std::unique_ptr<DiceInfo>>& DiceInfoList() const { return m_infos; }
    // The kind of that dice key, or none.
    DiceInfo* Item(std::string_view key) const;
    // Rank experience for a kind (saves); an unknown key changes nothing and is logged.
    void AddRankExp(std::string_view key, std::int64_t exp);

    DiceInfoSystemData Save() const override;
    // Null: every kind keeps its construction state. Entries of unknown kinds are skipped (logged).
    void Load(const DiceInfoSystemData* record) override;
    ETableName Table() const override { return ETableName::DiceInfo; }

private:
    std::vector<std::unique_ptr<DiceInfo>> m_infos;
};

} // namespace korvane
