#pragma once
// The grade challenges, one per Grade row up to the first whose UpgradeGrade is MAX. It follows
// the player's grade: the challenge promoting to grade + 1 is the active one, those below are all
// clear, those above disabled. The player hands it every cleared GRADE stage (after the boss
// challenges); it queues its record ("GradeChallenge") after each. The lobby shows two badges from
// it: the grade reward (the system itself) and the grade challenge button (ChallengeBtnDelegator).

#include <memory>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/events/subscriber.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/player/records/i_json_serializable.h"
#include "game/player/records/saved_enum.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

struct GradeChallengeSystemData : IJsonRawData {
    // The current challenge's grade and progress, for the backend's views; loading reads neither.
    SavedEnum<EUserGrade> Grade = EUserGrade::E5;
    int Progress = 0;
    std::vector<GradeChallengeData> ChallengeData;
    ENGINE_JSON_FIELDS(Grade, Progress, ChallengeData)
};

class GradeChallengeSystem : public IJsonSerializable<GradeChallengeSystemData>, public IRedDotDelegator {
public:
    using Grade = engine::IReadOnlyReactiveProperty<EUserGrade>;

    // The badge of the grade challenge button: some stage is playable and not clear.
    class ChallengeBtnRedDotDelegate : public IRedDotDelegator {
    public:
        explicit ChallengeBtnRedDotDelegate(const GradeChallengeSystem& system) : _system(system) {}
        bool IsActivateRedDot() override;
        bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    private:
        const GradeChallengeSystem& _system;
    };

    // grade: the player's grade, which the system follows from its load on. The challenges are
    // built by the load.
    explicit GradeChallengeSystem(const Grade& grade);

    const std::vector<std::unique_ptr<GradeChallenge>>& Challenges() const { return _challenges; }
    GradeChallenge* ActiveChallenge() const { return _activeChallenge; }
    ChallengeBtnRedDotDelegate ChallengeBtnDelegator;

    // Every challenge sees the stage; when the active one is now clear, the first challenge not
    // clear becomes active; then onUpdated and the record is queued.
    void AnyStageCleared(const Stage& stage);

    // Some challenge is clear with its reward waiting / none is.
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    GradeChallengeSystemData Save() const override;
    // Builds the challenges from the grade, then each record goes to the challenge of its key
    // (unknown keys are skipped) and replaces what the grade gave it.
    void Load(const GradeChallengeSystemData* record) override;
    ETableName Table() const override { return ETableName::GradeChallenge; }

    engine::Signal<const Stage&> onUpdated;

private:
    void Initialize();
    void UpdateChallenge();
    void QueueSave() const;

    const Grade& _grade;
    std::vector<std::unique_ptr<GradeChallenge>> _challenges;
    GradeChallenge* _activeChallenge = nullptr;
    std::unique_ptr<Subscriber> _subscriber;
};

} // namespace korvane
