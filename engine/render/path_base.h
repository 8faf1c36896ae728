// PathBase: a path along which cameras or objects move, positioned by a "path unit" from MinPos to
// MaxPos (one unit per segment for waypoint paths). The base standardises positions (clamped on
// an open path, modulo on a looped one) and keeps a distance cache for converting between path
// units and distance along the path; subclasses supply the geometry.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class PathBase : public Behaviour {
public:
    // How the path is drawn by editors and debug presenters.
    struct Appearance {
        Color pathColor{0.0f, 1.0f, 0.0f, 1.0f};
        Color inactivePathColor{0.5f, 0.5f, 0.5f, 1.0f};
        float width = 0.2f;
    };

    virtual float MinPos() const = 0;
    virtual float MaxPos() const = 0;
    virtual bool Looped() const = 0;
    // World space.
    virtual Vector3 EvaluatePosition(float pos) const = 0;
    virtual Vector3 EvaluateTangent(float pos) const = 0;
    virtual Quaternion EvaluateOrientation(float pos) const = 0;
    // The path's own space.
    virtual Vector3 EvaluateLocalPosition(float pos) const = 0;
    virtual Vector3 EvaluateLocalTangent(float pos) const = 0;
    virtual Quaternion EvaluateLocalOrientation(float pos) const = 0;
    // Samples per segment of the distance cache (more: finer distance conversions).
    virtual int DistanceCacheSampleStepsPerSegment() const { return m_resolution; }
    // Drops the distance cache; call after the geometry changed.
    virtual void InvalidateDistanceCache();

    // On a looped path with MaxPos > MinPos, pos modulo the path's range (never below MinPos);
    // otherwise pos clamped to [MinPos, MaxPos].
    float StandardizePos(float pos) const;

    // World length of the path (sampled), and the conversions between distance and path units.
    float PathLength();
    float StandardizePathDistance(float distance);
    float ToNativePathUnits(float distance);
    float FromPathNativeUnits(float pos);

    int Resolution() const { return m_resolution; }
    void SetResolution(int steps)
    {
        m_resolution = steps < 1 ? 1 : steps;
        InvalidateDistanceCache();
    }
    Appearance& GetAppearance() { return m_appearance; }
    void SetAppearance(Appearance appearance) { m_appearance = appearance; }

protected:
    PathBase() = default;

private:
    void BuildDistanceCache();

    std::vector<float> m_distances; // cumulative distance at each sample
    int m_cacheSteps = 0;
    int m_resolution = 20;
    Appearance m_appearance;
};

} // namespace engine
