#pragma once
// One dungeon: the Stage rows that carry its StageTag, in table order, numbered from 0. It opens
// when its requirement is met (only the player's level opens one), and a clear of the first stage
// not yet cleared uses a ticket. Tickets refill once a day at the row's ResetTime (UTC) up to
// ResetMax, can all be spent on a sweep, and can be bought back a few times a day, each purchase
// at the next CostValue price. Every ticket count stays within 0 … TicketMax.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/core/time/armed_timer.h"
#include "game/player/condition/game_require_condition_module.h"
#include "game/progression/stages/stage.h"

namespace Vessa {
struct RowDungeon;
} // namespace Vessa

namespace korvane {

class DungeonSystem;

struct DungeonData {
    std::string Key;
    // Always written false and never read: the open state is worked out at every start.
    bool IsActive = false;
    int StageProgress = 0;
    int RemainTicket = 0;
    int RemainChargePurchase = 0;
    // UTC ticks of the next daily refill.
    std::int64_t NextClearTicks = 0;
    ENGINE_JSON_FIELDS(Key, IsActive, StageProgress, RemainTicket, RemainChargePurchase, NextClearTicks)
};

// A dungeon stage: its clear receives its clear rewards. Its flags are not saved, so the rewards
// come with its first clear of each run.
class DungeonStage final : public Stage {
public:
    explicit DungeonStage(const Vessa::RowStage& row) : Stage(row, EChallengeType::DUNGEON) {}
    bool RewardWhenClear() override
    {
        TryReceiveReward();
        return true;
    }
};

class Dungeon : public Mirel::Condition::IRequireConditionTarget<int> {
public:
    Dungeon(DungeonSystem& system, const Vessa::RowDungeon& row);
    ~Dungeon() override;
    Dungeon(const Dungeon&) = delete;
    Dungeon& operator=(const Dungeon&) = delete;

    // SUCCESS while a ticket remains; else FAIL_NOT_ENOUGH_TICKET while a purchase remains, else
    // FAIL_DISABLE_CHARGE.
    EResult CanChallenge() const;
    // Spends every ticket at once (the sweep screen grants the rewards).
    EResult TrySweep();
    // Pays ChargeCost from the inventory and sets the tickets to ResetMax.
    EResult TryChargePurchase();
    // The price of the next purchase; 0 (logged) when none remains.
    std::int64_t ChargeCost() const;
    bool DisableChallenge() const { return RemainTicket <= 0 && RemainChargePurchase <= 0; }
    // Time to the next daily refill, "HH:MM:SS" with whole days in the hours.
    std::string RemainTimeCharge() const;
    // A special ability raises the daily refill by n. mastered: the ability was mastered just now,
    // so the tickets also rise by n, up to the new ResetMax; the re-application after every load
    // raises ResetMax alone (the tickets a player held were counted with it already).
    void IncreaseResetMax(int n, bool mastered);

    void OnConditionReached() override;
    int GetConditionValue() const override;

    // The record's tickets, progress and purchases (each brought within its bounds). A refill
    // that fell due while the game was closed waits for ApplyDueRefill.
    void Load(const DungeonData& record);
    // Runs the refill the load found due (once, however many days passed), after the special
    // abilities have raised ResetMax.
    void ApplyDueRefill();
    DungeonData Save() const;

    std::int64_t NextClearTicks() const { return _nextClearTicks; }
    int PurchaseCount() const;

    const Vessa::RowDungeon& Row;
    bool IsActive = false;
    int StageProgress = 0;
    int RemainTicket = 0;
    int ResetMax = 0;
    int TicketMax = 0;
    int RemainChargePurchase = 0;
    std::vector<std::shared_ptr<Stage>> Stages;
    engine::Signal<> onActivate;
    engine::Signal<> onUpdated;

private:
    void SetTickets(int tickets);
    void ArmTimer();
    void OnTimer();
    void Charge();
    void OnStageUpdated(Stage& stage);

    DungeonSystem& _sys;
    std::unique_ptr<GameRequireConditionModule> _conditionModule;
    ArmedTimer _timer;
    std::int64_t _nextClearTicks = 0;
    bool _refillDue = false;
    bool _makingCondition = false;
    std::vector<engine::ScopedConnection> _stageConnections;
};

} // namespace korvane
