// libFuzzer target for what comes back from the backend: arbitrary bytes as a reply body read into
// every reply record (and a load reply's data decoded into its record text, a status list read,
// the server time parsed), as a stored record's encoded text, and as an enciphered payload.
// Whatever the bytes, nothing may crash, hang or grow without bound.
// Built with clang by tests/fuzz/CMakeLists.txt, independently of the main build's compiler.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/json.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/text/iso8601.h"
#include "game/online/backend_records.h"
#include "game/online/compress_util.h"
#include "game/online/encrypt_utility.h"
#include "game/online/load_data.h"

namespace {

template <class T> void ReadReply(const engine::Json& json)
{
    T record;
    if (engine::codec::ReadJsonInto(json, record, nullptr))
        (void)engine::ParseIso8601(record.serverTime);
}

void Replies(const std::string& body)
{
    const std::optional<engine::Json> json = engine::codec::ParseJson(body);
    if (!json)
        return;
    ReadReply<korvane::Response>(*json);
    ReadReply<korvane::ResponseMail>(*json);
    korvane::ResponseLoad load;
    if (engine::codec::ReadJsonInto(*json, load, nullptr))
        (void)korvane::LoadRecordText(load.data);
    korvane::ResponseServerStatus status;
    if (engine::codec::ReadJsonInto(*json, status, nullptr)) {
        const std::string text = korvane::WithoutEscapedLineBreaks(status.data.text);
        (void)engine::codec::ReadJson<std::vector<korvane::ServerStatusData>>(text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
        korvane::EncryptUtility::SetPassPhraseForTests("fuzz-phrase");
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Replies(text);
    (void)korvane::CompressUtil::Decompress(text);
    if (const std::optional<std::string> plain = korvane::EncryptUtility::Decrypt(text))
        Replies(*plain);
    return 0;
}
