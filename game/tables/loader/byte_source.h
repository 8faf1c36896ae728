// Where the loader gets the bytes of an address ("Table/TableDice.bytes"). The default reads
// files under the content folder; the engine's asset store plugs in here later.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam::Table {

struct ByteSourceResult {
    std::optional<std::vector<std::uint8_t>> bytes; // nothing on failure
    std::string error;
};

class IByteSource {
public:
    virtual ~IByteSource() = default;
    virtual ByteSourceResult Read(std::string_view address) = 0;
};

// Reads the file at <root>/<address>. Addresses are relative paths inside the content folder;
// absolute addresses and ones that climb out with ".." are refused.
class FolderByteSource : public IByteSource {
public:
    explicit FolderByteSource(std::filesystem::path root) : m_root(std::move(root)) {}
    const std::filesystem::path& Root() const { return m_root; }
    ByteSourceResult Read(std::string_view address) override;

    // The content folder of the running program: "content" next to the executable, or in one of
    // the four folders above it (a build tree keeps executables below its content folder); a
    // folder holding kContentMarker is preferred.
    static std::filesystem::path FindContentRoot();
    static constexpr std::string_view kContentMarker = "DataAsset/table_setting.asset";

private:
    std::filesystem::path m_root;
};

// Reads a whole file; nothing (and an error text) when it cannot be read.
ByteSourceResult ReadWholeFile(const std::filesystem::path& path);

} // namespace Pellam::Table
