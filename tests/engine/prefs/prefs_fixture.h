// A fresh store folder per test and the file helpers the preference store tests share.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace engine::testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look the same here; a test that cares must check existence itself.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& contents)
{
    // The stream does not create folders and a failed open goes unreported, so the parent folder
    // must exist before this is called.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

inline std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path().filename());
    }
    // Directory iteration has no defined order, so the names are sorted to let tests compare
    // against a fixed list.
    std::sort(files.begin(), files.end());
    return files;
}

// A fresh folder per test, removed afterwards, and a fixed clock for moved-aside names.
class PreferenceStoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            fs::temp_directory_path() / ("korvane-prefs-" + std::to_string(::getpid()) + "-" + info->name()) / "data";
        // This clears leftovers of an earlier run and leaves the "data" folder uncreated, so each
        // test starts with no folder at all.
        fs::remove_all(m_folder.parent_path());
    }
    void TearDown() override { fs::remove_all(m_folder.parent_path()); }

    PreferenceStoreOptions Options(BeforeRenameHook hook = {}) const
    {
        PreferenceStoreOptions options;
        options.clock = [] { return std::chrono::system_clock::from_time_t(1767076800); }; // 2025-12-30 06:40:00 UTC
        options.beforeRename = std::move(hook);
        return options;
    }
    fs::path StoreFile() const { return m_folder / "prefs.json"; }

    fs::path m_folder;
};

} // namespace engine::testing
