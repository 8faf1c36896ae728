#include "game/core/scene/global_util.h"

#include <span>
#include <utility>

#include "engine/codec/digest.h"
#include "engine/codec/guid.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

namespace korvane {
namespace {

GlobalUtil::RawDeviceIdSource& CurrentSource()
{
    static auto* source = new GlobalUtil::RawDeviceIdSource();
    return *source;
}

std::string FallbackRawId()
{
    static const std::string* id = new std::string(engine::codec::NewGuid());
    return *id;
}

} // namespace

std::string GlobalUtil::GetDeviceID()
{
    const RawDeviceIdSource& source = CurrentSource();
    const std::string raw = source ? source() : FallbackRawId();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw.data());
    std::string hex = engine::codec::Md5Hex(std::span<const std::uint8_t>(bytes, raw.size()));
    if (hex.size() < 32)
        hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

GlobalUtil::RawDeviceIdSource GlobalUtil::SetRawDeviceIdSource(RawDeviceIdSource source)
{
    return std::exchange(CurrentSource(), std::move(source));
}

GlobalUtil::RawDeviceIdSource GlobalUtil::StoredRawDeviceId(engine::PreferenceStore& store)
{
    return [&store]() -> std::string {
        std::string id = store.GetString(kDeviceIdKey);
        if (id.empty()) {
            id = engine::codec::NewGuid();
            store.SetString(kDeviceIdKey, id);
            if (!store.Save())
                engine::Log::Warning("The device id could not be saved yet: " + store.LastError());
        }
        return id;
    };
}

} // namespace korvane
