#pragma once
// A mission: one Mission row brought to life. It counts toward the row's goal by listening to one
// kind of game event, completes once when the count reaches the goal, and hands out its reward
// containers once when the player takes them. The row's condition picks the kind (Create); the
// mission system owns every mission, chains the achievements and saves their counts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/codec/json_fields.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/progression/rewards/reward_container.h"
#include "game/tables/rows/shared_enums.h"

namespace Vessa {
struct RowMission;
} // namespace Vessa

namespace korvane {

class MissionSystem;

// A completed purchase as the missions count it: gacha draws and purchases paid by an ad.
struct MissionPurchase {
    EProductAttribute attribute = EProductAttribute::FIXED;
    bool useAds = false;
};

// Where the purchases reach the missions. The shop reports every completed purchase here (from
// its purchase-success event); nothing else does.
class MissionPurchaseFeed {
public:
    static engine::Delegate<void(const MissionPurchase&)>& onPurchase();
    static void Report(const MissionPurchase& purchase) { onPurchase().Invoke(purchase); }
};

// What the player's side offers the missions to count. The dice events and the player's values
// belong to the player object, which fills these in; an empty entry counts nothing.
struct MissionSources {
    // Connects a handler to an event without arguments.
    using Connect = std::function<engine::Connection(std::function<void()>)>;

    const engine::IReadOnlyReactiveProperty<int>* level = nullptr;
    const engine::IReadOnlyReactiveProperty<EUserGrade>* grade = nullptr;
    // A dice joined the player, with its Dice row's type.
    std::function<engine::Connection(std::function<void(EDiceType)>)> diceAdded;
    Connect diceRankUp;
    Connect diceLevelUp;
    Connect cubeRolled;
    Connect abilityChanged;
};

// One mission's saved entry.
struct KorvaneMissionData {
    std::string Key;
    std::int64_t Count = 0;
    bool RewardReceived = false;
    ENGINE_JSON_FIELDS(Key, Count, RewardReceived)
};

class KorvaneMission {
public:
    // A new mission of the row's kind, initialised; none for a condition that makes no mission.
    static std::unique_ptr<KorvaneMission> Create(const Vessa::RowMission& row, MissionSystem& system);

    virtual ~KorvaneMission();
    KorvaneMission(const KorvaneMission&) = delete;
    KorvaneMission& operator=(const KorvaneMission&) = delete;

    // Count 0, goal from the row, rewards made (a dice reward draws its dice now); every type but
    // ACHIEVE starts listening at once, an achievement waits for SetActivate.
    void Initialize(const Vessa::RowMission& row, MissionSystem& system);

    bool IsComplete() const { return CurCount.Value() >= MaxCount.Value(); }
    // The localised description: {0} the goal, or {0} the condition key and {1} the goal.
    std::string DescKey() const;

    void AddCount(std::int64_t n) { UpdateCount(CurCount.Value() + n, true); }
    // Stores the count (also past completion). The first update that reaches the goal raises
    // onComplete and onUpdated when notify is set; a completed mission raises nothing more until
    // it is reset. With notify the system queues its record (every count change is kept).
    void UpdateCount(std::int64_t count, bool notify);
    // Receives every reward (their own failures do not stop the others), marks the mission
    // rewarded, resets a repeating one and queues the system; false when not complete or taken.
    bool TryReceiveReward(bool tween);
    // Back to count 0 with new reward containers, not rewarded; it keeps listening.
    void Reset();
    // Starts an inactive mission counting.
    void SetActivate();
    // The next mission of a chain takes over: active, with the previous one's count, without a
    // completion test (the next count update tests it).
    void TakeOver(const KorvaneMission& previous);
    // The entry's count without events, then its reward flag.
    void Load(const KorvaneMissionData& entry);
    KorvaneMissionData Save() const;
    // Empties the rewards and stops listening.
    void Dispose();

    const Vessa::RowMission* Row = nullptr;
    RewardList Rewards;
    bool IsRewardReceived = false;
    engine::ReactiveProperty<std::int64_t> CurCount{0};
    engine::ReactiveProperty<std::int64_t> MaxCount{0};
    KorvaneMission* NextMission = nullptr;
    bool IsActive = false;
    engine::Signal<KorvaneMission&> onComplete;
    // With the tween flag: whether the screens animate the change.
    engine::Signal<KorvaneMission&, bool> onUpdated;

protected:
    KorvaneMission() = default;

    // Start and stop listening to the kind's source.
    virtual void OnInitialize() = 0;
    virtual void OnDispose() = 0;

    MissionSystem& System() const { return *_sys; }

private:
    void MakeRewards();

    MissionSystem* _sys = nullptr;
    bool _justComplete = false;
};

} // namespace korvane
