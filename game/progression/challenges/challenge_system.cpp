/*
 * Builds the challenges from the table and passes stage clears, loads and saves on to them. The
 * chapter system given to the constructor must already be loaded, because the challenges read its
 * clears while they are built. Records are matched by key, so their order does not matter.
 */
#include "game/progression/challenges/challenge_system.h"

#include <algorithm>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

ChallengeSystem::ChallengeSystem(const ChapterSystem* chapters) :
      IJsonSerializable(JsonRecordIoOf<ChallengeSystemData>())
{
    // The callback captures this, so the system must stay at its address while its challenges
    // live.
    for (const Vessa::RowChallenge& row : Vessa::Tables::Challenge())
        _challenges.push_back(std::make_unique<Challenge>(row, chapters, [this] { QueueSave(); }));
}

void ChallengeSystem::AnyStageCleared(const Stage& stage)
{
    for (const auto& challenge : _challenges)
        challenge->AnyStageCleared(stage);
    QueueSave();
    // Listeners run last and so find all challenges up to date with the clear.
    onUpdated.Emit(stage);
}

bool ChallengeSystem::IsActivateRedDot()
{
    return std::any_of(_challenges.begin(), _challenges.end(), [](const auto& c) { return c->IsActivateRedDot(); });
}

bool ChallengeSystem::IsCompleteRedDot()
{
    // With no challenges this is true and IsActivateRedDot is false.
    return std::all_of(_challenges.begin(), _challenges.end(), [](const auto& c) { return c->IsCompleteRedDot(); });
}

ChallengeSystemData ChallengeSystem::Save() const
{
    ChallengeSystemData record;
    for (const auto& challenge : _challenges)
        record.ChallengeData.push_back(challenge->Save());
    return record;
}

void ChallengeSystem::Load(const ChallengeSystemData* record)
{
    if (!record)
        return;
    for (const korvane::ChallengeData& data : record->ChallengeData) {
        const auto found = std::find_if(_challenges.begin(), _challenges.end(),
                                        [&](const auto& challenge) { return challenge->Row.Key == data.Key; });
        if (found != _challenges.end())
            (*found)->Load(data);
    }
}

void ChallengeSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
