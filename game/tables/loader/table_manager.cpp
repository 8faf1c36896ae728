#include "game/tables/loader/table_manager.h"

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/table_resources.h"

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Pellam::Table {

namespace {

// No default asks the system for its temporary folder: that lookup throws when TMPDIR is unusable.
struct Folders {
    std::filesystem::path persistentData = ".";
    std::filesystem::path temporaryCache;
};

Folders& CurrentFolders()
{
    static Folders folders;
    return folders;
}

// Largest entry ExtractZip writes, in bytes (a guard against hostile archives).
constexpr std::uint64_t kMaxEntrySize = 256u * 1024u * 1024u;

// The folder's files whose names end in ".bytes", sorted by name.
std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(".bytes")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

bool FolderHasFiles(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) {
            return true;
        }
    }
    return false;
}

// A relative entry name that stays inside the target folder.
bool IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\\') != std::string::npos ||
        (name.size() > 1 && name[1] == ':')) {
        return false;
    }
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

struct UnzipCloser {
    void operator()(void* file) const { unzClose(file); }
};

} // namespace

void TableManager::SetFolders(std::filesystem::path persistentData, std::filesystem::path temporaryCache)
{
    CurrentFolders() = {std::move(persistentData), std::move(temporaryCache)};
}

std::filesystem::path TableManager::DownloadPath() { return CurrentFolders().persistentData / "Table"; }

std::filesystem::path TableManager::GetPath(std::int32_t version, std::string_view localPath)
{
    std::filesystem::path folder = DownloadPath() / std::to_string(version);
    const bool blank = std::all_of(localPath.begin(), localPath.end(), [](char c) { return c == ' ' || c == '\t'; });
    return blank ? folder : folder / localPath;
}

bool TableManager::HasDownloadData(std::int32_t version) { return FolderHasFiles(GetPath(version)); }

bool TableManager::IsRequireDownload(std::int32_t serverVersion, std::int64_t checksum)
{
    if (HasDownloadData(serverVersion)) {
        return !CompareChecksum(serverVersion, checksum);
    }
    if (serverVersion < 0) {
        TableResources::Log("로컬 버전이 서버버전보다 높습니다. local:0 server:" + std::to_string(serverVersion));
        return false;
    }
    return serverVersion != 0;
}

std::int64_t TableManager::CalculateChecksum(std::span<const std::uint8_t> bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - offset, 1u << 30));
        crc = crc32(crc, bytes.data() + offset, chunk);
        offset += chunk;
    }
    return static_cast<std::int64_t>(crc);
}

bool TableManager::CompareChecksum(std::int32_t version, std::int64_t checksum)
{
    std::error_code ec;
    const std::filesystem::path folder = GetPath(version);
    if (!std::filesystem::is_directory(folder, ec)) {
        TableResources::Log("CompareChecksum: no folder " + folder.string());
        return false;
    }
    try {
        uLong crc = crc32(0L, Z_NULL, 0);
        for (const std::filesystem::path& file : TableFiles(folder)) {
            const ByteSourceResult read = ReadWholeFile(file);
            if (!read.bytes) {
                TableResources::Log("CompareChecksum: " + read.error);
                return false;
            }
            crc = crc32_z(crc, read.bytes->data(), read.bytes->size());
        }
        return static_cast<std::int64_t>(crc) == checksum;
    } catch (const std::filesystem::filesystem_error& e) {
        TableResources::Log(std::string("CompareChecksum: ") + e.what());
        return false;
    }
}

bool TableManager::CompareChecksum(const std::filesystem::path& file, std::int64_t checksum)
{
    const ByteSourceResult read = ReadWholeFile(file);
    if (!read.bytes) {
        TableResources::Log("CompareChecksum: " + read.error);
        return false;
    }
    return CalculateChecksum(*read.bytes) == checksum;
}

LoadStatus TableManager::PrepareDownloadFolder(std::int32_t version, std::filesystem::path& folder)
{
    folder = GetPath(version);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (ec) {
        return LoadStatus::Failure("cannot delete " + folder.string() + ": " + ec.message());
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return LoadStatus::Failure("cannot create " + folder.string() + ": " + ec.message());
    }
    return LoadStatus::Success();
}

LoadStatus TableManager::CreateZip(const std::filesystem::path& sourceFolder, const std::filesystem::path& archivePath)
{
    std::error_code ec;
    const std::filesystem::path archiveFolder = archivePath.parent_path();
    if (!archiveFolder.empty()) {
        if (std::filesystem::exists(archiveFolder, ec) && !std::filesystem::is_directory(archiveFolder, ec)) {
            std::filesystem::remove(archiveFolder, ec);
        }
        std::filesystem::create_directories(archiveFolder, ec);
    }
    std::vector<std::filesystem::path> files;
    try {
        files = TableFiles(sourceFolder);
    } catch (const std::filesystem::filesystem_error& e) {
        return LoadStatus::Failure(std::string("CreateZip: ") + e.what());
    }
    zipFile zip = zipOpen64(archivePath.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        return LoadStatus::Failure("CreateZip: cannot create " + archivePath.string());
    }
    LoadStatus status = LoadStatus::Success();
    for (const std::filesystem::path& file : files) {
        const ByteSourceResult read = ReadWholeFile(file);
        const zip_fileinfo info{}; // fixed (zero) times: the archive depends on the contents only
        const std::string name = file.filename().string();
        if (!read.bytes ||
            zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, read.bytes->size() >= 0xFFFFFFFFu) != ZIP_OK ||
            (!read.bytes->empty() &&
             zipWriteInFileInZip(zip, read.bytes->data(), static_cast<unsigned>(read.bytes->size())) != ZIP_OK) ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            status = LoadStatus::Failure("CreateZip: cannot pack " + file.string());
            break;
        }
    }
    if (zipClose(zip, nullptr) != ZIP_OK && status) {
        status = LoadStatus::Failure("CreateZip: cannot finish " + archivePath.string());
    }
    if (!status) {
        std::filesystem::remove(archivePath, ec);
    }
    return status;
}

LoadStatus TableManager::ExtractZip(const std::filesystem::path& archivePath)
{
    std::unique_ptr<void, UnzipCloser> archive(unzOpen64(archivePath.c_str()));
    if (!archive) {
        return LoadStatus::Failure("ExtractZip: cannot open " + archivePath.string());
    }
    const std::filesystem::path target = archivePath.parent_path().empty() ? "." : archivePath.parent_path();

    // First every entry name is checked, so a refused archive writes nothing.
    struct Entry {
        std::string name;
        std::uint64_t size;
    };
    std::vector<Entry> entries;
    for (int result = unzGoToFirstFile(archive.get()); result == UNZ_OK; result = unzGoToNextFile(archive.get())) {
        unz_file_info64 info{};
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(archive.get(), &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof(name)) {
            return LoadStatus::Failure("ExtractZip: unreadable entry in " + archivePath.string());
        }
        if (!IsSafeEntryName(name)) {
            return LoadStatus::Failure("ExtractZip: refused entry \"" + std::string(name) + "\" of " +
                                       archivePath.string() + " (absolute or outside the folder)");
        }
        if (info.uncompressed_size > kMaxEntrySize) {
            return LoadStatus::Failure("ExtractZip: entry \"" + std::string(name) + "\" is too large");
        }
        entries.push_back({name, info.uncompressed_size});
    }

    std::error_code ec;
    std::size_t index = 0;
    for (int result = unzGoToFirstFile(archive.get()); result == UNZ_OK && index < entries.size();
         result = unzGoToNextFile(archive.get()), ++index) {
        const Entry& entry = entries[index];
        const std::filesystem::path path = target / entry.name;
        if (entry.name.back() == '/') {
            std::filesystem::create_directories(path, ec);
            continue;
        }
        std::filesystem::create_directories(path.parent_path(), ec);
        if (unzOpenCurrentFile(archive.get()) != UNZ_OK) {
            return LoadStatus::Failure("ExtractZip: cannot read entry \"" + entry.name + "\"");
        }
        std::vector<std::uint8_t> bytes;
        std::uint8_t buffer[16384];
        int read = 0;
        while ((read = unzReadCurrentFile(archive.get(), buffer, sizeof(buffer))) > 0) {
            bytes.insert(bytes.end(), buffer, buffer + read);
            if (bytes.size() > entry.size) {
                read = -1;
                break;
            }
        }
        const bool crcOk = unzCloseCurrentFile(archive.get()) == UNZ_OK;
        if (read < 0 || !crcOk || bytes.size() != entry.size) {
            return LoadStatus::Failure("ExtractZip: entry \"" + entry.name + "\" is corrupt");
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return LoadStatus::Failure("ExtractZip: cannot write " + path.string());
        }
    }
    archive.reset();
    std::filesystem::remove(archivePath, ec);
    return LoadStatus::Success();
}

} // namespace Pellam::Table
