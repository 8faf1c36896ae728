#pragma once
// One playable stage: a Stage row and the kind of content it is played for. The stage mode plays
// it, marks it clear, asks it for its clear-time reward and hands it on to the player. A plain
// stage pays nothing; the kinds of the chains (chapters, challenges, dungeons) derive from it.
//
// A key names the stage's place: "1_2_7" is stage 7 of the chain "1_2", followed by "1_2_8".

#include <memory>
#include <string>

#include "engine/reactive/signal.h"
#include "game/battle/logging/stage_logger.h"
#include "game/tables/serialization/enum_names.h"

namespace Vessa {
struct RowStage;
} // namespace Vessa

namespace korvane {

// The content a stage is played for.
ENGINE_ENUM(EChallengeType, DEFAULT = 0, CHAPTER = 1, GRADE = 2, DUNGEON = 3, MISSION = 4, EVENT = 5, BOSS = 6,
            CHALLENGE = 7);

class Stage : public std::enable_shared_from_this<Stage> {
public:
    Stage(const Vessa::RowStage& row, EChallengeType challengeType);
    virtual ~Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // What the stage grants the moment it is cleared; true.
    virtual bool RewardWhenClear() { return true; }

    // None after a FINAL stage; the linked stage; else a new plain stage of the next key, or none
    // when no row has it.
    std::shared_ptr<Stage> NextStage() const;
    // Sets the flag and raises onUpdated.
    void SetClear(bool clear);
    // The run's kill logger starts and stops.
    void StageStarted() { Logger.StartLog(); }
    void StageFinished() { Logger.StopLog(); }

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
    StageLogger Logger;
    static constexpr char seperator = '_';
    engine::Signal<Stage&> onUpdated;
    // The next stage of the chain, set by the chain that owns both (as shared objects).
    Stage* Next = nullptr;
};

} // namespace korvane
