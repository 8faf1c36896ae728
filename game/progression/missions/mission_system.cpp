/*
 * Builds the missions from the table, restores their counts and keeps them moving while the game
 * runs. Load does the setting up in a fixed order: create, sort, chain, restore, pick what is
 * shown, unlock, arm the daily reset. Afterwards two handlers react to the missions' signals:
 * completion unlocks a feature, and a taken reward moves a chain on and raises the score.
 * _missionAll owns the missions while the other lists hold plain pointers into it, so they must be
 * emptied together. The _loading flag holds back saves until the restored state is whole.
 */
#include "game/progression/missions/mission_system.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/timer.h"
#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/progression/features/feature_system.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// The types that get a list at construction, so that Missions() shows an entry for each of them
// even before the first Load.
constexpr EMissionType kTypes[] = {EMissionType::DAILY, EMissionType::MISSION_SCORE, EMissionType::GUIDE,
                                   EMissionType::ACHIEVE};

// Finished for good until a reset: complete and the reward taken. Load uses it to step past guides
// and to find each chain's open mission.
bool Done(const KorvaneMission& mission) { return mission.IsComplete() && mission.IsRewardReceived; }

} // namespace

MissionSystem::MissionSystem(MissionSources sources, FeatureSystem* features) :
      IJsonSerializable(JsonRecordIoOf<MissionSystemData>()),
      _sources(std::move(sources)),
      _features(features)
{
    for (const EMissionType type : kTypes)
        _missions[type];
}

MissionSystem::~MissionSystem() { Clear(); }

// Order matters. The timer goes first because its callback points to this system, and the
// connections go before Dispose so that nothing a mission raises while shutting down reaches the
// handlers. The lists of the map are emptied but their entries stay, so references given out by
// Item remain valid.
void MissionSystem::Clear()
{
    ClearTimer();
    _connections.clear();
    for (const auto& mission : _missionAll)
        mission->Dispose();
    _missionAll.clear();
    for (auto& [type, list] : _missions)
        list.clear();
    _achieveGroup.clear();
}

const MissionSystem::MissionList& MissionSystem::Item(EMissionType type) const
{
    // A shared empty list, since the function returns a reference and a const map cannot add an
    // entry for an unknown type.
    static const MissionList none;
    const auto found = _missions.find(type);
    return found == _missions.end() ? none : found->second;
}

KorvaneMission* MissionSystem::CurGuideMission() const
{
    const MissionList& guides = GuideMissions();
    // Needed before the clamp, whose upper bound would be -1 for an empty list. With 3 guides the
    // index is kept within 0 to 2.
    if (guides.empty())
        return nullptr;
    return guides[static_cast<std::size_t>(std::clamp(_stepGuideMission, 0, static_cast<int>(guides.size()) - 1))];
}

// Takes the reward only; moving to the next guide is a separate call to NextGuideMission.
bool MissionSystem::TryRewardGuideMission()
{
    KorvaneMission* guide = CurGuideMission();
    return guide && guide->TryReceiveReward(true);
}

KorvaneMission* MissionSystem::NextGuideMission()
{
    // With 3 guides, step 1 becomes 2, and step 2 stays because 3 is not below 3.
    if (_stepGuideMission + 1 < static_cast<int>(GuideMissions().size()))
        ++_stepGuideMission;
    return CurGuideMission();
}

bool MissionSystem::IsActivateRedDot()
{
    return std::any_of(_missionAll.begin(), _missionAll.end(), [](const auto& mission) {
        return mission->Row->Type != EMissionType::GUIDE && mission->IsComplete() && !mission->IsRewardReceived;
    });
}

MissionSystemData MissionSystem::Save() const
{
    MissionSystemData record;
    for (const auto& mission : _missionAll)
        record.MissionData.push_back(mission->Save());
    record.ResetDailyMissionTicks = _nextDailyResetTicks;
    return record;
}

namespace {

// Keys the text can hold as they are: printable ASCII without quote or backslash. Any other key
// (escapes, non-ASCII text) leaves the record to the mapping, which writes those exactly.
bool PlainKey(const std::string& key)
{
    // Bytes of non-ASCII text fail whether char is signed or not: they are negative and below
    // 0x20, or else above 0x7F.
    return std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

void AppendInteger(std::string& out, std::int64_t value)
{
    // The longest 64-bit value with its sign takes 20 characters, so the conversion cannot run out
    // of room and its error code needs no check. No terminator is written; the end comes from
    // written.ptr.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

} // namespace

// Must yield the same fields as Save, so a field added to either record has to be added here too.
// One mission with key "a", count 3 and no reward taken, with no reset set, gives
// {"MissionData":[{"Key":"a","Count":3,"RewardReceived":false}],"ResetDailyMissionTicks":0}.
void MissionSystem::SaveJsonInto(std::string& out) const
{
    const auto plain = [](const auto& mission) { return PlainKey(mission->Row->Key); };
    // A single key that is not plain sends the whole record through the mapping; the two ways are
    // never mixed in one text.
    if (!std::all_of(_missionAll.begin(), _missionAll.end(), plain)) {
        IJsonSerializable::SaveJsonInto(out);
        return;
    }
    // The members in the order the record declares them, as KorvaneMission::Save fills them.
    out.clear();
    out += "{\"MissionData\":[";
    bool first = true;
    for (const auto& mission : _missionAll) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"Key\":\"";
        out += mission->Row->Key;
        out += "\",\"Count\":";
        AppendInteger(out, mission->CurCount.Value());
        out += mission->IsRewardReceived ? ",\"RewardReceived\":true}" : ",\"RewardReceived\":false}";
    }
    out += "],\"ResetDailyMissionTicks\":";
    AppendInteger(out, _nextDailyResetTicks);
    out += '}';
}

// A null record means a fresh start: each chain opens at its first mission and a new reset is
// armed. It can be called again, since it first drops what an earlier load made.
void MissionSystem::Load(const MissionSystemData* record)
{
    Clear();
    _scoreAccumulated.SetValue(0);
    // Set before the first mission is made, because creating and restoring missions can end in
    // QueueSave, which would store a half-restored state.
    _loading = true;

    // Missions other than achievements start listening while they are made, before these
    // handlers are attached: what they raise then is not heard.
    for (const Vessa::RowMission& row : Vessa::Tables::Mission()) {
        std::unique_ptr<KorvaneMission> mission = KorvaneMission::Create(row, *this);
        if (!mission)
            continue;
        _connections.emplace_back(
            mission->onComplete.Connect([this](KorvaneMission& done) { OnMissionCompleted(done); }));
        _connections.emplace_back(mission->onUpdated.Connect(
            [this](KorvaneMission& updated, bool tween) { OnMissionUpdated(updated, tween); }));
        _missionAll.push_back(std::move(mission));
    }
    // The plain pointers stay valid as _missionAll grows, because the vector moves the owning
    // pointers and not the missions.
    for (const auto& mission : _missionAll)
        _missions[mission->Row->Type].push_back(mission.get());

    // Groups by condition in order of first appearance: rows A1, B1, A2 give A with A1 and A2,
    // then B with B1. A group is created together with its first mission, so front() below has
    // something to return.
    for (KorvaneMission* mission : _missions[EMissionType::ACHIEVE]) {
        const ERequireCondition condition = mission->Row->ConditionType;
        auto group = std::find_if(_achieveGroup.begin(), _achieveGroup.end(),
                                  [condition](const auto& entry) { return entry.first == condition; });
        if (group == _achieveGroup.end())
            group = _achieveGroup.insert(_achieveGroup.end(), {condition, {}});
        group->second.push_back(mission);
    }

    // Until here this list held every achievement; from now on it holds just the one shown for
    // each chain.
    MissionList& achieve = _missions[EMissionType::ACHIEVE];
    achieve.clear();
    for (const auto& [condition, group] : _achieveGroup) {
        // With a record, activation waits until the counts are restored, since the open mission
        // may be further along.
        if (!record)
            group.front()->SetActivate();
        achieve.push_back(group.front());
        // A repeating mission ends its chain: the group's missions after it are never linked.
        KorvaneMission* current = group.front();
        for (KorvaneMission* mission : group) {
            if (mission == current || current->Row->Repeat)
                continue;
            // For a group M1, M2, M3 without repeats this links M1 to M2 and M2 to M3.
            // UpdateAchieve follows these links.
            current->NextMission = mission;
            current = mission;
        }
    }

    // Entries are matched by key, so one whose mission has left the table is ignored, and a
    // mission without an entry keeps its starting state.
    if (record) {
        for (const KorvaneMissionData& entry : record->MissionData) {
            const auto found = std::find_if(_missionAll.begin(), _missionAll.end(),
                                            [&](const auto& mission) { return mission->Row->Key == entry.Key; });
            if (found == _missionAll.end())
                continue;
            KorvaneMission& mission = **found;
            mission.Load(entry);
            // The score is not in the record; it is rebuilt from the taken rewards. Two of them
            // worth 10 and 20 add 30 here.
            if (mission.Row->MissionScore > 0 && mission.IsRewardReceived)
                _scoreAccumulated.SetValue(_scoreAccumulated.Value() + mission.Row->MissionScore);
        }
    }

    const MissionList& guides = _missions[EMissionType::GUIDE];
    _stepGuideMission = 0;
    // Stops at the first guide that is not done, or at the last one. With guides done, done, open
    // the step ends at 2.
    while (_stepGuideMission + 1 < static_cast<int>(guides.size()) &&
           Done(*guides[static_cast<std::size_t>(_stepGuideMission)]))
        ++_stepGuideMission;

    // Shows each group's first mission that is not done, now that the counts are known. A group
    // with none left drops out of the list.
    if (record) {
        achieve.clear();
        for (const auto& [condition, group] : _achieveGroup) {
            const auto open = std::find_if(group.begin(), group.end(), [](KorvaneMission* m) { return !Done(*m); });
            if (open == group.end())
                continue;
            (*open)->SetActivate();
            achieve.push_back(*open);
        }
    }

    // Completion is enough here, whether or not the reward was taken. This brings back unlocks
    // that follow from restored counts.
    for (const auto& mission : _missionAll) {
        if (!mission->IsComplete() || mission->Row->Feature == EFeature::NONE || !_features)
            continue;
        if (Feature* feature = (*_features)[mission->Row->Feature])
            feature->SetUnlock(true);
    }
    // Cleared before the reset is decided, so that a reset run below can queue its save.
    _loading = false;

    const std::int64_t stored = record ? record->ResetDailyMissionTicks : 0;
    if (stored < 1) {
        UpdateDailyResetTimer();
        return;
    }
    _nextDailyResetTicks = stored;
    // The stored ticks are capped at the largest date before a DateTime is made from them. A time
    // already past means the reset fell due while the game was not running, so it runs now.
    if (engine::DateTime(std::min(stored, engine::DateTime::MaxTicks), engine::EDateTimeKind::UTC) < TimeManager::Now())
        ResetDailyMission();
    else
        UpdateDailyResetTimer();
}

// Arms one timer for all daily missions, taking the time of day from the first DAILY row. Without
// such a row it leaves _nextDailyResetTicks as it was.
void MissionSystem::UpdateDailyResetTimer()
{
    // Drops an earlier timer first, so that two resets are never armed by this system at once.
    ClearTimer();
    const MissionList& daily = Item(EMissionType::DAILY);
    if (daily.empty()) {
        engine::Log::Warning("the Mission table has no DAILY mission, so no daily reset is armed");
        return;
    }
    _timer = Timer::CreateDailyReserve(engine::TimeSpan(daily.front()->Row->ResetTime), [this] {
        _timer = nullptr; // the clock has taken it off its list
        ResetDailyMission();
    });
    TimeManager::AddTimer(_timer);
    _nextDailyResetTicks = _timer->time.Ticks();
}

void MissionSystem::ClearTimer()
{
    if (!_timer)
        return;
    TimeManager::RemoveTimer(_timer);
    _timer = nullptr;
}

void MissionSystem::ResetDailyMission()
{
    _scoreAccumulated.SetValue(0);
    for (const EMissionType type : {EMissionType::DAILY, EMissionType::MISSION_SCORE})
        for (KorvaneMission* mission : _missions[type])
            mission->Reset();
    onMissionUpdated.Emit();
    // Comes before the save because the record carries the ticks of the next reset, which this
    // call sets.
    UpdateDailyResetTimer();
    // Kept at once: a restart before the next change would otherwise bring the old day back.
    QueueSave();
}

void MissionSystem::OnMissionUpdated(KorvaneMission& mission, bool tween)
{
    (void)tween;
    // A change of the count alone ends here; the rest is for a mission whose reward has been
    // taken.
    if (!mission.IsRewardReceived)
        return;
    if (mission.Row->Type == EMissionType::ACHIEVE)
        UpdateAchieve(mission);
    // The MISSION_SCORE missions follow this value, so taking a reward worth 10 can advance them
    // at once.
    if (mission.Row->MissionScore > 0)
        _scoreAccumulated.SetValue(_scoreAccumulated.Value() + mission.Row->MissionScore);
    QueueSave();
}

// Replaces a finished achievement with the next of its chain and hands its count over. The last of
// a chain has no successor and stays in the list until a later load leaves it out.
KorvaneMission* MissionSystem::UpdateAchieve(KorvaneMission& done)
{
    KorvaneMission* next = done.NextMission;
    if (!next)
        return nullptr;
    MissionList& achieve = _missions[EMissionType::ACHIEVE];
    const auto shown = std::find(achieve.begin(), achieve.end(), &done);
    // The successor takes over only from a mission that is shown, and it gets the same place in
    // the list, so the order of the chains does not change.
    if (shown != achieve.end()) {
        next->TakeOver(done);
        *shown = next;
        onMissionUpdated.Emit();
    }
    return next;
}

void MissionSystem::OnMissionCompleted(KorvaneMission& mission)
{
    if (mission.Row->Feature != EFeature::NONE && mission.IsComplete() && _features)
        _features->Unlock(mission.Row->Feature);
    QueueSave();
}

void MissionSystem::QueueSave() const
{
    // Load raises changes of its own, and those must not be stored.
    if (_loading)
        return;
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
