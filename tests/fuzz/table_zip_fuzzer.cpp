// libFuzzer target for the table-file cache's zip extraction: arbitrary bytes as a downloaded
// archive, extracted beside itself under small limits. Whatever the archive holds, extraction
// must not crash, and nothing may appear outside the archive's folder.
// Built with clang by tests/fuzz/CMakeLists.txt, independently of the main build's compiler.
#include "game/tables/loader/table_manager.h"
#include "game/tables/loader/table_resources.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Never destroyed, so the exit handler that removes it can still read it.
const std::filesystem::path& WorkFolder()
{
    static const auto* folder = [] {
        Pellam::Table::TableResources::SetLogSink([](std::string_view) {});
        auto* base = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("korvane_zip_fuzz_" + std::to_string(::getpid())));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(WorkFolder(), ec);
        });
        return base;
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& work = WorkFolder();
    const std::filesystem::path download = work / "download";
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    std::filesystem::create_directories(download, ec);
    const std::filesystem::path archive = download / "tables.zip";
    {
        std::ofstream out(archive, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const Pellam::Table::ZipLimits limits{1u << 20, 4u << 20};
    (void)Pellam::Table::TableManager::ExtractZip(archive, limits);
    for (const auto& entry : std::filesystem::directory_iterator(work)) {
        if (entry.path().filename() != "download")
            std::abort(); // an entry escaped its folder
    }
    return 0;
}
