#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string TemporaryFilePrefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp-"; }

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error,
                         const BeforeRenameHook& beforeRename)
{
    auto fail = [error](std::string message) {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return false;
    };
    const std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / (TemporaryFilePrefix(target) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data()); // O_EXCL, mode 0600
    if (fd < 0) {
        return fail(Describe("cannot create a temporary file in", folder, errno));
    }
    const std::filesystem::path temporary(name.data());
    auto discard = [&temporary, &fail](std::string message) {
        ::unlink(temporary.c_str());
        return fail(std::move(message));
    };
    if (!WriteAll(fd, contents)) {
        const int err = errno;
        ::close(fd);
        return discard(Describe("cannot write", temporary, err));
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return discard(Describe("cannot sync", temporary, err));
    }
    if (::close(fd) != 0) {
        return discard(Describe("cannot close", temporary, errno));
    }
    if (beforeRename && !beforeRename(temporary)) {
        return fail("write of " + target.string() + " stopped before the rename");
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        return discard(Describe("cannot replace", target, err));
    }
    SyncFolder(folder);
    return true;
}

} // namespace engine
