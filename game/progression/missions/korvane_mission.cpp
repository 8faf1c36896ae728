/*
 * Carries a mission from its table row through counting and completion to its reward. Count
 * changes pass through UpdateCount, which detects the first time the goal is reached and raises
 * the events; TryReceiveReward then hands out the containers and restarts a repeating mission. The
 * kinds supply only the listening, through OnInitialize and OnDispose. Changes that must be kept
 * are queued at the mission system.
 */
#include "game/progression/missions/korvane_mission.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log.h"
#include "game/progression/missions/mission_kinds.h"
#include "game/progression/missions/mission_system.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_mission.h"

namespace korvane {

engine::Delegate<void(const MissionPurchase&)>& MissionPurchaseFeed::onPurchase()
{
    // Built on first use, so handlers can connect at any time, even during static initialisation.
    static engine::Delegate<void(const MissionPurchase&)> event;
    return event;
}

std::unique_ptr<KorvaneMission> KorvaneMission::Create(const Vessa::RowMission& row, MissionSystem& system)
{
    std::unique_ptr<KorvaneMission> mission = MakeMissionOfKind(row.ConditionType);
    if (mission)
        mission->Initialize(row, system);
    return mission;
}

// A virtual call from here would no longer reach the kind's OnDispose, so Dispose is a separate
// step, to be called before destruction.
KorvaneMission::~KorvaneMission() = default;

void KorvaneMission::Initialize(const Vessa::RowMission& row, MissionSystem& system)
{
    // Only the addresses are kept: the row and the system have to outlive the mission. MakeRewards
    // reads Row, so it is set first.
    Row = &row;
    _sys = &system;
    CurCount.SetValue(0);
    MaxCount.SetValue(row.ConditionValue);
    MakeRewards();
    IsRewardReceived = false;
    if (row.Type != EMissionType::ACHIEVE) {
        IsActive = true;
        // Comes last, so that a kind which counts at once finds the goal, the system and the
        // rewards in place.
        OnInitialize();
    }
}

void KorvaneMission::MakeRewards()
{
    Rewards.clear();
    // Three types, three keys and two values give two rewards.
    const std::size_t count = std::min({Row->RewardType.size(), Row->RewardKey.size(), Row->RewardValue.size()});
    if (count != Row->RewardType.size() || count != Row->RewardKey.size() || count != Row->RewardValue.size())
        engine::Log::Warning("the mission \"" + Row->Key + "\" lists rewards of different lengths; only the first " +
                             std::to_string(count) + " are given");
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& text = Row->RewardValue[i];
        std::int64_t amount = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // Text such as "12.5" stops at the point and is left out as a whole, not cut to 12.
        if (error != std::errc() || end != text.data() + text.size()) {
            engine::Log::Warning("the mission \"" + Row->Key + "\" has the reward amount \"" + text +
                                 "\", which is no whole number; that reward is left out");
            continue;
        }
        if (auto reward = RewardContainer::Create(Row->RewardType[i], Row->RewardKey[i], amount, false))
            Rewards.push_back(std::move(reward));
    }
}

std::string KorvaneMission::DescKey() const
{
    if (Row->ConditionKey.empty())
        return LocalizeController::ToLocalize(Row->NameKey, Row->ConditionValue);
    return LocalizeController::ToLocalize(Row->NameKey, Row->ConditionKey, Row->ConditionValue);
}

void KorvaneMission::UpdateCount(std::int64_t count, bool notify)
{
    const bool changed = count != CurCount.Value();
    CurCount.SetValue(count);
    if (notify && changed)
        _sys->QueueSave();
    if (_justComplete)
        return;
    if (IsComplete()) {
        // Set before the events, so a handler that counts further raises no second completion.
        // With goal 10, reaching 10 raises both events; a later 12 is stored and queued but raises
        // neither.
        _justComplete = true;
        if (!notify)
            return;
        onComplete.Emit(*this);
        onUpdated.Emit(*this, false);
        return;
    }
    if (notify)
        onUpdated.Emit(*this, false);
}

bool KorvaneMission::TryReceiveReward(bool tween)
{
    if (!IsComplete() || IsRewardReceived)
        return false;
    // The list is copied: a handler of onUpdated may reset a repeating mission's rewards.
    const RewardList rewards = Rewards;
    for (const auto& reward : rewards)
        reward->Receive(false);
    // Marked before onUpdated, so a handler that tries to take the reward again gets false.
    IsRewardReceived = true;
    onUpdated.Emit(*this, tween);
    // Listeners first see the rewarded state, then a second onUpdated from the reset. Any surplus
    // is dropped: goal 10 with count 12 restarts at 0.
    if (Row->Repeat)
        Reset();
    _sys->QueueSave();
    return true;
}

void KorvaneMission::Reset()
{
    CurCount.SetValue(0);
    MaxCount.SetValue(Row->ConditionValue);
    MakeRewards();
    _justComplete = false;
    IsRewardReceived = false;
    onUpdated.Emit(*this, false);
}

void KorvaneMission::SetActivate()
{
    // Keeps a second call from connecting the kind's handlers twice.
    if (IsActive)
        return;
    IsActive = true;
    if (Row->Type == EMissionType::ACHIEVE)
        OnInitialize();
}

void KorvaneMission::TakeOver(const KorvaneMission& previous)
{
    SetActivate();
    // Set directly, which leaves _justComplete unset: even an update to the same count can then
    // announce the completion.
    CurCount.SetValue(previous.CurCount.Value());
}

void KorvaneMission::Load(const KorvaneMissionData& entry)
{
    // Without notify, a count at the goal still marks the completion as announced, so loading a
    // finished mission raises no event later and queues no save.
    UpdateCount(entry.Count, false);
    IsRewardReceived = entry.RewardReceived;
}

KorvaneMissionData KorvaneMission::Save() const
{
    return KorvaneMissionData{Row->Key, CurCount.Value(), IsRewardReceived};
}

void KorvaneMission::Dispose()
{
    Rewards.clear();
    OnDispose();
}

} // namespace korvane
