#include "game/tables/serialization/primitive_codecs.h"

namespace Kavro::Detail {

void WrapSerializeError(ByteWriter& w, const TypeInfo& type)
{
    w.WrapError("Could not serialize " + type.name + " Error: ");
}

void WrapDeserializeError(ByteReader& r, const TypeInfo& type)
{
    r.WrapError("Could not deserialize " + type.name + " Error: ");
}

bool CheckCount(ByteReader& r, std::int64_t count, std::size_t minSize, std::string_view what)
{
    if (!r.Ok()) {
        return false;
    }
    if (count < 0) {
        r.Fail("negative " + std::string(what) + " count " + std::to_string(count));
        return false;
    }
    if (static_cast<std::uint64_t>(count) * minSize > r.Remaining()) {
        r.Fail(std::string(what) + " count " + std::to_string(count) + " does not fit in the " +
               std::to_string(r.Remaining()) + " bytes left: " + r.Describe());
        return false;
    }
    return true;
}

std::int64_t ReadArrayHeader(ByteReader& r, std::size_t elementMinSize)
{
    const std::int32_t rank = r.ReadInt32();
    if (!r.Ok()) {
        return -1;
    }
    if (rank != 1) {
        r.Fail("array rank " + std::to_string(rank) + " is not supported (must be 1)");
        return -1;
    }
    const std::int32_t length = r.ReadInt32();
    const std::int32_t lowerBound = r.ReadInt32();
    if (!r.Ok()) {
        return -1;
    }
    if (lowerBound != 0) {
        r.Fail("array lower bound " + std::to_string(lowerBound) + " is not supported (must be 0)");
        return -1;
    }
    if (!CheckCount(r, length, elementMinSize, "array")) {
        return -1;
    }
    return length;
}

} // namespace Kavro::Detail
