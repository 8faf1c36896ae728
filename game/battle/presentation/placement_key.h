// PlacementKey: a mark of where one object stood in the world (its world position, rotation and
// scale) when read. Anything made from that placement alone (a collider's bounds) is what it was
// while the key still matches: a caller keeps its result and remakes it only when the key no
// longer matches. The key holds the transform's world stamp, so a check is one compare however
// deep the object sits; a key may stop matching when nothing moved, never the other way.
#pragma once

#include <cstdint>

#include "engine/core/transform.h"

namespace korvane {

class PlacementKey {
public:
    // Takes the placement of t; false (and nothing kept) when t is null.
    bool Read(const engine::Transform* t);
    // Whether t is the transform read and may not have moved since (itself, a parent, or its place
    // among them).
    bool Matches(const engine::Transform* t) const { return t && t->WorldStamp() == m_stamp; }
    void Clear() { m_stamp = 0; }

private:
    // No two transforms share a stamp, so it names the transform read as well; none is 0.
    std::uint64_t m_stamp = 0;
};

} // namespace korvane
