// TrailRenderer: the line an object leaves behind it as data. While emitting, each late update
// records the object's position; points older than Time seconds of game time fall off. Clear
// drops every point (pooled projectiles clear it when they return).
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds < 0.0f ? 0.0f : seconds; }
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

    void Clear() { m_points.clear(); }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> m_points;
    float m_time = 5.0f;
    float m_width = 1.0f;
    bool m_emitting = true;
};

} // namespace engine
