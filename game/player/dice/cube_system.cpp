/*
 * Turns cube steps into stat operations and carries them through rolling, resetting and saving.
 * Every step change goes through CubeSide::SetStep, which recomputes the step and bonus values and
 * writes them into the side's two operations in place. TryStepUp and TryReset exchange steps and
 * coins through DiceWallet, raise the events and then have the owning DiceInfo save, while Load
 * only sets the sides. CubeSide does not limit a step itself, so the system's methods keep it
 * within 0 to 16.
 */
#include "game/player/dice/cube_system.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

constexpr std::string_view kCubeCoin = "cube_coin";

// A row's lists may be shorter than the number of sides; the fallback stands in for a missing
// entry. index must not be negative, since only the upper end is tested.
template <class T> T At(const std::vector<T>& list, int index, T fallback)
{
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : fallback;
}

} // namespace

// --- one side --------------------------------------------------------------------------------

CubeSide::CubeSide(const Vessa::RowDiceCube* row, int index) : m_index(index)
{
    EStatOperate stepOp = EStatOperate::ABSOLUTE;
    EStatOperate bonusOp = EStatOperate::ABSOLUTE;
    if (row) {
        m_stat = At(row->CubeStatType, index, EStat::HP);
        stepOp = At(row->CubeStatOp, index, EStatOperate::ABSOLUTE);
        bonusOp = At(row->RankBonusStatOp, index, EStatOperate::ABSOLUTE);
        m_stepValue = At(row->CubeStatValue, index, 0.0f);
        m_rowBonusValue = At(row->RankBonusStatValue, index, 0.0f);
        m_bonusThreshold = row->RankBonusThreshold;
    }
    // Both operations are made even without a row, so UpdateStatOp and GetStatOperations can use
    // them without a null test. The zeros last only until the UpdateStatOp call below, which
    // applies the starting step of 1.
    m_ops[0] = StatOperation::Make(m_stat, stepOp, 0.0, "CubeSide", true);
    m_ops[1] = StatOperation::Make(m_stat, bonusOp, 0.0, "CubeSideBonus", true);
    UpdateStatOp();
}

void CubeSide::SetStep(int step)
{
    m_step = step;
    UpdateStatOp();
}

void CubeSide::UpdateStatOp()
{
    // With a step value of 2, a threshold of 5 and a row bonus of 10, step 4 gives 8 and no bonus,
    // while step 5 gives 10 and the bonus of 10.
    m_value = m_stepValue * m_step;
    m_ops[0]->Update(m_value, "CubeSide_Step_" + std::to_string(m_step));
    m_bonusValue = m_step >= m_bonusThreshold ? m_rowBonusValue : 0.0;
    m_ops[1]->Update(m_bonusValue, "CubeSide_Bonus");
}

// --- the cube --------------------------------------------------------------------------------

CubeSystem::CubeSystem(DiceInfo& info, const Vessa::RowDiceCube* row) :
      m_info(&info),
      m_row(row),
      m_sides{CubeSide(row, 0), CubeSide(row, 1), CubeSide(row, 2)}
{}

engine::Delegate<void(CubeSide&)>& CubeSystem::onCubeRolled()
{
    static engine::Delegate<void(CubeSide&)> event;
    return event;
}

int CubeSystem::TotalCubeSteps() const
{
    int total = 0;
    for (const CubeSide& side : m_sides)
        total += side.Step();
    return total;
}

// Without a rank row this is 0, so IsMax then holds at any step count.
int CubeSystem::MaxCubeSteps() const { return m_info->RowRank() ? m_info->RowRank()->ProvideRankCube : 0; }

std::string CubeSystem::ResetCurrencyKey() const
{
    return m_info->RowRank() ? m_info->RowRank()->ResetCurrencyType : std::string();
}

int CubeSystem::ResetCost() const { return m_info->RowRank() ? m_info->RowRank()->ResetCostValue : 0; }

bool CubeSystem::CanReset() const
{
    return TotalCubeSteps() > 0 && DiceWallet::Enough(ResetCurrencyKey(), ResetCost());
}

void CubeSystem::Load(const CubeData& data)
{
    if (data.SideData.size() > m_sides.size())
        engine::Log::Warning("dice \"" + m_info->DiceKey() + "\": " + std::to_string(data.SideData.size()) +
                             " saved cube sides; those past the third are ignored");
    const std::size_t count = std::min(data.SideData.size(), m_sides.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int saved = data.SideData[i].Step;
        // A saved 20 becomes 16 and a saved -3 becomes 0. Sides without a saved element keep their
        // present step.
        const int step = std::clamp(saved, 0, CubeSide::kMaxStep);
        if (step != saved)
            engine::Log::Warning("dice \"" + m_info->DiceKey() + "\": saved cube step " + std::to_string(saved) +
                                 " of side " + std::to_string(i) + " is outside 0 … 16; " + std::to_string(step) +
                                 " is used");
        m_sides[i].SetStep(step);
    }
}

CubeData CubeSystem::Save() const
{
    CubeData data;
    for (const CubeSide& side : m_sides)
        data.SideData.push_back({side.Step()});
    return data;
}

StatOperationList CubeSystem::GetStatOperations() const
{
    StatOperationList ops;
    ops.reserve(m_sides.size() * 2);
    for (const CubeSide& side : m_sides) {
        for (const StatOperationPtr& op : side.OpList())
            ops.push_back(StatOperation::Make(op->Type(), op->Operate(), op->Value(), op->Description(), true));
    }
    return ops;
}

EResult CubeSystem::TryStepUp(const SideCallback& callback)
{
    std::vector<CubeSide*> entries;
    // Full sides are left out before the draw, so the roll goes to a side that can still rise:
    // with steps 16, 4 and 9 only the last two take part.
    for (CubeSide& side : m_sides) {
        if (side.Step() < CubeSide::kMaxStep)
            entries.push_back(&side);
    }
    if (entries.empty())
        return EResult::FAIL_CUBE_SIDE_FULL;
    CubeSide& side = *entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
    if (!DiceWallet::Enough(kCubeCoin, 1) || side.IsFull())
        return EResult::FAILURE;
    side.SetStep(side.Step() + 1);
    onCubeRolled().Invoke(side);
    DiceWallet::Pay(kCubeCoin, 1);
    onUpdated.Invoke(*this);
    if (callback)
        callback(side);
    m_info->SaveSystem();
    return EResult::SUCCESS;
}

EResult CubeSystem::TryReset(const std::function<void()>& callback)
{
    const EResult paid = DiceWallet::Pay(ResetCurrencyKey(), ResetCost());
    if (paid != EResult::SUCCESS)
        return paid;
    int refund = 0;
    for (CubeSide& side : m_sides) {
        // The step is counted before SetStep clears it. Steps 3, 0 and 7 refund 10 coins.
        refund += side.Step();
        side.SetStep(0);
    }
    DiceWallet::Add(kCubeCoin, refund);
    onUpdated.Invoke(*this);
    if (callback)
        callback();
    m_info->SaveSystem();
    return paid;
}

// An index outside 0 to 2 is ignored without an event. A valid one raises onUpdated but does not
// save.
void CubeSystem::SetStep(int index, int step)
{
    if (index < 0 || index >= kSideCount)
        return;
    m_sides[static_cast<std::size_t>(index)].SetStep(std::clamp(step, 0, CubeSide::kMaxStep));
    onUpdated.Invoke(*this);
}

} // namespace korvane
