/*
 * Stores a transform's world stamp as the key, or 0 for null.
 */
#include "game/battle/presentation/placement_key.h"

namespace korvane {

bool PlacementKey::Read(const engine::Transform* t)
{
    m_stamp = t ? t->WorldStamp() : 0;
    return t != nullptr;
}

} // namespace korvane
