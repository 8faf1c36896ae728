/*
 * Plays animator states by name, with variants that set a speed, fade, attach clip events or wait
 * as a routine. Each method does nothing for a null animator, and the routines test it again after
 * every frame they wait.
 */
#include "game/core/anim/anim_player.h"

#include "engine/routine/waits.h"

namespace korvane {

void AnimPlayer::Play(engine::Animator* animator, std::string_view clip)
{
    if (animator)
        animator->Play(clip);
}

void AnimPlayer::PlayWithDuration(engine::Animator* animator, std::string_view clipName,
                                  std::string_view speedMultiplyer, float dur)
{
    if (!animator)
        return;
    animator->Play(clipName);
    // The clip's length is not read: dur 0.5 gives a speed of 2 and dur 2 gives 0.5, which fits
    // dur only for a state lasting one second at speed 1. dur must not be 0.
    animator->SetFloat(speedMultiplyer, 1.0f / dur);
}

void AnimPlayer::PlayCrossFade(engine::Animator* animator, std::string_view clip, float timeNormal)
{
    if (animator)
        animator->CrossFade(clip, timeNormal);
}

void AnimPlayer::PlayWitCallback(engine::Animator* animator, std::string_view clipName, EAnimCallbackType callbackType,
                                 std::string_view callbackName)
{
    if (!animator)
        return;
    if (const auto& controller = animator->RuntimeAnimatorController()) {
        for (const auto& state : controller->States()) {
            // Keeps repeated calls from stacking events. The test is by function name alone, so a
            // clip that already calls callbackName at its start gets no second event for END.
            if (controller->HasEventFunction(state.name, callbackName))
                continue;
            const float time = callbackType == EAnimCallbackType::START ? 0.0f : state.length;
            controller->AddEvent(state.name, {time, std::string(callbackName), state.name});
        }
    }
    animator->Play(clipName);
}

// The arguments are taken by value because the routine goes on after the caller's own strings may
// be gone.
engine::Routine AnimPlayer::PlayAndWaitComplete(engine::Ref<engine::Animator> animator, std::string clip, bool bWait)
{
    if (!animator)
        co_return;
    animator->Play(clip);
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    while (true) {
        if (info.IsName(clip)) {
            if (bWait)
                co_await engine::WaitForSeconds(info.length);
            co_return;
        }
        // The information read before the wait is the one tested after it.
        info = animator->GetCurrentAnimatorStateInfo(0);
        co_await engine::NextFrame();
        if (!animator)
            co_return;
    }
}

engine::Routine AnimPlayer::PlayAndWaitChangeState(engine::Ref<engine::Animator> animator, std::string clip,
                                                   std::string stateName)
{
    if (!animator)
        co_return;
    animator->Play(clip);
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // stateName may differ from clip, which allows waiting for a state that follows it; if the
    // animator is already there, the routine ends without waiting a frame.
    while (!info.IsName(stateName)) {
        info = animator->GetCurrentAnimatorStateInfo(0);
        co_await engine::NextFrame();
        if (!animator)
            co_return;
    }
}

} // namespace korvane
