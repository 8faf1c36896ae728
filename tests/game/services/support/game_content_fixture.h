// A headless runtime over a content folder written to a fresh temporary directory per test
// program, with the process-wide asset store pointed at it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_log.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"

namespace korvane::testing {

// Base for tests that need files to load. The folder is made once and shared by the suites of the
// program; the runner is new for each test.
class GameContentFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Every derived suite calls this, so the later calls keep the folder and the files already
        // in it.
        if (!s_root.empty())
            return;
        const auto base = std::filesystem::temp_directory_path() / ("korvane_core_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could carry this name.
        std::filesystem::remove_all(base);
        s_root = base / "content";
        std::filesystem::create_directories(s_root);
        // Registered after s_root was constructed, so at exit it runs before that path is
        // destroyed.
        std::atexit([] { std::filesystem::remove_all(s_root.parent_path()); });
    }

    void SetUp() override
    {
        runner = std::make_unique<engine::HeadlessRunner>();
        engine::AssetStore::Main().SetContentRoot(s_root);
        // The log is process-wide; without this, counts would include earlier tests.
        engine::AudioLog::Clear();
    }
    void TearDown() override { runner.reset(); }

    static void Write(const std::string& address, const std::string& content)
    {
        auto file = s_root / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    static engine::AssetStore& Store() { return engine::AssetStore::Main(); }

    static inline std::filesystem::path s_root;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

} // namespace korvane::testing
