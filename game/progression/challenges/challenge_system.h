#pragma once
// Every boss challenge in table order. The player hands it every cleared stage first, whatever
// its kind, since any stage may open a challenge; it queues its record ("Challenge") after each.

#include <memory>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/challenges/challenge.h"

namespace korvane {

struct ChallengeSystemData : IJsonRawData {
    std::vector<korvane::ChallengeData> ChallengeData;
    ENGINE_JSON_FIELDS(ChallengeData)
};

class ChallengeSystem : public IJsonSerializable<ChallengeSystemData>, public IRedDotDelegator {
public:
    // chapters: the loaded chapter system, whose saved clears open challenges at once.
    explicit ChallengeSystem(const ChapterSystem* chapters);

    const std::vector<std::unique_ptr<Challenge>>& Challenges() const { return _challenges; }
    // Every challenge sees the stage, the record is queued, then onUpdated.
    void AnyStageCleared(const Stage& stage);

    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

    ChallengeSystemData Save() const override;
    // Each record goes to the challenge of its key; unknown keys are skipped.
    void Load(const ChallengeSystemData* record) override;
    ETableName Table() const override { return ETableName::Challenge; }

    engine::Signal<const Stage&> onUpdated;

private:
    void QueueSave() const;

    std::vector<std::unique_ptr<Challenge>> _challenges;
};

} // namespace korvane
