// Mesh: vertices, triangles and normals as data, with the bounds and normals recomputed on request
// (nothing is recomputed behind the caller's back, as with an engine mesh). Headless, a mesh is
// what a canvas renderer hands to the presenter and what tests read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> vertices) { m_vertices = std::move(vertices); }
    // Three vertex indices per triangle.
    const std::vector<int>& Triangles() const { return m_triangles; }
    void SetTriangles(std::vector<int> triangles) { m_triangles = std::move(triangles); }
    const std::vector<Vector3>& Normals() const { return m_normals; }

    // The box around the vertices as of the last RecalculateBounds (an empty mesh: all zero).
    const Bounds& GetBounds() const { return m_bounds; }
    void RecalculateBounds();
    // One normal per vertex: the normalised sum of the faces' normals around it (area-weighted);
    // a vertex on no triangle, or on degenerate ones only, gets (0, 0, -1), facing the camera.
    void RecalculateNormals();

    // A copy with the same data, named "<name> (Clone)".
    static std::shared_ptr<Mesh> Instantiate(const Mesh& source);

private:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Vector3> m_normals;
    Bounds m_bounds;
};

} // namespace engine
