#pragma once
// A tutorial sequence: one authored step of the tutorial, a scene object under the tutorial
// controller's group. It plays while active and completes when its step watcher (a processor a
// timeline track attaches) reports completion, or, for a timeline sequence that asks for it, when
// its timeline has played for its whole duration. Complete is final: only SetComplete and Load
// clear the flag.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/player/tutorial/tutorial_system.h"

namespace engine {
class TimelineDirector;
}

namespace korvane {

class TutorialProcessor;

class TutorialSequence : public engine::Behaviour {
public:
    // --- template values ---
    // The key in chains and in the saved record ("name" when left empty).
    std::string Key;
    // The key of the sequence that follows this one, or empty.
    std::string KeyNextSeq;

    bool IsActive() const { return m_isActive; }
    bool IsComplete() const { return _isComplete; }
    // The step watcher attached last, or none.
    const std::shared_ptr<TutorialProcessor>& Processor() const { return m_processor; }

    // (this sequence, the new active flag), raised by SetActive when asked to notify.
    engine::Delegate<void(TutorialSequence&, bool)> onActivate;
    engine::Delegate<void(TutorialSequence&)> onCompleted;

    // Sets the active flag (a deactivation stops every routine of the sequence) and applies it;
    // with notify, onActivate is raised: before the state is applied for an activation (so that
    // the first moments of the timeline find the sequence pending), after it for a deactivation.
    void SetActive(bool active, bool notify);
    void UpdateState() { OnUpdateState(); }
    // Makes the processor current and starts a routine that completes the sequence once the
    // current processor reports completion (checked at once, then once a frame).
    void SetProcessor(std::shared_ptr<TutorialProcessor> processor);
    // Stops every routine, marks the sequence complete and raises onCompleted.
    void OnComplete();
    void ForceComplete() { OnComplete(); }
    // Stops every routine and marks the sequence complete without raising onCompleted.
    void Skip();
    // Sets the flag as given and raises onCompleted (the scene's own operation).
    void SetComplete(bool complete);
    void Load(const TutorialSequenceData& data) { _isComplete = data.IsComplete; }
    TutorialSequenceData Save() const { return {Key, _isComplete}; }

    virtual void Play() {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Stop() {}

protected:
    void Awake() override;
    // Applies the active flag to what the sequence plays.
    virtual void OnUpdateState() = 0;

private:
    engine::Routine WatchProcessor();

    bool m_isActive = false;
    bool _isComplete = false;
    std::shared_ptr<TutorialProcessor> m_processor;
    engine::RoutineHandle _handleProcessor;
};

// A sequence that plays the timeline of its object's director while active.
class TutorialSequenceTimeline : public TutorialSequence {
public:
    // --- template value ---
    // Completes once the timeline has played for its whole duration.
    bool bCompleteAnimFinish = false;

    engine::TimelineDirector* Director() const { return playableDirector.Get(); }
    // Seconds played since the sequence last became active.
    float Elapse() const { return _elapse; }

    void Pause() override;
    void Resume() override;

protected:
    void Awake() override;
    void Update() override;
    void OnUpdateState() override;

private:
    engine::Ref<engine::TimelineDirector> playableDirector;
    float _elapse = 0.0f;
};

} // namespace korvane
