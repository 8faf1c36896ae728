// Enumeration names for the serializer: the engine's (ENGINE_ENUM, ENGINE_ENUM_NAMES in
// engine/codec/enum_names.h) under the serializer's namespace. An enumeration without names still
// serialises; only the JSON import and export need them.
#pragma once

#include "engine/codec/enum_names.h"
#include "game/tables/serialization/type_info.h"

namespace Kavro {

template <class E>
concept NamedEnum = engine::NamedEnum<E>;
using engine::EnumFromName;
using engine::EnumName;

} // namespace Kavro
