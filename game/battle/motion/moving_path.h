// MovingPath: a smooth path through waypoints on the engine's path base. Each waypoint also says
// how long a unit waits there and how long it takes to the next one; the curve through the
// waypoints is the C2 cubic Bézier spline (natural ends when open, closed when looped). Monsters
// with a usable path (two waypoints or more) walk it with a MovingPathMover.
//
// Waypoint text, the form tables and skill data give paths in: JSON waypoint objects joined by
// "|", each {"position": {"x", "y", "z"}, "roll", "StayDur", "MovingDur"}; a missing key is 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/render/path_base.h"
#include "game/core/results/e_result.h"

namespace korvane {

class MovingPath : public engine::PathBase {
public:
    struct Waypoint {
        engine::Vector3 position{}; // in the path's local space
        float roll = 0.0f;          // degrees about the path's forward direction
        float StayDur = 0.0f;       // seconds waited at this waypoint
        float MovingDur = 0.0f;     // seconds from this waypoint to the next

        engine::Vector4 AsVector4() const { return {position.x, position.y, position.z, roll}; }
        static Waypoint FromVector4(engine::Vector4 v) { return {{v.x, v.y, v.z}, v.w, 0.0f, 0.0f}; }
    };

    // Seconds of one pass for the time-based Evaluate.
    float Duration = 1.0f;

    // --- the path base ---
    float MinPos() const override { return 0.0f; }
    // 0 with fewer than two waypoints, else count − 1 (open) or count (looped).
    float MaxPos() const override;
    bool Looped() const override { return m_Looped; }
    engine::Vector3 EvaluatePosition(float pos) const override;
    engine::Vector3 EvaluateTangent(float pos) const override;
    engine::Quaternion EvaluateOrientation(float pos) const override;
    engine::Vector3 EvaluateLocalPosition(float pos) const override;
    engine::Vector3 EvaluateLocalTangent(float pos) const override { return EvaluateTangent(pos); }
    engine::Quaternion EvaluateLocalOrientation(float pos) const override { return EvaluateOrientation(pos); }
    // The base's invalidation, and the control points go with it.
    void InvalidateDistanceCache() override;

    // --- waypoints ---
    void ResetPoints(std::vector<Waypoint> waypoints);
    // Nothing for an empty text. Otherwise the path becomes open, Loop = loop, and the pieces
    // replace the waypoints (or follow them with add). A malformed piece is logged and leaves the
    // waypoints as they were (FAILURE).
    EResult ResetPoints(std::string_view text, bool loop, bool add);
    // Parses a waypoint text; false (with the problem in `error`) for a malformed piece.
    static bool ParseWaypoints(std::string_view text, std::vector<Waypoint>& out, std::string& error);
    const std::vector<Waypoint>& Waypoints() const { return m_Waypoints; }
    bool CanUse() const { return m_canUse; }
    bool Loop() const { return m_loop; }
    void SetLooped(bool looped);

    // Position by time in the path's local space (see Duration).
    engine::Vector3 Evaluate(float time) const;
    // StepWayIndex + 1; at the count it wraps to 0 with loop (true) and answers false without.
    bool NextWayStep(bool loop);
    int StepWayIndex() const { return m_stepWayIndex; }
    static engine::Quaternion RollAroundForward(float angle);
    // Nothing to clear: the path keeps its waypoints for the next user.
    void Clear() {}

    // Authoring hooks: validation drops the caches; the default is an open path from (0, 0, −5)
    // to (0, 0, 5).
    void OnValidate() { InvalidateDistanceCache(); }
    void ResetToDefault();

    // The inner control points of each segment (one entry per waypoint).
    const std::vector<Waypoint>& ControlPoints1() const;
    const std::vector<Waypoint>& ControlPoints2() const;

private:
    struct Bounds {
        float pos = 0.0f;
        int a = 0;
        int b = 0;
    };
    Bounds GetBoundingIndices(float pos) const;
    void ComputeControlPoints() const;
    engine::Vector3 SegmentPoint(const Bounds& bounds) const;

    bool m_canUse = false;
    bool m_Looped = false;
    std::vector<Waypoint> m_Waypoints;
    bool m_loop = false;
    int m_stepWayIndex = 0;
    mutable std::vector<Waypoint> m_controlPoints1;
    mutable std::vector<Waypoint> m_controlPoints2;
    mutable bool m_controlPointsLooped = false;
};

// A record of waypoints; kept for authored data, nothing reads it.
struct MovingPathData {
    std::vector<MovingPath::Waypoint> m_Waypoints;
};

} // namespace korvane
