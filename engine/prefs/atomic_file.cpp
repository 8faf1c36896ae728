/*
 * Write makes a uniquely named file from the stored pattern, fills, syncs and closes it, asks the
 * hook, renames it over the target and then syncs the folder. A failed step ends the write, so the
 * target changes only at the rename.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int err)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view contents)
{
    const char* p = contents.data();
    std::size_t left = contents.size();
    // A write may take fewer bytes than asked: if 4 of 10 are taken, p moves on by 4 and left
    // becomes 6. Empty contents skip the loop and succeed.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the (already visible) new file.
void SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name as target has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string TemporaryFilePrefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp-"; }

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target) :
      m_target(target),
      m_folder(target.parent_path()),
      m_pattern((m_folder / (TemporaryFilePrefix(target) + "XXXXXX")).string())
{
    // The extra byte is for the terminator, so filling the name in Write does not reallocate.
    m_name.reserve(m_pattern.size() + 1);
}

bool AtomicFileWriter::Write(std::string_view contents, std::string* error, const BeforeRenameHook& beforeRename)
{
    auto fail = [error](std::string message) {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return false;
    };
    // mkstemp overwrites the X's in place, so each write starts again from the pattern.
    m_name.assign(m_pattern.begin(), m_pattern.end());
    m_name.push_back('\0');
    const int fd = ::mkstemp(m_name.data()); // O_EXCL, mode 0600
    if (fd < 0) {
        return fail(Describe("cannot create a temporary file in", m_folder, errno));
    }
    const char* temporary = m_name.data();
    auto discard = [temporary, &fail](const char* what, int err) {
        ::unlink(temporary);
        return fail(Describe(what, temporary, err));
    };
    if (!WriteAll(fd, contents)) {
        // The code is kept first because close may change errno.
        const int err = errno;
        ::close(fd);
        return discard("cannot write", err);
    }
    // Synced before the rename, or a power loss could leave the target's name on incomplete data.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return discard("cannot sync", err);
    }
    if (::close(fd) != 0) {
        return discard("cannot close", errno);
    }
    if (beforeRename && !beforeRename(std::filesystem::path(temporary))) {
        return fail("write of " + m_target.string() + " stopped before the rename");
    }
    if (std::rename(temporary, m_target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary);
        return fail(Describe("cannot replace", m_target, err));
    }
    SyncFolder(m_folder);
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error,
                         const BeforeRenameHook& beforeRename)
{
    return AtomicFileWriter(target).Write(contents, error, beforeRename);
}

} // namespace engine
