// Replacing a file so that readers (and the next start after a crash or power loss) see either the
// old contents or the new, never a mix: write a temporary file beside it, sync, then rename over it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Test seam, called once the temporary file is complete and synced, just before the rename.
// Returning false stops there as a crash would: the temporary file stays behind, the target is
// untouched, and the write reports failure.
using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporaryPath)>;

// Writes contents to target atomically. The temporary file is "<target>.tmp-XXXXXX" in the same
// folder (a rename is only atomic within one file system), created with owner-only permissions.
// On failure the target keeps its old contents, the temporary file is removed (except when the hook
// stopped the write) and *error says what failed.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error,
                         const BeforeRenameHook& beforeRename = {});

// Replaces one target again and again, as WriteFileAtomically does (the same steps and errors),
// with the paths worked out once and the temporary name kept: a write that succeeds without a
// hook allocates nothing.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    explicit AtomicFileWriter(const std::filesystem::path& target);

    bool Write(std::string_view contents, std::string* error, const BeforeRenameHook& beforeRename = {});

private:
    std::filesystem::path m_target;
    std::filesystem::path m_folder;
    std::string m_pattern;    // "<folder>/<target>.tmp-XXXXXX"
    std::vector<char> m_name; // the pattern as mkstemp fills it in
};

// The suffix that starts every temporary file name WriteFileAtomically uses for target.
std::string TemporaryFilePrefix(const std::filesystem::path& target);

} // namespace engine
