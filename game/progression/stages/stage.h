#pragma once
// One playable stage: a Stage row plus the content it is played for. The chains (chapters,
// challenges, grade challenges, dungeons) build their stages as kinds of Stage and link them; the
// stage mode plays the chain's own object, marks it clear, asks it for its clear-time rewards and
// hands it to the player, which passes it on to the chain systems.
//
// A key names the stage's place: "1_2_7" is stage 7 of the chain "1_2" (the first two parts),
// followed by "1_2_8". A key without a decimal last part after an "_" is a chain of its own
// ("boss": identifier "boss", number 0), logged. Stages are shared objects: a chain keeps its
// stages and NextStage hands out the linked one or a new plain stage.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/logging/stage_logger.h"
#include "game/progression/rewards/reward_container.h"
#include "game/tables/serialization/enum_names.h"

namespace Vessa {
struct RowStage;
} // namespace Vessa

namespace korvane {

// The content a stage is played for.
ENGINE_ENUM(EChallengeType, DEFAULT = 0, CHAPTER = 1, GRADE = 2, DUNGEON = 3, MISSION = 4, EVENT = 5, BOSS = 6,
            CHALLENGE = 7);

// One stage inside the records of its chain.
struct StageData {
    std::string Key;
    bool IsClear = false;
    bool IsRewarded = false;
    bool IsPending = false;
    ENGINE_JSON_FIELDS(Key, IsClear, IsRewarded, IsPending)
};

class Stage : public IRedDotDelegator, public std::enable_shared_from_this<Stage> {
public:
    Stage(const Vessa::RowStage& row, EChallengeType challengeType);
    ~Stage() override = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The badge shows while the clear reward waits to be claimed.
    bool IsActivateRedDot() override { return IsClear && !IsRewarded; }
    bool IsCompleteRedDot() override { return IsClear && IsRewarded; }
    // The localised NameKey, a space, the number.
    virtual std::string StageName() const;
    // What the stage grants the moment it is cleared; true.
    virtual bool RewardWhenClear() { return true; }

    // None after a FINAL stage; the linked stage; else a new plain stage of the next key, or none
    // when no row has it.
    std::shared_ptr<Stage> NextStage() const;
    // Each sets its flag and raises onUpdated.
    void SetClear(bool clear);
    void SetPending(bool pending);
    void SetRewarded(bool rewarded);
    // Once a clear, unrewarded stage with rewards: receives every reward in order, marks the stage
    // rewarded and answers true. The caller saves the system that owns the stage's record.
    bool TryReceiveReward();
    // The run's kill logger starts and stops.
    void StageStarted() { Logger.StartLog(); }
    void StageFinished() { Logger.StopLog(); }

    // Clear, pending, rewarded, raising onUpdated after each; the key is the chain's to match.
    void Load(const StageData& data);
    StageData Save() const;

    // The row key split into its chain and its number.
    struct KeyParts {
        std::string identifier;
        int number = 0;
        bool split = false; // false: the key had no decimal last part
    };
    static KeyParts SplitKey(const std::string& key);

    const Vessa::RowStage& Row;
    const EChallengeType ChallengeType;
    int StageNum = 0;
    std::string StageIdentifier;
    bool IsClear = false;
    bool IsPending = false;
    bool IsRewarded = false;
    RewardList Rewards;
    StageLogger Logger;
    static constexpr char seperator = '_';
    engine::Signal<Stage&> onUpdated;
    // The next stage of the chain, set by the chain that owns both (as shared objects).
    Stage* Next = nullptr;
};

} // namespace korvane
