/*
 * Holds the screen's size, safe area and dpi in one static state shared by the whole program. Both
 * setters that affect the safe area pass it through ClampToScreen, which reads the current size.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    float dpi = 0.0f;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

Rect ClampToScreen(Rect area)
{
    const float w = static_cast<float>(State().width);
    const float h = static_cast<float>(State().height);
    const float xMin = std::clamp(area.XMin(), 0.0f, w);
    const float yMin = std::clamp(area.YMin(), 0.0f, h);
    // The lower limit is xMin, not 0, so the width cannot turn negative. On a 1080 wide screen, an
    // area from 1200 to 1300 collapses to zero width at 1080.
    const float xMax = std::clamp(area.XMax(), xMin, w);
    const float yMax = std::clamp(area.YMax(), yMin, h);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height)
{
    State().width = std::max(1, width);
    State().height = std::max(1, height);
    // Must follow the size changes above. Enlarging the screen does not widen a safe area that was
    // cut earlier.
    State().safeArea = ClampToScreen(State().safeArea);
}

Rect Screen::SafeArea() { return State().safeArea; }
void Screen::SetSafeArea(Rect area) { State().safeArea = ClampToScreen(area); }

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = std::max(0.0f, dpi); }

void Screen::Reset() { State() = ScreenState{}; }

} // namespace engine
