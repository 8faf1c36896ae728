#include "game/tutorial/tutorial_sequence.h"

#include "engine/anim/timeline_director.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/tutorial/tutorial_processor.h"

namespace korvane {

void TutorialSequence::Awake()
{
    if (Key.empty())
        Key = "name";
}

void TutorialSequence::SetActive(bool active, bool notify)
{
    m_isActive = active;
    if (!active)
        StopAllRoutines();
    // An activation is heard before the timeline starts: the director plays its first moments at
    // once, and a clip at the start must find the sequence pending with the controller.
    if (active && notify)
        onActivate.Invoke(*this, true);
    OnUpdateState();
    if (!active && notify)
        onActivate.Invoke(*this, false);
}

void TutorialSequence::SetProcessor(std::shared_ptr<TutorialProcessor> processor)
{
    m_processor = std::move(processor);
    if (IsActiveAndEnabled())
        _handleProcessor = StartRoutine(WatchProcessor());
}

engine::Routine TutorialSequence::WatchProcessor()
{
    // Every watch reads the current processor, so a later one takes over an earlier watch too.
    while (true) {
        if (m_processor && m_processor->IsComplete()) {
            OnComplete();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void TutorialSequence::OnComplete()
{
    StopAllRoutines();
    _isComplete = true;
    onCompleted.Invoke(*this);
}

void TutorialSequence::Skip()
{
    StopAllRoutines();
    _isComplete = true;
}

void TutorialSequence::SetComplete(bool complete)
{
    _isComplete = complete;
    onCompleted.Invoke(*this);
}

void TutorialSequenceTimeline::Awake()
{
    TutorialSequence::Awake();
    playableDirector = GetComponent<engine::TimelineDirector>();
    OnUpdateState();
    if (engine::TimelineDirector* director = playableDirector.Get())
        director->Stop();
}

void TutorialSequenceTimeline::OnUpdateState()
{
    engine::TimelineDirector* director = playableDirector.Get();
    if (!director)
        return;
    director->SetEnabled(IsActive());
    if (IsActive()) {
        _elapse = 0.0f;
        director->Stop();
        if (director->Asset())
            director->Play();
    } else {
        director->Stop();
    }
}

void TutorialSequenceTimeline::Update()
{
    engine::TimelineDirector* director = playableDirector.Get();
    if (!IsActive() || !bCompleteAnimFinish || IsComplete() || !director)
        return;
    // The test comes before the growth: completion falls on the first frame that starts at or
    // past the duration.
    if (director->Duration() <= static_cast<double>(_elapse)) {
        OnComplete();
        return;
    }
    _elapse += director->TimeUpdateMode() == engine::EDirectorUpdateMode::UNSCALED_GAME_TIME
        ? engine::Time::UnscaledDeltaTime()
        : engine::Time::SmoothDeltaTime();
}

void TutorialSequenceTimeline::Pause()
{
    if (engine::TimelineDirector* director = playableDirector.Get())
        director->Pause();
}

void TutorialSequenceTimeline::Resume()
{
    if (engine::TimelineDirector* director = playableDirector.Get())
        director->Resume();
}

} // namespace korvane
