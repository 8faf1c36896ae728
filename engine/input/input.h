// Input: polled reads of the pointer and the keys for the current frame (the state the input
// driver applied at this frame's input stage). The pointer is mouse button 0 and the primary touch.
#pragma once

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

class Input {
public:
    // Screen pixels, z = 0.
    static Vector3 MousePosition();
    static bool GetKey(EKeyCode code);
    static bool GetKeyDown(EKeyCode code);
    static bool GetKeyUp(EKeyCode code);
    // Button 0 is the pointer; other buttons are never held in this build.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Any key or mouse button held / gone down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();
    // 1 while the pointer is pressed as a touch, else 0.
    static int TouchCount();
};

} // namespace engine
