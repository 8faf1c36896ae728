// The versioned cache of downloaded table files under the app's persistent data folder: whether a
// version must be downloaded, the checksum of a cached version, the download folder and the zip
// archive a download arrives in. Nothing in the game calls it (tables load from the built-in
// content); the download itself is not part of it.
#pragma once

#include "game/tables/loader/load_status.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Pellam::Table {

// Bounds on what ExtractZip writes, in bytes: a guard against hostile or broken archives. The
// defaults leave ample room (the shipped tables are well under a megabyte in all).
struct ZipLimits {
    std::uint64_t maxEntryBytes = 64u * 1024u * 1024u;
    std::uint64_t maxTotalBytes = 128u * 1024u * 1024u;
};

class TableManager {
public:
    static constexpr std::string_view kExtension = "bytes";
    static constexpr std::string_view kArchiveName = "tables.zip";
    static constexpr std::string_view kChecksumFileName = "info.bytes";
    static constexpr std::string_view kDataVersionKey = "CurrentDataVersion";

    // The app's persistent data and temporary cache folders (set by the platform layer or tests;
    // until then the current folder and no cache folder).
    static void SetFolders(std::filesystem::path persistentData, std::filesystem::path temporaryCache);

    // <persistent data>/Table
    static std::filesystem::path DownloadPath();
    // The folder of a version (<DownloadPath>/<version>), or localPath inside it when not blank.
    static std::filesystem::path GetPath(std::int32_t version, std::string_view localPath = {});

    // True when the cached version is missing or does not match the checksum; a negative server
    // version with nothing cached logs a warning and needs nothing; version 0 needs nothing.
    static bool IsRequireDownload(std::int32_t serverVersion, std::int64_t checksum);
    static bool HasDownloadData(std::int32_t version);
    // CRC-32 over the contents of the version folder's ".bytes" files in sorted name order (so it
    // does not depend on timestamps or archive order). Errors are logged and give false.
    static bool CompareChecksum(std::int32_t version, std::int64_t checksum);
    // CRC-32 of one file's bytes. Errors are logged and give false.
    static bool CompareChecksum(const std::filesystem::path& file, std::int64_t checksum);
    static std::int64_t CalculateChecksum(std::span<const std::uint8_t> bytes);

    // Deletes the version folder with everything in it, creates it empty and gives its path.
    static LoadStatus PrepareDownloadFolder(std::int32_t version, std::filesystem::path& folder);
    // Packs the source folder's ".bytes" files (not its subfolders) into the archive.
    static LoadStatus CreateZip(const std::filesystem::path& sourceFolder, const std::filesystem::path& archivePath);
    // Unpacks every entry into the archive's folder, then deletes the archive. The entries are
    // written into a fresh folder beside them first and moved into place only once every one has
    // checked out, so a refused archive changes nothing (and is kept): an entry that is absolute,
    // leaves the folder, is a symbolic link, bears the archive's own name, is corrupt or exceeds
    // the limits. Moving into place replaces what the folder holds under an entry's name (a link
    // is replaced, never followed); other files stay.
    static LoadStatus ExtractZip(const std::filesystem::path& archivePath, const ZipLimits& limits = {});
};

} // namespace Pellam::Table
