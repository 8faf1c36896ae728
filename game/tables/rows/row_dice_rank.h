// One rank of royal ("roy_<rank>") or normal ("nor_<rank>") dice: rank bonus, costs and rewards.
#pragma once

#include <cstdint>
#include <string>

#include "game/skills/stats/e_stat.h"
#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceRank : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key; // rank key
    // operate kind of the rank bonus (the operations below use PERCENTAGE whatever it holds)
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    float HpScale = 0;    // HP bonus of the rank
    float PowerScale = 0; // POWER bonus
    float ArmorScale = 0; // ARMOR bonus
    // rank experience needed for the next rank (the gauge shows experience divided by it; 0 means no gauge)
    std::int32_t RequireGauge = 0;
    std::string CurrencyType;    // item key of the rank-up cost
    std::int32_t RankUpCost = 0; // rank-up cost
    // amount of the item "cube_coin" added on reaching this rank
    std::int32_t ProvideRankCube = 0;
    std::string ResetCurrencyType;   // item key of the cube-reset cost
    std::int32_t ResetCostValue = 0; // cube-reset cost
    // item kind of the account experience granted on rank-up
    korvane::EItemType UserExpType = korvane::EItemType::CURRENCY;
    std::string UserExpKey; // its item key
    // account-level experience added to the player on rank-up
    std::int32_t UserExpValue = 0;
    // grade
    korvane::EDiceGrade Grade = korvane::EDiceGrade::RARE;

    RowDiceRank() = default;
    RowDiceRank(std::string Key, korvane::EStatOperate StatOp, float HpScale, float PowerScale, float ArmorScale,
                std::int32_t RequireGauge, std::string CurrencyType, std::int32_t RankUpCost,
                std::int32_t ProvideRankCube, std::string ResetCurrencyType, std::int32_t ResetCostValue,
                korvane::EItemType UserExpType, std::string UserExpKey, std::int32_t UserExpValue,
                korvane::EDiceGrade Grade);

    static const Kavro::ClassDescriptor<RowDiceRank>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // New stat operations of the rank bonus: PERCENTAGE whatever StatOp holds.
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
