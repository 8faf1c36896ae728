/*
 * Keeps each downloaded table version in its own numbered folder, tells from its presence and
 * CRC-32 whether it must be fetched, and packs and unpacks zip archives. Version paths derive from
 * one process-wide Folders value that SetFolders replaces without a lock, so it belongs before
 * other calls. Extraction runs in stages: ListEntries checks the headers, MakeStagingFolder makes
 * a work folder, ExtractInto writes there while counting real bytes, and MoveIntoPlace renames the
 * result into the target. Packing and extraction report failures as LoadStatus, while the checksum
 * comparisons log them and give false.
 */
#include "game/tables/loader/table_manager.h"

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/table_resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Pellam::Table {

namespace {

// No default asks the system for its temporary folder: that lookup throws when TMPDIR is unusable.
struct Folders {
    // Relative to the process's working folder, so until SetFolders runs version 3 lives in
    // "./Table/3".
    std::filesystem::path persistentData = ".";
    std::filesystem::path temporaryCache;
};

// Handed out by reference so that SetFolders can assign to it; built on the first call.
Folders& CurrentFolders()
{
    static Folders folders;
    return folders;
}

// The folder's files whose names end in ".bytes", sorted by name.
std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The iterator is used in its throwing form: a missing or unreadable folder raises
        // filesystem_error, which both callers catch.
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(".bytes")) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting makes the checksum and the order of archive entries
    // repeatable.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

// Looks for a regular file of any name directly in the folder and stops at the first. A missing
// folder, or one holding only subfolders, counts as having none.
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
    // Backslashes and drive prefixes such as "C:x" are refused by hand, because a POSIX path
    // treats both as ordinary characters and the checks below would let them pass.
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\\') != std::string::npos ||
        (name.size() > 1 && name[1] == ':')) {
        return false;
    }
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside the folder.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Lets unique_ptr own the unzFile handle, so each return path closes it; unique_ptr does not call
// this for a null handle.
struct UnzipCloser {
    void operator()(void* file) const { unzClose(file); }
};

// One entry as its header describes it: the name as stored, with a trailing '/' for a folder, and
// the claimed unpacked size, to which WriteEntry later holds the real data.
struct ZipEntry {
    std::string name;
    std::uint64_t size;
};

// Zip entries made on Unix carry the file's mode in the upper half of their external attributes.
bool IsLinkEntry(const unz_file_info64& info)
{
    constexpr uLong kMadeOnUnix = 3;
    // The upper byte of the version field names the system the entry was made on. With external
    // attributes 0xA1FF0000 the shift leaves mode 0xA1FF, octal 120777, which is a link.
    return (info.version >> 8) == kMadeOnUnix && S_ISLNK(static_cast<mode_t>(info.external_fa >> 16));
}

// Extraction happens in "<folder>/.<archive name>.extract-XXXXXX".
std::string StagingPrefix(const std::filesystem::path& archivePath)
{
    // For "tables.zip" this gives ".tables.zip.extract-". MakeStagingFolder and
    // CollidesWithTheWork share it, so the reserved names follow the folder's real name.
    return "." + archivePath.filename().string() + ".extract-";
}

// An entry whose first name would land on the archive or the extraction folder.
bool CollidesWithTheWork(const std::string& name, const std::filesystem::path& archivePath)
{
    // Normalizing first catches detours: both "./tables.zip" and "tables.zip/x" have "tables.zip"
    // as their first part and collide with an archive of that name.
    const std::filesystem::path normal = std::filesystem::path(name).lexically_normal();
    const std::string first = normal.empty() ? std::string() : normal.begin()->string();
    return first == archivePath.filename().string() || first.starts_with(StagingPrefix(archivePath));
}

// Reads every entry's header and checks it before anything is written.
LoadStatus ListEntries(unzFile archive, const std::filesystem::path& archivePath, const ZipLimits& limits,
                       std::vector<ZipEntry>& entries)
{
    const std::string where = " of " + archivePath.string();
    std::uint64_t total = 0;
    int result = unzGoToFirstFile(archive);
    for (; result == UNZ_OK; result = unzGoToNextFile(archive)) {
        unz_file_info64 info{};
        char name[1024] = {};
        // The buffer starts zeroed and its last byte is never offered, so the name stays
        // terminated. A name of 1023 bytes fits; from 1024 on the entry is refused rather than cut
        // short.
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof(name)) {
            return LoadStatus::Failure("ExtractZip: unreadable entry in " + archivePath.string());
        }
        const std::string entry(name);
        if (!IsSafeEntryName(entry) || CollidesWithTheWork(entry, archivePath)) {
            return LoadStatus::Failure("ExtractZip: refused entry \"" + entry + "\"" + where +
                                       " (absolute, outside the folder or named like the archive)");
        }
        if (IsLinkEntry(info)) {
            return LoadStatus::Failure("ExtractZip: refused entry \"" + entry + "\"" + where + " (a symbolic link)");
        }
        // The subtraction cannot wrap, since total never exceeds maxTotalBytes. With the default
        // limits, two entries of 64 MiB bring total to 128 MiB, and a third of a single byte is
        // then refused because 1 > 0.
        if (info.uncompressed_size > limits.maxEntryBytes || info.uncompressed_size > limits.maxTotalBytes - total) {
            return LoadStatus::Failure("ExtractZip: entry \"" + entry + "\"" + where + " is too large (" +
                                       std::to_string(info.uncompressed_size) + " bytes)");
        }
        total += info.uncompressed_size;
        entries.push_back({entry, info.uncompressed_size});
    }
    // Only the end-of-list code means that the whole directory was walked; another code means it
    // broke off, and the entries gathered so far are not to be used.
    if (result != UNZ_END_OF_LIST_OF_FILE) {
        return LoadStatus::Failure("ExtractZip: unreadable entry in " + archivePath.string());
    }
    return LoadStatus::Success();
}

// write may take only part of the data: if it accepts 10000 of 16384 bytes, the next turn offers
// the remaining 6384. A call interrupted by a signal is repeated, and a result of zero counts as
// failure so the loop cannot spin.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Streams the current entry into a new file, counting what it writes against the limits.
LoadStatus WriteEntry(unzFile archive, const ZipEntry& entry, const std::filesystem::path& file,
                      const ZipLimits& limits, std::uint64_t& total)
{
    const std::string what = "ExtractZip: entry \"" + entry.name + "\"";
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        return LoadStatus::Failure(what + " cannot be read");
    }
    // O_EXCL and O_NOFOLLOW: a second entry of the same name is refused, nothing is followed.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved before the archive call, which may overwrite errno.
        const int err = errno;
        unzCloseCurrentFile(archive);
        return LoadStatus::Failure(what + " cannot be written: " + std::strerror(err));
    }
    std::string problem;
    std::uint64_t written = 0;
    std::uint8_t buffer[16384];
    int read = 0;
    while (problem.empty() && (read = unzReadCurrentFile(archive, buffer, sizeof(buffer))) > 0) {
        written += static_cast<std::uint64_t>(read);
        total += static_cast<std::uint64_t>(read);
        // Counting comes before writing, so a chunk that breaks a bound does not reach the file.
        // The sizes ListEntries accepted are only the header's claims; these are the bytes that
        // really come out. total belongs to ExtractInto and runs on across entries.
        if (written > entry.size) {
            problem = " is corrupt (longer than its header says)";
        } else if (written > limits.maxEntryBytes || total > limits.maxTotalBytes) {
            problem = " is too large";
        } else if (!WriteAll(fd, buffer, static_cast<std::size_t>(read))) {
            problem = std::string(" cannot be written: ") + std::strerror(errno);
        }
    }
    const bool checked = unzCloseCurrentFile(archive) == UNZ_OK; // the CRC, once read to its end
    // close can report a write error that the system held back until now. An earlier problem keeps
    // its own message.
    if (::close(fd) != 0 && problem.empty()) {
        problem = std::string(" cannot be written: ") + std::strerror(errno);
    }
    // The loop also ends on a read error, which leaves read negative. The size comparison is
    // needed besides the CRC, which is only checked for data read to its full length: an entry
    // claiming 100 bytes that yields 90 is caught by written != entry.size.
    if (problem.empty() && (read < 0 || !checked || written != entry.size)) {
        problem = " is corrupt";
    }
    return problem.empty() ? LoadStatus::Success() : LoadStatus::Failure(what + problem);
}

LoadStatus ExtractInto(unzFile archive, const std::vector<ZipEntry>& entries, const std::filesystem::path& staging,
                       const ZipLimits& limits)
{
    std::uint64_t total = 0;
    std::size_t index = 0;
    // Walks the archive a second time in the order ListEntries used, so entries[index] describes
    // the current entry. The index is tested first: after the last entry the end-of-list result is
    // never looked at.
    for (int result = unzGoToFirstFile(archive); index < entries.size(); result = unzGoToNextFile(archive), ++index) {
        const ZipEntry& entry = entries[index];
        if (result != UNZ_OK) {
            return LoadStatus::Failure("ExtractZip: entry \"" + entry.name + "\" cannot be read");
        }
        const std::filesystem::path path = staging / entry.name;
        // back() needs a non-empty name, which IsSafeEntryName has already ensured.
        const bool folder = entry.name.back() == '/';
        std::error_code ec;
        // An archive need not list its folders, so a file's parent folders are created here; those
        // that already exist are no error.
        std::filesystem::create_directories(folder ? path : path.parent_path(), ec);
        if (ec) {
            return LoadStatus::Failure("ExtractZip: entry \"" + entry.name + "\" has no place: " + ec.message());
        }
        if (!folder) {
            LoadStatus written = WriteEntry(archive, entry, path, limits, total);
            if (!written) {
                return written;
            }
        }
    }
    return LoadStatus::Success();
}

// A fresh folder only this process writes, on the target's file system so moving out is a rename.
LoadStatus MakeStagingFolder(const std::filesystem::path& target, const std::filesystem::path& archivePath,
                             std::filesystem::path& staging)
{
    const std::string pattern = (target / (StagingPrefix(archivePath) + "XXXXXX")).string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy. It does not create the target folder, which must exist already.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return LoadStatus::Failure("ExtractZip: cannot create a folder in " + target.string() + ": " +
                                   std::strerror(errno));
    }
    staging = name.data();
    return LoadStatus::Success();
}

// Moves everything in `from` into `to`. What `to` holds under a name is replaced, never followed
// (a link goes, not what it points at); folders on both sides are merged.
LoadStatus MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Names first: the folder changes while they move.
    std::vector<std::filesystem::path> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename());
    }
    if (ec) {
        return LoadStatus::Failure("ExtractZip: cannot list " + from.string() + ": " + ec.message());
    }
    for (const std::filesystem::path& name : names) {
        const std::filesystem::path source = from / name;
        const std::filesystem::path dest = to / name;
        const bool folder = std::filesystem::symlink_status(source, ec).type() == std::filesystem::file_type::directory;
        const auto existing = std::filesystem::symlink_status(dest, ec).type();
        // Two folders are merged name by name, which keeps files that only the target has. The
        // emptied source folders stay behind until ExtractZip removes the staging folder.
        if (folder && existing == std::filesystem::file_type::directory) {
            LoadStatus merged = MoveIntoPlace(source, dest);
            if (!merged) {
                return merged;
            }
            continue;
        }
        // A file over a file or a link is replaced by the rename itself, in one step.
        const bool renameReplaces = !folder && existing != std::filesystem::file_type::directory;
        // rename cannot put a folder over a file or a file over a folder, so in those cases the
        // old item goes first. symlink_status looks at a link itself, so a link to a folder is
        // removed as a link and its target is left alone.
        if (!renameReplaces && existing != std::filesystem::file_type::not_found) {
            std::filesystem::remove_all(dest, ec);
        }
        // Also reports the case where remove_all above could not clear the name. The first failure
        // ends the move, and names moved before it stay in place.
        if (std::rename(source.c_str(), dest.c_str()) != 0) {
            return LoadStatus::Failure("ExtractZip: cannot move " + dest.string() +
                                       " into place: " + std::strerror(errno));
        }
    }
    return LoadStatus::Success();
}

} // namespace

void TableManager::SetFolders(std::filesystem::path persistentData, std::filesystem::path temporaryCache)
{
    CurrentFolders() = {std::move(persistentData), std::move(temporaryCache)};
}

std::filesystem::path TableManager::DownloadPath() { return CurrentFolders().persistentData / "Table"; }

std::filesystem::path TableManager::GetPath(std::int32_t version, std::string_view localPath)
{
    std::filesystem::path folder = DownloadPath() / std::to_string(version);
    // An empty localPath is blank too, as all_of is true for an empty range. Version 12 with
    // "a.bytes" gives <persistent data>/Table/12/a.bytes.
    const bool blank = std::all_of(localPath.begin(), localPath.end(), [](char c) { return c == ' ' || c == '\t'; });
    return blank ? folder : folder / localPath;
}

bool TableManager::HasDownloadData(std::int32_t version) { return FolderHasFiles(GetPath(version)); }

bool TableManager::IsRequireDownload(std::int32_t serverVersion, std::int64_t checksum)
{
    // Cached files are judged by checksum alone, whatever the version number. Without any, version
    // 7 needs a download, 0 does not, and -1 is logged and does not.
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
        // zlib takes a 32-bit length, so the input goes in pieces of at most 1 GiB: 2.5 GiB takes
        // three calls. Empty input skips the loop and gives 0.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - offset, 1u << 30));
        crc = crc32(crc, bytes.data() + offset, chunk);
        offset += chunk;
    }
    // The result lies between 0 and 4294967295. A CRC with all bits set gives 4294967295 and not
    // -1, so a negative expected checksum never matches.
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
        // One CRC value is carried from file to file, which is why the sorted order matters. A
        // folder without ".bytes" files gives 0.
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
    // Set before anything can fail, so the caller has the path even with a failure status.
    folder = GetPath(version);
    std::error_code ec;
    // A folder that does not exist yet is no error here, so a first download takes the same path.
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
        // A plain file standing where the archive's folder belongs is deleted to make room for it.
        if (std::filesystem::exists(archiveFolder, ec) && !std::filesystem::is_directory(archiveFolder, ec)) {
            std::filesystem::remove(archiveFolder, ec);
        }
        std::filesystem::create_directories(archiveFolder, ec);
    }
    std::vector<std::filesystem::path> files;
    try {
        // Listed before zipOpen64, which truncates an existing archive: if the source cannot be
        // read, the old archive survives.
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
        // The steps run left to right and stop at the first failure. An empty file gets an entry
        // but no write call.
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
    // Runs after a failed entry too, since it also releases the handle; the first error is the one
    // kept.
    if (zipClose(zip, nullptr) != ZIP_OK && status) {
        status = LoadStatus::Failure("CreateZip: cannot finish " + archivePath.string());
    }
    if (!status) {
        std::filesystem::remove(archivePath, ec);
    }
    return status;
}

LoadStatus TableManager::ExtractZip(const std::filesystem::path& archivePath, const ZipLimits& limits)
{
    // Declared void because unzFile is a plain pointer type in minizip.
    std::unique_ptr<void, UnzipCloser> archive(unzOpen64(archivePath.c_str()));
    if (!archive) {
        return LoadStatus::Failure("ExtractZip: cannot open " + archivePath.string());
    }
    const std::filesystem::path target = archivePath.parent_path().empty() ? "." : archivePath.parent_path();
    std::vector<ZipEntry> entries;
    LoadStatus status = ListEntries(archive.get(), archivePath, limits, entries);
    std::filesystem::path staging;
    if (status) {
        status = MakeStagingFolder(target, archivePath, staging);
    }
    // Up to here nothing has been written that needs removing, so a refused archive returns at
    // once.
    if (!status) {
        return status;
    }
    status = ExtractInto(archive.get(), entries, staging, limits);
    // All data has been read; closing now means the archive is no longer open when it is deleted
    // below.
    archive.reset();
    if (status) {
        status = MoveIntoPlace(staging, target);
    }
    std::error_code ec;
    // Runs after success and failure alike: it clears partial output as well as folders left over
    // from merging. Its own errors do not change the status.
    std::filesystem::remove_all(staging, ec);
    if (status) {
        std::filesystem::remove(archivePath, ec);
    }
    return status;
}

} // namespace Pellam::Table
