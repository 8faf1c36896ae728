// InputDriver: the one source of input for the frame. Tests (and later the presenter) queue events
// with Press / Move / Release / Key; the frame's input stage applies them in order: after each one
// the input actions re-evaluate (their callbacks fire), and the UI event system then dispatches the
// frame's pointer samples in the same order. Polled reads (engine/input/input.h) see the state
// after the last applied event.
//
// The single pointer is at once the mouse (left button) and the primary touch unless set
// otherwise, so bindings to either device follow it. Coordinates are screen pixels, origin at the
// bottom-left, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

enum class EPointerSampleKind { PRESS, MOVE, RELEASE };

// One applied pointer event of the current frame, in order.
struct PointerSample {
    EPointerSampleKind kind = EPointerSampleKind::MOVE;
    Vector2 position;
    Vector2 delta; // movement since the previous sample (or the previous frame's last one)
};

class InputDriver {
public:
    // --- feeding (queued; applied at the next frame's input stage) ---
    // Moves the pointer to point and presses it there (primary button / primary touch).
    static void Press(Vector2 point);
    static void Move(Vector2 point);
    // Releases the pointer where it is.
    static void Release();
    // A key going down and up again within the same frame.
    static void Key(EKeyCode code);
    static void KeyDown(EKeyCode code);
    static void KeyUp(EKeyCode code);

    // Which devices the pointer drives (both by default).
    static void SetPointerDevices(bool mouse, bool touch);
    static bool PointerIsMouse();
    static bool PointerIsTouch();

    // --- state after the last applied event ---
    // Whether a Press or Move has ever placed the pointer (before that nothing hovers).
    static bool HasPointer();
    static Vector2 PointerPosition();
    static bool PointerDown();
    // Sum of the pointer movement applied this frame (pixels).
    static Vector2 PointerDeltaThisFrame();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    static bool IsKeyHeld(EKeyCode code);
    static bool KeyPressedThisFrame(EKeyCode code);
    static bool KeyReleasedThisFrame(EKeyCode code);
    // Whether any key (or the pointer, as a mouse button) is held / went down this frame.
    static bool AnyKeyHeld();
    static bool AnyKeyPressedThisFrame();
    static const std::vector<PointerSample>& FrameSamples();
    // Events waiting for the next input stage.
    static std::size_t PendingEventCount();

    // Applies the queued events (the frame's input stage does this; registered on first use).
    static void ProcessFrame();
    // Drops queued events and every held key and pointer state (tests start from here).
    static void Reset();
    // Makes sure the driver's input stage is registered with the frame.
    static void EnsureRegistered();
};

} // namespace engine
