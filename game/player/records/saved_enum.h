#pragma once
// An enumeration as saved records hold it: written as its number (the record format of the
// preference store and the backend), read only from the number of one of its members, so an
// unknown value fails the read like a member of the wrong kind.
//
//   struct KorvanePlayerData : IJsonRawData {
//       SavedEnum<EUserGrade> Grade = EUserGrade::E5;   // {"Grade":0}
//   };
//
// It converts to and from the enumeration, so code reads and sets the field as the enumeration.

#include <cstdint>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace korvane {

template <engine::NamedEnum E> struct SavedEnum {
    E value{};

    SavedEnum() = default;
    SavedEnum(E v) : value(v) {} // NOLINT(implicit): the field reads as the enumeration
    operator E() const { return value; }
};

namespace detail {
void WriteSavedEnum(engine::Json& out, std::int64_t value);
bool ReadSavedEnum(const engine::Json& in, const engine::EnumInfo& info, std::int64_t& value,
                   engine::codec::JsonReadError& error);
} // namespace detail

} // namespace korvane

template <engine::NamedEnum E> struct engine::codec::JsonCodec<korvane::SavedEnum<E>> {
    static void Write(Json& out, const korvane::SavedEnum<E>& value)
    {
        korvane::detail::WriteSavedEnum(out, static_cast<std::int64_t>(value.value));
    }
    static bool Read(const Json& in, korvane::SavedEnum<E>& value, JsonReadError& error)
    {
        std::int64_t raw = 0;
        if (!korvane::detail::ReadSavedEnum(in, EngineEnumInfo(E{}), raw, error))
            return false;
        value.value = static_cast<E>(raw);
        return true;
    }
};
