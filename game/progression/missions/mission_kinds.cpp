/*
 * Turns a mission's condition into an object that counts it. One base copies an observable value
 * into the count, another adds 1 per matching event, and spending has a class of its own that adds
 * differences. MakeMissionOfKind picks the class, OnInitialize hooks the object to its source, and
 * the callbacks then drive the count through UpdateCount or AddCount. Those callbacks capture the
 * mission itself, so OnDispose has to cut them off before the mission is destroyed.
 */
#include "game/progression/missions/mission_kinds.h"

#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/battle_events/battle_events.h"
#include "game/core/events/subscriber.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/mission_system.h"
#include "game/tables/rows/row_mission.h"

namespace korvane {

namespace {

// A mission whose count follows an observable value: its first count comes the moment it starts
// listening, then one at every change.
class FollowingMission : public KorvaneMission {
protected:
    // toCount turns an observed value into a count. The value itself is passed on, not a
    // difference: a level going from 4 to 6 hands 6 to UpdateCount. The text in what is used for
    // the warning alone.
    template <class T, class ToCount>
    void Follow(const engine::IReadOnlyReactiveProperty<T>* value, ToCount toCount, const char* what)
    {
        // Without a source there is nothing to subscribe to; the mission still exists, but no
        // count reaches it from here.
        if (!value) {
            engine::Log::Warning("the mission \"" + Row->Key + "\" follows the " + what + ", which is not there");
            return;
        }
        _subscriber.Add(value->Subscribe([this, toCount](const T& now) { UpdateCount(toCount(now), true); }));
    }
    void OnDispose() override { _subscriber.Clear(); }

private:
    // Owns the subscription made by Follow. It is emptied on dispose because the observed value
    // may live longer than the mission its callback points to.
    Subscriber _subscriber;
};

class PlayerLevelMission final : public FollowingMission {
    void OnInitialize() override
    {
        Follow(
            System().Sources().level, [](int level) { return static_cast<std::int64_t>(level); }, "player's level");
    }
};

// The count is the enumerator's number, so renumbering or reordering EUserGrade changes what these
// missions count.
class PlayerGradeMission final : public FollowingMission {
    void OnInitialize() override
    {
        Follow(
            System().Sources().grade, [](EUserGrade grade) { return static_cast<std::int64_t>(grade); },
            "player's grade");
    }
};

// Follows the owning system's own score, which goes back to 0 at the daily reset, so the followed
// value can fall as well as rise.
class MissionScoreMission final : public FollowingMission {
    void OnInitialize() override
    {
        Follow(
            &System().ScoreAccumulated(), [](std::int64_t score) { return score; }, "mission score");
    }
};

// A mission that adds 1 for every event of its source that passes its test.
class CountingMission : public KorvaneMission {
protected:
    // There is room for one connection: a second Listen replaces the first, so a mission that
    // needs two sources cannot simply call it twice.
    void Listen(engine::Connection connection) { _connection = std::move(connection); }
    void Listen(const MissionSources::Connect& connect)
    {
        // A source that was not supplied is skipped without a warning, and the mission then gets
        // no events.
        if (connect)
            Listen(connect([this] { AddCount(1); }));
    }
    void OnDispose() override { _connection.Disconnect(); }

private:
    engine::ScopedConnection _connection;
};

// The stage is compared by exact key with the row's ConditionKey; clears of other stages leave the
// count alone.
class ClearSpecificStageMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(BattleEvents::onStageClear().Connect([this](const StageClearRecord& clear) {
            if (clear.StageKey == Row->ConditionKey)
                AddCount(1);
        }));
    }
};

// Uses the same signal as the specific-stage mission but ignores the record, so one clear can
// advance missions of both kinds.
class VictoryMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(BattleEvents::onStageClear().Connect([this](const StageClearRecord&) { AddCount(1); }));
    }
};

class KillEnemyMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(BattleEvents::onKill().Connect([this](const KillRecord&) { AddCount(1); }));
    }
};

// Boss kills arrive on the signal that KillEnemyMission counts without a test, so a boss adds 1 to
// both kinds.
class KillBossMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(BattleEvents::onKill().Connect([this](const KillRecord& kill) {
            if (kill.IsBoss)
                AddCount(1);
        }));
    }
};

class TryDiceGachaMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(MissionPurchaseFeed::onPurchase().Add([this](const MissionPurchase& purchase) {
            if (purchase.attribute == EProductAttribute::GACHA)
                AddCount(1);
        }));
    }
};

// Tests a different field of the same purchase feed as the gacha mission: a gacha purchase made
// with ads counts once for each of the two kinds.
class WatchAdMission final : public CountingMission {
    void OnInitialize() override
    {
        Listen(MissionPurchaseFeed::onPurchase().Add([this](const MissionPurchase& purchase) {
            if (purchase.useAds)
                AddCount(1);
        }));
    }
};

class DiceRankUpMission final : public CountingMission {
    void OnInitialize() override { Listen(System().Sources().diceRankUp); }
};

class DiceLevelUpMission final : public CountingMission {
    void OnInitialize() override { Listen(System().Sources().diceLevelUp); }
};

class TryCubeRollMission final : public CountingMission {
    void OnInitialize() override { Listen(System().Sources().cubeRolled); }
};

class AbilityChangeMission final : public CountingMission {
    void OnInitialize() override { Listen(System().Sources().abilityChanged); }
};

// The source reports the type of the dice that was added, so this class passes its own handler to
// it instead of using the plain Listen overload, whose handler takes no argument and adds 1
// unconditionally.
class AcquireDiceMission : public CountingMission {
protected:
    explicit AcquireDiceMission(EDiceType type) : _type(type) {}
    void OnInitialize() override
    {
        // The reference and the test share one line: an unsupplied source is never called.
        if (const auto& diceAdded = System().Sources().diceAdded)
            Listen(diceAdded([this](EDiceType type) {
                if (type == _type)
                    AddCount(1);
            }));
    }

private:
    EDiceType _type;
};

// Fixes the type in a default constructor, so that the factory can make it without arguments like
// the other kinds.
class AcquireNormalDiceMission final : public AcquireDiceMission {
public:
    AcquireNormalDiceMission() : AcquireDiceMission(EDiceType::NORMAL) {}
};

class AcquireRoyalDiceMission final : public AcquireDiceMission {
public:
    AcquireRoyalDiceMission() : AcquireDiceMission(EDiceType::ROYAL) {}
};

// Adds what the stock of ConditionKey went down by; rises count nothing. The first amount comes
// when it starts listening and only sets the mark.
class SpendCurrencyMission final : public KorvaneMission {
    void OnInitialize() override
    {
        // The pointer is null when the inventory has no stock under the key; the mission then
        // warns and stays unsubscribed.
        const InventorySystem::StockProperty* stock = InventorySystem::ReactiveProp(Row->ConditionKey);
        if (!stock) {
            engine::Log::Warning("the mission \"" + Row->Key + "\" counts spending of \"" + Row->ConditionKey +
                                 "\", which the inventory does not keep");
            return;
        }
        // Example: a first amount of 500 sets the mark. A drop to 350 adds 150, a rise to 400 adds
        // nothing, and a drop to 390 adds 10. The mark has to move on rises too, or the last step
        // would be measured from 350 and count nothing.
        _subscriber.Add(stock->Subscribe([this](std::int64_t amount) {
            if (amount < _lastStock)
                AddCount(_lastStock - amount);
            _lastStock = amount;
        }));
    }
    void OnDispose() override { _subscriber.Clear(); }

    Subscriber _subscriber;
    // The amount seen last. Starting at 0 keeps the first amount, when it is 0 or more, from
    // counting as spending.
    std::int64_t _lastStock = 0;
};

} // namespace

// The caller owns the result and must handle null. A new kind needs both its class above and a
// case here; without the case its condition falls to the default.
std::unique_ptr<KorvaneMission> MakeMissionOfKind(ERequireCondition condition)
{
    switch (condition) {
    case ERequireCondition::PLAYERLEVEL:
        return std::make_unique<PlayerLevelMission>();
    case ERequireCondition::PLAYERGRADE:
        return std::make_unique<PlayerGradeMission>();
    case ERequireCondition::CLEAR_STAGE_KEY:
        return std::make_unique<ClearSpecificStageMission>();
    case ERequireCondition::KILL_ENEMY:
        return std::make_unique<KillEnemyMission>();
    case ERequireCondition::KILL_BOSS:
        return std::make_unique<KillBossMission>();
    case ERequireCondition::VICTORY:
        return std::make_unique<VictoryMission>();
    case ERequireCondition::ACT_GACHA:
        return std::make_unique<TryDiceGachaMission>();
    case ERequireCondition::ACT_DICE_RANKUP:
        return std::make_unique<DiceRankUpMission>();
    case ERequireCondition::ACT_DICE_LEVELUP:
        return std::make_unique<DiceLevelUpMission>();
    case ERequireCondition::ACT_CUBE_ROLL:
        return std::make_unique<TryCubeRollMission>();
    case ERequireCondition::ACT_ABILITY_CHANGE:
        return std::make_unique<AbilityChangeMission>();
    // The three spend conditions share a class because the currency comes from the row's
    // ConditionKey, not from the condition.
    case ERequireCondition::SPEND_CURRENCY:
    case ERequireCondition::SPEND_GOLD:
    case ERequireCondition::SPEND_DIA:
        return std::make_unique<SpendCurrencyMission>();
    case ERequireCondition::GET_NORMAL_DICE:
        return std::make_unique<AcquireNormalDiceMission>();
    case ERequireCondition::GET_ROYAL_DICE:
        return std::make_unique<AcquireRoyalDiceMission>();
    case ERequireCondition::ACT_WATCH_AD:
        return std::make_unique<WatchAdMission>();
    case ERequireCondition::MISSION_SCORE:
        return std::make_unique<MissionScoreMission>();
    default:
        return nullptr;
    }
}

} // namespace korvane
