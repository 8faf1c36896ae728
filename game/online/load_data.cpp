/*
 * Turns a load reply's data into record text, whichever form it arrives in. The overload for
 * parsed JSON decides by kind; the one for raw text reaches it through a codec specialization. An
 * empty optional means failure and an empty string means no record.
 */
#include "game/online/load_data.h"

#include "engine/codec/json_record.h"
#include "game/online/compress_util.h"

namespace korvane {

std::string WithoutEscapedLineBreaks(std::string text)
{
    // Four literal characters, not two control characters: a\r\nb written out with its backslashes
    // becomes ab.
    const std::string pattern = "\\r\\n";
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
        text.erase(at, pattern.size());
    return text;
}

std::optional<std::string> LoadRecordText(const engine::Json& data)
{
    if (engine::codec::detail::IsObject(data)) {
        engine::codec::JsonText text; // the object's compact text
        engine::codec::JsonReadError unused;
        engine::codec::JsonCodec<engine::codec::JsonText>::Read(data, text, unused);
        return WithoutEscapedLineBreaks(std::move(text.text));
    }
    if (const std::string* packed = engine::codec::detail::StringOf(data))
        return CompressUtil::Decompress(*packed);
    return std::string();
}

namespace {

// The record text of a data member read from its JSON text.
struct RecordTextOf {
    std::optional<std::string> text;
};

} // namespace
} // namespace korvane

template <> struct engine::codec::JsonCodec<korvane::RecordTextOf> {
    // Returns true even when decoding failed, so a false read means malformed JSON; a failed
    // decode travels inside value.text as an empty optional.
    static bool Read(const Json& in, korvane::RecordTextOf& value, JsonReadError&)
    {
        value.text = korvane::LoadRecordText(in);
        return true;
    }
};

namespace korvane {

std::optional<std::string> LoadRecordText(const engine::codec::JsonText& data)
{
    RecordTextOf read;
    if (!engine::codec::ReadJsonTextInto(data.text, read)) // not JSON
        return std::nullopt;
    return read.text;
}

} // namespace korvane
