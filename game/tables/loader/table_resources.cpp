/*
 * Holds the byte source, table key and log sink in one process-wide state without a lock. The
 * source and the key are filled in on first use unless set beforehand, and reading the key goes
 * through the source.
 */
#include "game/tables/loader/table_resources.h"

#include <iostream>
#include <optional>

#include "engine/codec/json_record.h"

namespace Pellam::Table {

namespace {

struct ResourceState {
    std::shared_ptr<IByteSource> source;
    // Empty means not read yet. A key set explicitly counts as present even if it is an empty
    // string.
    std::optional<std::string> key;
    std::function<void(std::string_view)> sink;
};

ResourceState& State()
{
    static ResourceState state;
    return state;
}

// The table setting asset: the key the table files are sealed with.
struct TableSetting {
    std::string TableKey;
    ENGINE_JSON_FIELDS(TableKey)
};

} // namespace

LoadStatus ParseTableSetting(std::span<const std::uint8_t> text, std::string& key)
{
    std::string error;
    const auto setting =
        engine::codec::ReadJson<TableSetting>({reinterpret_cast<const char*>(text.data()), text.size()}, &error);
    if (!setting) {
        return LoadStatus::Failure(std::string(kTableSettingAddress) + ": " + error);
    }
    if (setting->TableKey.empty()) {
        return LoadStatus::Failure(std::string(kTableSettingAddress) + ": \"TableKey\" must be a non-empty text");
    }
    // Written only on success, so a failed parse leaves the caller's string as it was.
    key = setting->TableKey;
    return LoadStatus::Success();
}

// A key already held stays in use after the source changes, until ClearTableKey or SetTableKey.
void TableResources::SetByteSource(std::shared_ptr<IByteSource> source) { State().source = std::move(source); }

IByteSource& TableResources::ByteSource()
{
    ResourceState& state = State();
    if (!state.source) {
        state.source = std::make_shared<FolderByteSource>(FolderByteSource::FindContentRoot());
    }
    // The state owns the source, so do not keep this reference across SetByteSource.
    return *state.source;
}

void TableResources::SetTableKey(std::string key) { State().key = std::move(key); }

void TableResources::ClearTableKey() { State().key.reset(); }

LoadStatus TableResources::TableKey(std::string& key)
{
    ResourceState& state = State();
    if (!state.key) {
        // A failure is not remembered: the next call reads the asset again.
        ByteSourceResult asset = ByteSource().Read(kTableSettingAddress);
        if (!asset.bytes) {
            return LoadStatus::Failure("table key: " + asset.error);
        }
        std::string parsed;
        LoadStatus status = ParseTableSetting(*asset.bytes, parsed);
        if (!status) {
            return status;
        }
        state.key = std::move(parsed);
    }
    key = *state.key;
    return LoadStatus::Success();
}

void TableResources::SetLogSink(std::function<void(std::string_view)> sink) { State().sink = std::move(sink); }

void TableResources::Log(std::string_view message)
{
    if (State().sink) {
        State().sink(message);
        return;
    }
    std::cerr << message << '\n';
}

} // namespace Pellam::Table
