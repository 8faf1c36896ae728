/*
 * Builds a smooth cubic Bezier path through a list of waypoints and reads it by path position,
 * where one unit is one segment, or by time. Replacing the points clears the cached control
 * points, and the evaluators rebuild them on first use. GetBoundingIndices picks the segment, and
 * the position, tangent and roll are then blended within it. EvaluatePosition, EvaluateTangent and
 * EvaluateOrientation answer in world space through the transform; EvaluateLocalPosition and
 * Evaluate answer in the path's local space.
 */
#include "game/battle/motion/moving_path.h"

#include <cmath>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/render/spline_helpers.h"

namespace korvane {
namespace {

// A waypoint's JSON form, read by the record rule: a member that is absent or null keeps its
// value; any other non-number is malformed.
struct PositionForm {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    ENGINE_JSON_FIELDS(x, y, z)
};

struct WaypointForm {
    PositionForm position;
    float roll = 0.0f;
    float StayDur = 0.0f;
    float MovingDur = 0.0f;
    ENGINE_JSON_FIELDS(position, roll, StayDur, MovingDur)
};

bool ReadWaypoint(std::string_view piece, MovingPath::Waypoint& waypoint)
{
    // Seeded with the waypoint's present values, since absent members keep what the form holds;
    // the waypoint itself is written only once the whole piece has been read.
    WaypointForm form{{waypoint.position.x, waypoint.position.y, waypoint.position.z},
                      waypoint.roll,
                      waypoint.StayDur,
                      waypoint.MovingDur};
    if (!engine::codec::ReadJsonTextInto(piece, form))
        return false;
    waypoint.position = {form.position.x, form.position.y, form.position.z};
    waypoint.roll = form.roll;
    waypoint.StayDur = form.StayDur;
    waypoint.MovingDur = form.MovingDur;
    return true;
}

} // namespace

float MovingPath::MaxPos() const
{
    const int count = static_cast<int>(m_Waypoints.size());
    if (count < 2)
        return 0.0f;
    // Four waypoints give 3 on an open path and 4 on a looped one, whose extra segment runs from
    // the last back to the first.
    return static_cast<float>(m_Looped ? count : count - 1);
}

// Needed after a change to m_Waypoints: ComputeControlPoints compares only the counts and the loop
// flag, so points moved in place would keep their old curve.
void MovingPath::InvalidateDistanceCache()
{
    PathBase::InvalidateDistanceCache();
    m_controlPoints1.clear();
    m_controlPoints2.clear();
}

void MovingPath::SetLooped(bool looped)
{
    m_Looped = looped;
    InvalidateDistanceCache();
}

void MovingPath::ResetPoints(std::vector<Waypoint> waypoints)
{
    m_Waypoints = std::move(waypoints);
    m_canUse = m_Waypoints.size() > 1;
    InvalidateDistanceCache();
}

bool MovingPath::ParseWaypoints(std::string_view text, std::vector<Waypoint>& out, std::string& error)
{
    std::size_t start = 0;
    int index = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        const std::string_view piece = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        Waypoint waypoint;
        if (!ReadWaypoint(piece, waypoint)) {
            error = "waypoint " + std::to_string(index) + " is not a waypoint object";
            return false;
        }
        out.push_back(waypoint);
        if (bar == std::string_view::npos)
            return true;
        start = bar + 1;
        ++index;
    }
}

EResult MovingPath::ResetPoints(std::string_view text, bool loop, bool add)
{
    if (text.empty())
        return EResult::NONE;
    m_Looped = false;
    SetAppearance({});
    InvalidateDistanceCache();
    m_loop = loop;
    // Parsing works on a separate list, so a bad piece leaves the waypoints alone; with add, the
    // new ones follow the present ones.
    std::vector<Waypoint> list = add ? m_Waypoints : std::vector<Waypoint>{};
    std::string error;
    if (!ParseWaypoints(text, list, error)) {
        engine::Log::Warning("MovingPath \"" + GetGameObject()->Name() + "\": " + error + "; the path is unchanged");
        return EResult::FAILURE;
    }
    ResetPoints(std::move(list));
    return EResult::SUCCESS;
}

void MovingPath::ComputeControlPoints() const
{
    const std::size_t count = m_Waypoints.size();
    if (count < 2)
        return;
    if (m_controlPoints1.size() == count && m_controlPoints2.size() == count && m_controlPointsLooped == m_Looped)
        return;
    std::vector<engine::Vector4> knots;
    knots.reserve(count);
    for (const Waypoint& waypoint : m_Waypoints)
        knots.push_back(waypoint.AsVector4());
    std::vector<engine::Vector4> ctrl1, ctrl2;
    if (m_Looped)
        engine::SplineHelpers::ComputeSmoothControlPointsLooped(knots, ctrl1, ctrl2);
    else
        engine::SplineHelpers::ComputeSmoothControlPoints(knots, ctrl1, ctrl2);
    m_controlPoints1.clear();
    m_controlPoints2.clear();
    // Entry i belongs to the segment that starts at waypoint i, which is how SegmentPoint and the
    // tangent and roll code index both lists.
    for (std::size_t i = 0; i < count; ++i) {
        m_controlPoints1.push_back(Waypoint::FromVector4(ctrl1[i]));
        m_controlPoints2.push_back(Waypoint::FromVector4(ctrl2[i]));
    }
    m_controlPointsLooped = m_Looped;
}

const std::vector<MovingPath::Waypoint>& MovingPath::ControlPoints1() const
{
    ComputeControlPoints();
    return m_controlPoints1;
}

const std::vector<MovingPath::Waypoint>& MovingPath::ControlPoints2() const
{
    ComputeControlPoints();
    return m_controlPoints2;
}

MovingPath::Bounds MovingPath::GetBoundingIndices(float pos) const
{
    Bounds bounds;
    bounds.pos = StandardizePos(pos);
    const int count = static_cast<int>(m_Waypoints.size());
    if (count < 2)
        return bounds;
    bounds.a = static_cast<int>(std::floor(bounds.pos));
    // A position still at 4 on a loop of four is the start again: a becomes 0 and pos 0.
    if (bounds.a >= count) {
        bounds.a = 0;
        bounds.pos -= MaxPos();
    }
    bounds.b = bounds.a + 1;
    // With four waypoints, 3.5 on a loop blends from 3 to 0, while 3 on an open path steps back to
    // the segment from 2 to 3, where pos - a = 1 gives exactly its end.
    if (bounds.b == count) {
        if (m_Looped) {
            bounds.b = 0;
        } else {
            --bounds.a;
            --bounds.b;
        }
    }
    return bounds;
}

engine::Vector3 MovingPath::SegmentPoint(const Bounds& bounds) const
{
    // The caller has to rule out an empty list, as this indexes it at once. Equal indices mean
    // there is no segment to blend over, so no control points are needed.
    const Waypoint& a = m_Waypoints[static_cast<std::size_t>(bounds.a)];
    if (bounds.a == bounds.b)
        return a.position;
    ComputeControlPoints();
    const auto i = static_cast<std::size_t>(bounds.a);
    return engine::SplineHelpers::Bezier3(bounds.pos - static_cast<float>(bounds.a), a.position,
                                          m_controlPoints1[i].position, m_controlPoints2[i].position,
                                          m_Waypoints[static_cast<std::size_t>(bounds.b)].position);
}

engine::Vector3 MovingPath::EvaluateLocalPosition(float pos) const
{
    if (m_Waypoints.empty())
        return {};
    return SegmentPoint(GetBoundingIndices(pos));
}

engine::Vector3 MovingPath::EvaluatePosition(float pos) const
{
    if (m_Waypoints.empty())
        return GetTransform()->Position();
    return GetTransform()->TransformPoint(EvaluateLocalPosition(pos));
}

engine::Vector3 MovingPath::EvaluateTangent(float pos) const
{
    const engine::Transform* transform = GetTransform();
    if (m_Waypoints.size() < 2)
        return transform->Rotation() * engine::Vector3::Forward();
    Bounds bounds = GetBoundingIndices(pos);
    if (!m_Looped && bounds.a == static_cast<int>(m_Waypoints.size()) - 1)
        --bounds.a;
    ComputeControlPoints();
    const auto i = static_cast<std::size_t>(bounds.a);
    const auto j = static_cast<std::size_t>(bounds.b);
    const engine::Vector3 tangent = engine::SplineHelpers::BezierTangent3(
        bounds.pos - static_cast<float>(bounds.a), m_Waypoints[i].position, m_controlPoints1[i].position,
        m_controlPoints2[i].position, m_Waypoints[j].position);
    return transform->TransformDirection(tangent);
}

engine::Quaternion MovingPath::EvaluateOrientation(float pos) const
{
    const engine::Quaternion rotation = GetTransform()->Rotation();
    if (m_Waypoints.empty())
        return rotation;
    const engine::Vector3 up = rotation * engine::Vector3::Up();
    const Bounds bounds = GetBoundingIndices(pos);
    float roll = m_Waypoints[static_cast<std::size_t>(bounds.a)].roll;
    // Roll follows the same Bezier blend as the position, so it changes as smoothly as the curve
    // does.
    if (bounds.a != bounds.b) {
        ComputeControlPoints();
        const auto i = static_cast<std::size_t>(bounds.a);
        roll = engine::SplineHelpers::Bezier3(bounds.pos - static_cast<float>(bounds.a), m_Waypoints[i].roll,
                                              m_controlPoints1[i].roll, m_controlPoints2[i].roll,
                                              m_Waypoints[static_cast<std::size_t>(bounds.b)].roll);
    }
    const engine::Vector3 forward = EvaluateTangent(bounds.pos);
    // A vanishing tangent, as between coinciding waypoints, gives no direction to look along.
    if (forward.SqrMagnitude() < 1e-10f)
        return rotation;
    // Roll is multiplied on the right, so it turns about the path's own forward and not about the
    // world's z axis.
    return engine::Quaternion::LookRotation(forward, up) * RollAroundForward(roll);
}

engine::Vector3 MovingPath::Evaluate(float time) const
{
    // Has to come before the wrap below, which would send a finished open path back toward its
    // start.
    if (!m_Looped && time > Duration)
        return m_Waypoints.empty() ? engine::Vector3{} : m_Waypoints.back().position;
    // Keeps a zero Duration away from the fmod and the division.
    if (m_Waypoints.empty() || Duration <= 0.0f)
        return m_Waypoints.empty() ? engine::Vector3{} : m_Waypoints.front().position;
    time = std::fmod(time, Duration);
    // On a loop of four with Duration 8, time 10 wraps to 2 and gives position 1, the second
    // waypoint.
    const float pos = time * static_cast<float>(m_Waypoints.size()) / Duration;
    return SegmentPoint(GetBoundingIndices(pos));
}

bool MovingPath::NextWayStep(bool loop)
{
    ++m_stepWayIndex;
    if (m_stepWayIndex >= static_cast<int>(m_Waypoints.size())) {
        // Without loop the index stays past the last waypoint, so it must not be used to index
        // them after a false.
        if (!loop)
            return false;
        m_stepWayIndex = 0;
    }
    return true;
}

engine::Quaternion MovingPath::RollAroundForward(float angle)
{
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward());
}

void MovingPath::ResetToDefault()
{
    // Set directly, without SetLooped, because ResetPoints at the end clears the caches anyway.
    // The default runs 10 units along local z, centred on the object.
    m_Looped = false;
    SetAppearance({});
    Waypoint from;
    from.position = {0.0f, 0.0f, -5.0f};
    Waypoint to;
    to.position = {0.0f, 0.0f, 5.0f};
    ResetPoints(std::vector<Waypoint>{from, to});
}

} // namespace korvane
