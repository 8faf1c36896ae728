// The kind flags of a fighting unit. An actor's tag is a set of these bits; the actor registry
// keys its lists by the whole set, and a targeting mask selects the sets that lie inside it.
#pragma once

#include <cstdint>

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(EActorTag, AT_NONE = 1, AT_SPAWNER = 2, AT_CHARACTER = 4, AT_NPC = 8, AT_PROP = 16, AT_OBSTACLE = 32,
            AT_ENV = 64, AT_PROJECTILE = 128);

constexpr EActorTag operator|(EActorTag a, EActorTag b)
{
    return static_cast<EActorTag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr EActorTag operator&(EActorTag a, EActorTag b)
{
    return static_cast<EActorTag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr EActorTag operator~(EActorTag a) { return static_cast<EActorTag>(~static_cast<std::int32_t>(a)); }
// True when the two sets share at least one bit.
constexpr bool SharesBit(EActorTag a, EActorTag b)
{
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}
// True when every bit of `set` lies inside `mask`.
constexpr bool InsideMask(EActorTag set, EActorTag mask)
{
    return (static_cast<std::int32_t>(set) & ~static_cast<std::int32_t>(mask)) == 0;
}

} // namespace korvane
