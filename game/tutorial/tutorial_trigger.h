#pragma once
// Triggers: scene components that start a tutorial sequence by themselves once a condition holds.
// After every update a trigger whose sequence is complete disables itself; otherwise, while the
// sequence is not active and the condition holds, it asks the tutorial controller to activate
// the sequence by its key and disables itself. It fires at most once.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace korvane {

class TutorialSequence;

class TutorialSequenceTrigger : public engine::Behaviour {
public:
    // --- template value: the sequence of the trigger's own object when left empty ---
    engine::Ref<TutorialSequence> Sequence;

protected:
    void Start() override;
    void LateUpdate() override;
    virtual bool OnCheckCondition() = 0;
};

// Fires in the stage scene while the active formation has no dice deployed.
class DeployDiceTutorialSequenceTrigger : public TutorialSequenceTrigger {
public:
    // The name of the scene a stage is played in.
    static constexpr const char* kPlaySceneName = "InGame";

protected:
    bool OnCheckCondition() override;
};

} // namespace korvane

namespace korvane {

// Starts a step of the tutorial that lies in another scene than the step before it (a scene
// change ends the running step, so a chain does not reach over one): fires once the active scene
// has the given name, the named object is shown there, the step it follows is complete and no
// other step runs.
class SceneTutorialSequenceTrigger : public TutorialSequenceTrigger {
public:
    // --- template values ---
    std::string SceneName;
    // An object (name or path) that must be shown first, so the step blocks the screen it points
    // at once that screen is up; none when empty.
    std::string ShownName;
    // The key of the sequence that must be complete first; none when empty.
    std::string AfterSeqKey;

protected:
    bool OnCheckCondition() override;
};

} // namespace korvane
