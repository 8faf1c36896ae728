// Process-wide inputs of the table loads: the byte source, the table key and the log sink.
//
// The table key comes from the settings asset "DataAsset/table_setting.asset", a JSON object
// {"TableKey": "<text>"}; the table compiler reads the same asset. The key is an obfuscation
// constant of our data format, not a secret.
#pragma once

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/load_status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Pellam::Table {

inline constexpr std::string_view kTableSettingAddress = "DataAsset/table_setting.asset";

// Reads the key out of the settings asset's text.
LoadStatus ParseTableSetting(std::span<const std::uint8_t> text, std::string& key);

class TableResources {
public:
    // The source of table bytes; by default a FolderByteSource over the program's content folder.
    static void SetByteSource(std::shared_ptr<IByteSource> source);
    static IByteSource& ByteSource();

    // Sets the key explicitly (tools, tests); ClearTableKey makes the next load read the asset again.
    static void SetTableKey(std::string key);
    static void ClearTableKey();
    // The key, read from the settings asset on first use.
    static LoadStatus TableKey(std::string& key);

    // Warnings of the loads (fields a record lacked) go here; the default writes to stderr.
    static void SetLogSink(std::function<void(std::string_view)> sink);
    static void Log(std::string_view message);
};

} // namespace Pellam::Table
