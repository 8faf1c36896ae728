/*
 * Runs a dungeon's ticket economy: tickets are spent by new clears and sweeps, bought back for
 * currency and refilled by a daily timer. The constructor settles the open state, fills tickets
 * and purchases, arms the timer and chains the stages, whose update signals lead back into
 * OnStageUpdated. Load lays a saved record over those defaults and only notes an overdue refill,
 * which ApplyDueRefill carries out later. Clears, sweeps, purchases and timer refills queue a save
 * through the owning system, which is held by reference and must outlive the dungeon.
 */
#include "game/progression/dungeons/dungeon.h"

#include <algorithm>
#include <limits>

#include "engine/log/log.h"
#include "game/core/text/time_extensions.h"
#include "game/core/time/time_manager.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// A 64-bit value beyond the int range stops at the nearest limit instead of wrapping:
// 3,000,000,000 becomes 2,147,483,647.
int ToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Clamped(const std::string& key, const char* what, int value, int max)
{
    // std::clamp requires a low bound no greater than the high one, so a negative max counts as 0.
    const int clamped = std::clamp(value, 0, std::max(max, 0));
    if (clamped != value)
        engine::Log::Warning("the dungeon \"" + key + "\" was saved with " + what + " " + std::to_string(value) +
                             ", outside 0 … " + std::to_string(max) + "; " + std::to_string(clamped) + " is used");
    return clamped;
}

} // namespace

Dungeon::Dungeon(DungeonSystem& system, const Vessa::RowDungeon& row) :
      Row(row),
      ResetMax(ToInt(row.ResetValue)),
      TicketMax(ToInt(row.ValueMax)),
      _sys(system)
{
    _conditionModule = std::make_unique<GameRequireConditionModule>();
    // A condition that already holds is reached while it is made; the module goes afterwards.
    _makingCondition = true;
    _conditionModule->CreateCondition(row.ConditionType, *this);
    _makingCondition = false;
    if (IsActive)
        _conditionModule.reset();
    // Full tickets and purchases are the state of a dungeon that has no record; Load overwrites
    // both.
    SetTickets(ResetMax);
    RemainChargePurchase = PurchaseCount();
    ArmTimer();
    for (const Vessa::RowStage& stageRow : Vessa::Tables::Stage()) {
        if (stageRow.Tag != row.StageTag)
            continue;
        auto stage = std::make_shared<DungeonStage>(stageRow);
        // The number equals the stage's position in Stages, which is what lets OnStageUpdated
        // compare it with StageProgress.
        stage->StageNum = static_cast<int>(Stages.size());
        if (!Stages.empty())
            Stages.back()->Next = stage.get();
        _stageConnections.emplace_back(stage->onUpdated.Connect([this](Stage& updated) { OnStageUpdated(updated); }));
        Stages.push_back(std::move(stage));
    }
}

Dungeon::~Dungeon() = default;

int Dungeon::PurchaseCount() const { return static_cast<int>(Row.CostValue.size()); }

void Dungeon::SetTickets(int tickets) { RemainTicket = std::clamp(tickets, 0, std::max(TicketMax, 0)); }

EResult Dungeon::CanChallenge() const
{
    if (RemainTicket > 0)
        return EResult::SUCCESS;
    return RemainChargePurchase > 0 ? EResult::FAIL_NOT_ENOUGH_TICKET : EResult::FAIL_DISABLE_CHARGE;
}

EResult Dungeon::TrySweep()
{
    // Without a ticket, CanChallenge can only give one of its two failure codes, which tells the
    // caller whether a purchase would still help.
    if (RemainTicket <= 0)
        return CanChallenge();
    SetTickets(0);
    onUpdated.Emit();
    _sys.QueueSave();
    return EResult::SUCCESS;
}

std::int64_t Dungeon::ChargeCost() const
{
    // The purchases already made are the index of the next price. With CostValue 10, 20, 30 and 3
    // purchases left the index is 0 and the price 10; with 1 left it is 2 and the price 30.
    const int index = PurchaseCount() - RemainChargePurchase;
    if (RemainChargePurchase <= 0 || index < 0 || index >= PurchaseCount()) {
        engine::Log::Warning("the price of a ticket purchase of the dungeon \"" + Row.Key +
                             "\" was asked with no purchase left; 0 is answered");
        return 0;
    }
    return Row.CostValue[static_cast<std::size_t>(index)];
}

EResult Dungeon::TryChargePurchase()
{
    if (RemainChargePurchase <= 0)
        return EResult::FAIL_DISABLE_CHARGE;
    // The price is read before RemainChargePurchase drops, because the count selects it. Nothing
    // in the dungeon changes until Pay succeeds, so a refused payment costs no purchase.
    const std::int64_t cost = ChargeCost();
    if (InventorySystem::Stock(Row.PurchaseCostType) < cost)
        return EResult::FAIL_NOT_ENOUGH_CURRENCY;
    const EResult paid = InventorySystem::Pay(Row.PurchaseCostType, cost);
    if (paid != EResult::SUCCESS)
        return paid;
    --RemainChargePurchase;
    SetTickets(ResetMax);
    onUpdated.Emit();
    _sys.QueueSave();
    return EResult::SUCCESS;
}

std::string Dungeon::RemainTimeCharge() const
{
    const engine::DateTime next(_nextClearTicks, engine::EDateTimeKind::UTC);
    return TimeExtensions::ToHHMMSS(next - TimeManager::Now());
}

void Dungeon::IncreaseResetMax(int n, bool mastered)
{
    ResetMax += n;
    // With ResetMax 2, one ticket and n = 1, ResetMax becomes 3 and the tickets 2. A count already
    // at or above the new ResetMax is left alone.
    if (mastered && RemainTicket < ResetMax)
        RemainTicket = std::max(std::min(RemainTicket + n, ResetMax), 0);
}

void Dungeon::OnConditionReached()
{
    IsActive = true;
    // While the condition is being made the constructor drops the module once it returns.
    if (!_makingCondition)
        _conditionModule.reset();
    onActivate.Emit();
}

int Dungeon::GetConditionValue() const { return ToInt(Row.ConditionValue); }

void Dungeon::ArmTimer()
{
    _timer.Arm(Timer::CreateDailyReserve(engine::TimeSpan(Row.ResetTime), [this] { OnTimer(); }));
    _nextClearTicks = _timer.Time().Ticks();
}

void Dungeon::OnTimer()
{
    Charge();
    _sys.QueueSave();
}

void Dungeon::Charge()
{
    // The refill only raises the count: 1 ticket with ResetMax 3 becomes 3, while 5 stay 5.
    if (RemainTicket < ResetMax)
        SetTickets(ResetMax);
    RemainChargePurchase = PurchaseCount();
    // Arming again also moves _nextClearTicks on, so the next save carries the new refill time.
    ArmTimer();
    onUpdated.Emit();
}

void Dungeon::OnStageUpdated(Stage& stage)
{
    if (!stage.IsClear)
        return;
    const auto own = std::find_if(Stages.begin(), Stages.end(), [&](const auto& mine) { return mine.get() == &stage; });
    if (own == Stages.end())
        return;
    // StageProgress is the number of the first stage not yet cleared. At progress 2, clearing
    // stage 2 uses one ticket and gives progress 3; clearing stage 1 again changes neither, though
    // a save is still queued.
    if (stage.StageNum >= StageProgress) {
        StageProgress = stage.StageNum + 1;
        SetTickets(RemainTicket - 1);
        onUpdated.Emit();
    }
    _sys.QueueSave();
}

void Dungeon::Load(const DungeonData& record)
{
    RemainTicket = Clamped(Row.Key, "tickets", record.RemainTicket, TicketMax);
    // The stage count itself is a valid progress and means that every stage is cleared.
    StageProgress = Clamped(Row.Key, "stage progress", record.StageProgress, static_cast<int>(Stages.size()));
    RemainChargePurchase = Clamped(Row.Key, "purchases left", record.RemainChargePurchase, PurchaseCount());
    _nextClearTicks = record.NextClearTicks;
    // Several missed days count as one refill.
    if (engine::DateTime(std::max<std::int64_t>(record.NextClearTicks, 0), engine::EDateTimeKind::UTC) <=
        TimeManager::Now())
        _refillDue = true;
    if (IsActive)
        _conditionModule.reset();
}

void Dungeon::ApplyDueRefill()
{
    if (!_refillDue)
        return;
    // The flag drops first, so a second call does nothing. No save is queued here, unlike in
    // OnTimer.
    _refillDue = false;
    Charge();
}

DungeonData Dungeon::Save() const
{
    return DungeonData{Row.Key, false, StageProgress, RemainTicket, RemainChargePurchase, _nextClearTicks};
}

} // namespace korvane
