/*
 * Plays an animation on a root and undoes it when the component is disabled. Play stores the root
 * and time before OnPlay, which reads both; for the scale-down, OnPlay starts a tween and a
 * separate waiting routine that fires the callback.
 */
#include "game/battle/presentation/anim/custom_animation.h"

#include "engine/routine/waits.h"
#include "engine/tween/tween_runtime.h"

namespace korvane {

CustomAnimation* CustomAnimation::Play(ICustomAnimRoot* root, TimeController* t)
{
    SetEnabled(true);
    animRootTrans = root ? root->GetTransform() : nullptr;
    time = t;
    // Without a root nothing is played, so no completion follows.
    if (root)
        OnPlay(root);
    return this;
}

CustomAnimation* CustomAnimation::OnComplete(std::function<void()> callback)
{
    // There is one callback slot; a later call replaces the earlier callback.
    onComplete = std::move(callback);
    return this;
}

void CustomAnimation::OnDisable()
{
    Restore();
    onComplete = nullptr;
}

void ScaleDownAnim::OnPlay(ICustomAnimRoot* root)
{
    // Taken once, so a replay in mid-shrink does not record the shrunken scale as the one to
    // restore.
    if (_restoreScale == engine::Vector3{})
        _restoreScale = root->GetScale();
    if (_animDur < 0.0f)
        _animDur = AnimDur;
    m_tween.Kill();
    m_tween =
        engine::TweenScale(animRootTrans.Get(), destScale, AnimDur).SetTimeScale(time ? time->timeScale.Value() : 1.0f);
    // Stops the earlier wait so that only the latest play completes.
    if (m_wait)
        StopRoutine(m_wait);
    m_wait = StartRoutine(CompleteAfter(engine::Ref<ScaleDownAnim>(this), _animDur));
}

engine::Routine ScaleDownAnim::CompleteAfter(engine::Ref<ScaleDownAnim> self, float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    // The component may have been destroyed during the wait, hence the reference is checked again
    // here.
    ScaleDownAnim* anim = self.Get();
    if (!anim)
        co_return;
    // Cleared before the callback runs, so a callback that replays or disables the animation does
    // not try to stop the routine it is running in.
    anim->m_wait = {};
    // Dropped before it runs: a callback that plays again sets its own.
    std::function<void()> complete = std::move(anim->onComplete);
    anim->onComplete = nullptr;
    if (complete)
        complete();
}

void ScaleDownAnim::Restore()
{
    m_tween.Kill();
    if (m_wait) {
        StopRoutine(m_wait);
        m_wait = {};
    }
    if (engine::Transform* root = animRootTrans.Get(); root && _restoreScale != engine::Vector3{})
        root->SetLocalScale(_restoreScale);
}

} // namespace korvane
