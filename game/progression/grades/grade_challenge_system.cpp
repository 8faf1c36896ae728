/*
 * Keeps a list of grade challenges in step with the player's grade and with cleared stages, and
 * answers two badges and the saved record from that list. Load is the entry point: it rebuilds the
 * list, sets its state from the grade, subscribes to later grade changes and only then applies
 * saved data. After that a grade change runs UpdateChallenge over the whole list, while a cleared
 * stage goes through AnyStageCleared, which can move _activeChallenge on. That pointer borrows
 * from _challenges, so it must be reset whenever the list is rebuilt.
 */
#include "game/progression/grades/grade_challenge_system.h"

#include <algorithm>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// At S1's promotion or beyond every challenge counts as clear: the bound is S1 (29), not MAX, so
// a player at S2 (28) has every challenge clear and none active.
constexpr int kAllClearBound = static_cast<int>(EUserGrade::S1);

} // namespace

bool GradeChallengeSystem::ChallengeBtnRedDotDelegate::IsActivateRedDot()
{
    // Worked out from the stages on each call, with nothing cached, so a changed stage needs no
    // extra step here.
    for (const auto& challenge : _system.Challenges())
        for (const auto& stage : challenge->Stages)
            if (stage->IsActive && !stage->IsClear)
                return true;
    return false;
}

GradeChallengeSystem::GradeChallengeSystem(const Grade& grade) :
      IJsonSerializable(JsonRecordIoOf<GradeChallengeSystemData>()),
      ChallengeBtnDelegator(*this),
      _grade(grade)
{}

void GradeChallengeSystem::Initialize()
{
    _subscriber = std::make_unique<Subscriber>();
    _activeChallenge = nullptr;
    _challenges.clear();
    for (const Vessa::RowGrade& row : Vessa::Tables::Grade()) {
        if (row.UpgradeGrade == EUserGrade::MAX)
            break;
        // The callback captures this, so the system must stay at its address while its challenges
        // live.
        _challenges.push_back(std::make_unique<GradeChallenge>(row, [this] { QueueSave(); }));
    }
    UpdateChallenge();
    _subscriber->Add(_grade.Subscribe([this](EUserGrade) { UpdateChallenge(); }));
}

void GradeChallengeSystem::UpdateChallenge()
{
    const int next = static_cast<int>(_grade.Value()) + 1;
    _activeChallenge = nullptr;
    for (const auto& challenge : _challenges) {
        const int upgrade = static_cast<int>(challenge->Row.UpgradeGrade);
        // The bound is tested first, so from next = 29 on even a challenge whose UpgradeGrade lies
        // above next is cleared. Below it, next = 10 clears upgrades up to 9, activates 10 and
        // disables 11 and up.
        if (next >= kAllClearBound || upgrade < next) {
            challenge->SetClearAll();
        } else if (upgrade == next) {
            challenge->Activate();
            _activeChallenge = challenge.get();
        } else {
            challenge->IsActive = false;
            challenge->SetDisableAll();
        }
    }
}

void GradeChallengeSystem::AnyStageCleared(const Stage& stage)
{
    for (const auto& challenge : _challenges)
        challenge->AnyStageCleared(stage);
    // Tested after the whole list has seen the stage, so the search also skips a challenge that
    // this same stage has just cleared. Finding none leaves no active challenge.
    if (_activeChallenge && _activeChallenge->IsClear()) {
        const auto next = std::find_if(_challenges.begin(), _challenges.end(),
                                       [](const auto& challenge) { return !challenge->IsClear(); });
        _activeChallenge = next == _challenges.end() ? nullptr : next->get();
        if (_activeChallenge)
            _activeChallenge->Activate();
    }
    onUpdated.Emit(stage);
    QueueSave();
}

bool GradeChallengeSystem::IsActivateRedDot()
{
    return std::any_of(_challenges.begin(), _challenges.end(),
                       [](const auto& challenge) { return challenge->IsActivateRedDot(); });
}

GradeChallengeSystemData GradeChallengeSystem::Save() const
{
    GradeChallengeSystemData record;
    const auto current = std::find_if(_challenges.begin(), _challenges.end(),
                                      [](const auto& challenge) { return !challenge->IsClear(); });
    if (current != _challenges.end()) {
        record.Grade = (*current)->Row.UserGrade;
        record.Progress = (*current)->Progress;
    } else if (!_challenges.empty()) {
        // With all clear there is no current challenge, so the grade is the one the last challenge
        // promotes to. An empty list leaves the defaults, E5 and 0.
        record.Grade = _challenges.back()->Row.UpgradeGrade;
        record.Progress = _challenges.back()->Progress;
    }
    for (const auto& challenge : _challenges)
        record.ChallengeData.push_back(challenge->Save());
    return record;
}

void GradeChallengeSystem::Load(const GradeChallengeSystemData* record)
{
    // Runs even without a record, since the challenges and the grade subscription are made nowhere
    // else.
    Initialize();
    if (!record)
        return;
    // Matching by key makes the order of entries irrelevant; a challenge without an entry keeps
    // what the grade gave it.
    for (const GradeChallengeData& data : record->ChallengeData) {
        const auto found = std::find_if(_challenges.begin(), _challenges.end(),
                                        [&](const auto& challenge) { return challenge->Row.Key == data.Key; });
        if (found != _challenges.end())
            (*found)->Load(data);
    }
}

void GradeChallengeSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
