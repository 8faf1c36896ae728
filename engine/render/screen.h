// Screen: the size of the drawing surface in pixels and the safe area inside it. Headless runs use
// a phone-shaped portrait screen of 1080 × 1920 with the whole screen safe; tests and presenters set
// other values. Screen coordinates start at the bottom-left corner, y up.
#pragma once

#include "engine/math/rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    // Sizes below 1 are raised to 1. The safe area is clamped into the new screen.
    static void SetResolution(int width, int height);

    // The area not covered by notches and rounded corners, in pixels (the whole screen by default).
    static Rect SafeArea();
    // Clamped into the screen.
    static void SetSafeArea(Rect area);

    // Dots per inch reported by the device (0 when unknown; 0 by default).
    static float Dpi();
    static void SetDpi(float dpi);

    // Back to the defaults.
    static void Reset();
};

} // namespace engine
