#include "game/online/load_data.h"

#include "engine/codec/json.h"
#include "game/online/compress_util.h"

namespace korvane {

std::string WithoutEscapedLineBreaks(std::string text)
{
    const std::string pattern = "\\r\\n";
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
        text.erase(at, pattern.size());
    return text;
}

std::optional<std::string> LoadRecordText(const engine::Json& data)
{
    if (data.is_object())
        return WithoutEscapedLineBreaks(engine::codec::DumpJson(data));
    if (data.is_string())
        return CompressUtil::Decompress(data.get<std::string>());
    return std::string();
}

std::optional<std::string> LoadRecordText(const engine::codec::JsonText& data)
{
    const std::optional<engine::Json> json = engine::codec::ParseJson(data.text);
    if (!json)
        return std::nullopt;
    return LoadRecordText(*json);
}

} // namespace korvane
