#pragma once
// Triggers: scene components that start a tutorial sequence by themselves once a condition holds.
// After every update a trigger whose sequence is complete disables itself; otherwise, while the
// sequence is not active and the condition holds, it asks the tutorial controller to activate
// the sequence by its key and disables itself. It fires at most once.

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

// Fires in the stage scene ("PlayScene") while the active formation has no dice deployed.
class DeployDiceTutorialSequenceTrigger : public TutorialSequenceTrigger {
public:
    static constexpr const char* kPlaySceneName = "PlayScene";

protected:
    bool OnCheckCondition() override;
};

} // namespace korvane
