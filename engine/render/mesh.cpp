/*
 * Rebuilds a mesh's derived data from its vertex and index lists. The bounds pass and the normals
 * pass each write only their own result, so they can run in either order.
 */
#include "engine/render/mesh.h"

#include <cmath>

namespace engine {

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of a box that lies away
    // from it.
    Vector3 min = m_vertices.front();
    Vector3 max = min;
    for (const Vector3& v : m_vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    m_bounds.SetMinMax(min, max);
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(m_vertices.size(), Vector3::Zero());
    const auto count = static_cast<int>(m_vertices.size());
    for (std::size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const int a = m_triangles[t], b = m_triangles[t + 1], c = m_triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue; // an index past the vertices names no face
        // The cross product stays unnormalised: its length is twice the triangle's area, so larger
        // faces weigh more in the sums.
        const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        sums[a] = sums[a] + face;
        sums[b] = sums[b] + face;
        sums[c] = sums[c] + face;
    }
    m_normals.resize(m_vertices.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const float length = sums[i].Magnitude();
        m_normals[i] = length > 1e-12f ? sums[i] / length : Vector3{0.0f, 0.0f, -1.0f};
    }
}

std::shared_ptr<Mesh> Mesh::Instantiate(const Mesh& source)
{
    auto copy = std::make_shared<Mesh>(source);
    copy->m_name = source.m_name + " (Clone)";
    return copy;
}

} // namespace engine
