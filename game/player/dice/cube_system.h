#pragma once
// The cube of a dice kind: three sides, each raising one stat of every dice of the kind by its
// step. A roll spends one "cube_coin" and raises a random side by one step (at most 16); a side at
// the row's threshold or above adds its bonus. A reset gives every step back as cube coins for the
// rank row's fee.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/codec/enum_names.h"
#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/player/dice/dice_records.h"
#include "game/skills/stats/stat_operation.h"

namespace Vessa {
struct RowDiceCube;
} // namespace Vessa

namespace korvane {

class DiceInfo;

ENGINE_ENUM(ECubeSide, TOP = 0, LEFT = 1, RIGHT = 2);

class CubeSide {
public:
    static constexpr int kMaxStep = 16;

    CubeSide(const Vessa::RowDiceCube* row, int index);

    int Index() const { return m_index; }
    EStat Stat() const { return m_stat; }
    int Step() const { return m_step; }
    double Value() const { return m_value; }
    double BonusValue() const { return m_bonusValue; }
    int BonusThreshold() const { return m_bonusThreshold; }
    double RowBonusValue() const { return m_rowBonusValue; }
    double FinalValue() const { return m_value + m_bonusValue; }
    bool IsFull() const { return m_step > kMaxStep - 1; }
    // The step operation, then the bonus operation.
    const std::array<StatOperationPtr, 2>& OpList() const { return m_ops; }

    void SetStep(int step);
    void UpdateStatOp();

private:
    int m_index;
    EStat m_stat = EStat::HP;
    double m_stepValue = 0.0;
    int m_step = 1;
    double m_value = 0.0;
    double m_bonusValue = 0.0;
    int m_bonusThreshold = 0;
    double m_rowBonusValue = 0.0;
    std::array<StatOperationPtr, 2> m_ops;
};

class CubeSystem {
public:
    static constexpr int kSideCount = 3;
    using SideCallback = std::function<void(CubeSide&)>;

    // Three sides at step 1.
    CubeSystem(DiceInfo& info, const Vessa::RowDiceCube* row);

    DiceInfo& Info() const { return *m_info; }
    const Vessa::RowDiceCube* Row() const { return m_row; }
    std::array<CubeSide, kSideCount>& SideList() { return m_sides; }
    const std::array<CubeSide, kSideCount>& SideList() const { return m_sides; }

    int TotalCubeSteps() const;
    // The kind's rank row's ProvideRankCube.
    int MaxCubeSteps() const;
    bool IsMax() const { return TotalCubeSteps() >= MaxCubeSteps(); }
    std::string ResetCurrencyKey() const;
    int ResetCost() const;
    bool CanReset() const;

    engine::Delegate<void(CubeSystem&)> onUpdated;
    static engine::Delegate<void(CubeSide&)>& onCubeRolled();

    // Steps are clamped to 0 … 16 (logged); sides past the third are ignored. No event.
    void Load(const CubeData& data);
    CubeData Save() const;
    // New buff copies of both operations of every side, in side order.
    StatOperationList GetStatOperations() const;

    // FAIL_CUBE_SIDE_FULL with every side full; FAILURE without a cube coin.
    EResult TryStepUp(const SideCallback& callback = {});
    // The fee's failure when it cannot be paid; nothing changes then.
    EResult TryReset(const std::function<void()>& callback = {});
    void SetStep(int index, int step);

private:
    DiceInfo* m_info;
    const Vessa::RowDiceCube* m_row;
    std::array<CubeSide, kSideCount> m_sides;
};

} // namespace korvane
