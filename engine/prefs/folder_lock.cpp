#include "engine/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

EFolderLock FolderLock::TryLock(const std::filesystem::path& folder, std::string* error)
{
    Release();
    // The lock belongs to this open file description, so two opens in one process exclude each
    // other as two processes do; it goes with the descriptor, also when the process dies.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error != nullptr)
            *error = "cannot open " + folder.string() + ": " + std::strerror(errno);
        return EFolderLock::FAILED;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return EFolderLock::TAKEN;
        if (error != nullptr)
            *error = "cannot lock " + folder.string() + ": " + std::strerror(err);
        return EFolderLock::FAILED;
    }
    m_fd = fd;
    return EFolderLock::LOCKED;
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor of it releases the lock
    m_fd = -1;
}

} // namespace engine
