/*
 * Reads table bytes from disk and finds the folder they live in. FolderByteSource::Read first vets
 * the address, then joins it to the root and leaves the reading to ReadWholeFile, whose error text
 * it wraps with the address.
 */
#include "game/tables/loader/byte_source.h"

#include <fstream>
#include <system_error>

namespace Pellam::Table {

ByteSourceResult ReadWholeFile(const std::filesystem::path& path)
{
    ByteSourceResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open " + path.string();
        return result;
    }
    std::vector<std::uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure; this has to be tested before the cast to size_t, which would turn
    // it into a huge size.
    if (size < 0) {
        result.error = "cannot read " + path.string();
        return result;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // An empty file skips the read and succeeds with an empty vector, which differs from the
    // nullopt of a failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        result.error = "cannot read " + path.string();
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

ByteSourceResult FolderByteSource::Read(std::string_view address)
{
    const std::filesystem::path relative(address);
    bool escapes = relative.empty() || relative.is_absolute() || relative.has_root_name();
    // Compares whole path components: "Table/../x" is refused, while a name such as "a..b" passes.
    for (const auto& part : relative) {
        escapes = escapes || part == "..";
    }
    if (escapes) {
        return {std::nullopt, "address " + std::string(address) + " is not inside the content folder"};
    }
    ByteSourceResult result = ReadWholeFile(m_root / relative);
    if (!result.bytes) {
        result.error = "no asset at address " + std::string(address) + " (" + result.error + ")";
    }
    return result;
}

std::filesystem::path FolderByteSource::FindContentRoot()
{
    // The error_code overloads report failure without throwing; if the link cannot be read, the
    // search starts from the working directory.
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || folder.empty()) {
        folder = std::filesystem::current_path(ec);
    }
    // A build tree holds other folders named "content" (test folders): the content folder is the
    // one with the table setting, which every run reads first; any "content" folder is the fallback.
    std::filesystem::path fallback;
    // For /a/b/c/bin/game the five levels are /a/b/c/bin, /a/b/c, /a/b, /a and the root.
    for (int level = 0; level < 5 && !folder.empty(); ++level) {
        const std::filesystem::path candidate = folder / "content";
        if (std::filesystem::is_regular_file(candidate / std::filesystem::path(kContentMarker), ec)) {
            return candidate;
        }
        // Keeps the nearest plain "content" folder, but the climb continues because a marked one
        // higher up still wins.
        if (fallback.empty() && std::filesystem::is_directory(candidate, ec)) {
            fallback = candidate;
        }
        // The root is its own parent, so climbing further would only test it again.
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return fallback.empty() ? std::filesystem::path("content") : fallback;
}

} // namespace Pellam::Table
