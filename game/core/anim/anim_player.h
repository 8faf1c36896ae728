// AnimPlayer: drives an animator by state name. The two routines play a state and wait until the
// animator is in it (PlayAndWaitChangeState), and on request until it has played once
// (PlayAndWaitComplete waits the state's length, speed included, in game time, so it halts
// while the time scale is 0). A state name the animator lacks is logged by the animator and
// such a wait runs until its caller stops it; the content checks keep those names out.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace korvane {

enum class EAnimCallbackType { START = 0, END = 1 };

class AnimPlayer {
public:
    static void Play(engine::Animator* animator, std::string_view clip);
    // Plays the state, then sets the float parameter speedMultiplyer to 1 ÷ dur.
    static void PlayWithDuration(engine::Animator* animator, std::string_view clipName,
                                 std::string_view speedMultiplyer, float dur);
    static void PlayCrossFade(engine::Animator* animator, std::string_view clip, float timeNormal);
    // Adds, to every clip of the animator's table that does not call callbackName yet, one event
    // calling it with the clip's name (at 0 for START, at the clip's length for END), then plays
    // clipName. The tables are shared, so the events stay for every animator using them.
    static void PlayWitCallback(engine::Animator* animator, std::string_view clipName, EAnimCallbackType callbackType,
                                std::string_view callbackName);

    static engine::Routine PlayAndWaitComplete(engine::Ref<engine::Animator> animator, std::string clip, bool bWait);
    static engine::Routine PlayAndWaitChangeState(engine::Ref<engine::Animator> animator, std::string clip,
                                                  std::string stateName);
};

} // namespace korvane
