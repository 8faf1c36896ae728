#pragma once
// A canvas scaler that can switch its width-or-height match by the screen's shape: height for
// screens less than twice as tall as wide (by whole-number quotient), width from twice upward.

#include "engine/ui/canvas_scaler.h"

namespace korvane {

class CustomCanvasScaler : public engine::CanvasScaler {
public:
    float changeWHThreshold = 1.45f;

    // Nothing while the screen width equals the last one seen. Otherwise the match becomes height
    // (1) when changeWHThreshold is greater than screen height ÷ screen width in whole numbers
    // (integer division), else width (0), and the width is remembered.
    void UpdateScaleFactor();
    int LastScreenWidth() const { return m_lastScreenWidth; }

private:
    int m_lastScreenWidth = 0;
};

} // namespace korvane
