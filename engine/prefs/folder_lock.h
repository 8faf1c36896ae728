// An exclusive advisory lock (flock) on a folder, held for the life of the object, so that one
// writer at a time keeps the files in it: a second game process, a tool beside the game or a
// second store in the same process all see the folder as taken.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class EFolderLock {
    LOCKED, // this object holds the lock now
    TAKEN,  // someone else holds it
    FAILED, // the folder could not be opened or locked (the error says why)
};

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; on FAILED *error says what went wrong.
    EFolderLock TryLock(const std::filesystem::path& folder, std::string* error);
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

private:
    int m_fd = -1;
};

} // namespace engine
