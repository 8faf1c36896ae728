#include "game/player/records/saved_enum.h"

#include "engine/codec/json_record.h"

namespace korvane::detail {

void WriteSavedEnum(engine::Json& out, std::int64_t value) { engine::codec::detail::WriteSigned(out, value); }

bool ReadSavedEnum(const engine::Json& in, const engine::EnumInfo& info, std::int64_t& value,
                   engine::codec::JsonReadError& error)
{
    std::int32_t raw = 0; // every saved enumeration is a 32-bit one
    if (!engine::codec::JsonCodec<std::int32_t>::Read(in, raw, error))
        return false;
    // A member's own number only: read as a flag set, 31 would pass as E4|E3|E1|D2|B4.
    if (info.FindByValue(raw) == nullptr) {
        error.message = std::to_string(raw) + " is not a member of " + std::string(info.Name());
        return false;
    }
    value = raw;
    return true;
}

} // namespace korvane::detail
