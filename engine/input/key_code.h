// Key codes of the keyboard and the pointer buttons, numbered as the engine has always numbered
// them (printable keys by their ASCII code; the primary pointer button is 323).
#pragma once

#include <string_view>

namespace engine {

enum class EKeyCode : int {
    NONE = 0,
    BACKSPACE = 8,
    TAB = 9,
    RETURN = 13,
    ESCAPE = 27,
    SPACE = 32,
    ALPHA0 = 48,
    ALPHA1,
    ALPHA2,
    ALPHA3,
    ALPHA4,
    ALPHA5,
    ALPHA6,
    ALPHA7,
    ALPHA8,
    ALPHA9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    DELETE = 127,
    UP_ARROW = 273,
    DOWN_ARROW = 274,
    RIGHT_ARROW = 275,
    LEFT_ARROW = 276,
    LEFT_SHIFT = 304,
    LEFT_CONTROL = 306,
    MOUSE0 = 323, // primary pointer button (also the primary touch)
    MOUSE1 = 324,
    MOUSE2 = 325,
};

// The key of a keyboard control name as binding paths write it ("escape", "enter", "space", "a",
// "1", "upArrow"...; letter case ignored); NONE for an unknown name.
EKeyCode KeyFromControlName(std::string_view name);

} // namespace engine
