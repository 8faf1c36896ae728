#pragma once
// What a scene change hands to the next scene. The scene controller keeps the argument of the last
// accepted change; the stage scene reads the stage to play from a PlayStageSceneArgument.

#include <memory>

namespace korvane {

class Stage; // the stage object of the progression subsystem

enum class EPlayType {
    NONE = 0,
    STAGE = 1,
};

enum class EStageContinueType {
    ONCE = 0,
    REPEAT = 1,
};

class SceneArgument {
public:
    explicit SceneArgument(EPlayType playType) : m_playType(playType) {}
    virtual ~SceneArgument() = default;

    EPlayType PlayType() const { return m_playType; }

private:
    EPlayType m_playType;
};

class PlayStageSceneArgument : public SceneArgument {
public:
    PlayStageSceneArgument(EPlayType playType, std::shared_ptr<Stage> stage, EStageContinueType continueType) :
          SceneArgument(playType),
          m_stage(std::move(stage)),
          m_continueType(continueType)
    {}

    const std::shared_ptr<Stage>& TargetStage() const { return m_stage; }
    EStageContinueType StageContinueType() const { return m_continueType; }

private:
    std::shared_ptr<Stage> m_stage;
    EStageContinueType m_continueType;
};

} // namespace korvane
