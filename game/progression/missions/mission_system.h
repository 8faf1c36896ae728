#pragma once
// Every mission of the Mission table, sorted by type. DAILY and MISSION_SCORE missions start over
// every day at the first DAILY row's time of day; GUIDE missions are shown one at a time on the
// home screen; ACHIEVE missions form one chain per condition, of which one mission shows, the next
// taking over the count when the previous reward is taken. The system sums the score of the
// rewards taken today (the MISSION_SCORE missions follow it), unlocks the feature a completed
// mission names, and keeps every mission's count in its record ("Mission"), queued at every
// change and at the daily reset.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/missions/korvane_mission.h"

namespace korvane {

class FeatureSystem;
class Timer;

struct MissionSystemData : IJsonRawData {
    std::vector<KorvaneMissionData> MissionData;
    // UTC ticks of the next daily reset; 0 for none.
    std::int64_t ResetDailyMissionTicks = 0;
    ENGINE_JSON_FIELDS(MissionData, ResetDailyMissionTicks)
};

class MissionSystem : public IJsonSerializable<MissionSystemData>, public IRedDotDelegator {
public:
    using MissionList = std::vector<KorvaneMission*>;

    // features: what completed missions unlock (none: nothing is unlocked).
    MissionSystem(MissionSources sources, FeatureSystem* features);
    ~MissionSystem() override;
    MissionSystem(const MissionSystem&) = delete;
    MissionSystem& operator=(const MissionSystem&) = delete;

    // The list of a type: every DAILY, MISSION_SCORE or GUIDE mission in table order; for ACHIEVE
    // the current mission of each chain.
    const MissionList& Item(EMissionType type) const;
    const std::map<EMissionType, MissionList>& Missions() const { return _missions; }
    // The ACHIEVE missions of each condition in table order, the conditions in order of first
    // appearance.
    const std::vector<std::pair<ERequireCondition, MissionList>>& AchieveGroup() const { return _achieveGroup; }
    const engine::IReadOnlyReactiveProperty<std::int64_t>& ScoreAccumulated() const { return _scoreAccumulated; }
    const std::vector<std::unique_ptr<KorvaneMission>>& All() const { return _missionAll; }

    const MissionList& GuideMissions() const { return Item(EMissionType::GUIDE); }
    // None only while the table has no guide mission.
    KorvaneMission* CurGuideMission() const;
    bool TryRewardGuideMission();
    // Steps on to the next guide mission, never past the last; answers the current one.
    KorvaneMission* NextGuideMission();
    // The mission screen calls it after taking every open reward itself; nothing is left to do.
    void CompleteRewardAll() {}

    // Some mission other than a guide mission is complete and its reward not taken.
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    MissionSystemData Save() const override;
    // The record's text written in place, straight from the missions: the record mapping's text,
    // without the record and the JSON tree it would build at every count change.
    void SaveJsonInto(std::string& out) const override;
    // Makes every mission, restores the record's counts, steps the guide, sets up the chains,
    // unlocks the features of completed missions and arms (or runs) the daily reset.
    void Load(const MissionSystemData* record) override;
    ETableName Table() const override { return ETableName::Mission; }

    // Score to 0, the daily and score missions start over, then the next reset is armed.
    void ResetDailyMission();
    // UTC ticks of the next daily reset.
    std::int64_t NextDailyResetTicks() const { return _nextDailyResetTicks; }

    const MissionSources& Sources() const { return _sources; }
    // Queues the record (not while the load makes the missions).
    void QueueSave() const;

    // After a daily reset and when a chain moves on.
    engine::Signal<> onMissionUpdated;

private:
    void OnMissionCompleted(KorvaneMission& mission);
    void OnMissionUpdated(KorvaneMission& mission, bool tween);
    KorvaneMission* UpdateAchieve(KorvaneMission& done);
    void UpdateDailyResetTimer();
    void ClearTimer();
    void Clear();

    MissionSources _sources;
    FeatureSystem* _features;
    // Declared before the missions, which follow it, so that it outlives them.
    engine::ReactiveProperty<std::int64_t> _scoreAccumulated{0};
    std::vector<std::unique_ptr<KorvaneMission>> _missionAll;
    std::map<EMissionType, MissionList> _missions;
    std::vector<std::pair<ERequireCondition, MissionList>> _achieveGroup;
    std::vector<engine::ScopedConnection> _connections;
    int _stepGuideMission = 0;
    std::shared_ptr<Timer> _timer;
    std::int64_t _nextDailyResetTicks = 0;
    bool _loading = false;
};

} // namespace korvane
