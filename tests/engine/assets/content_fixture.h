// A content folder written to a fresh temporary directory for each test.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/log/log.h"

namespace engine::testing {

// Base for the suites that need a store over real files. The files are shared by all tests of the
// program, while the log capture and the store belong to one test.
class ContentFixture : public ::testing::Test {
protected:
    // The content folder is written once per test program; tests that change files use their own.
    static void SetUpTestSuite()
    {
        // GoogleTest calls this once per suite, and the static paths are shared by every suite
        // deriving from the fixture, so later suites return here.
        if (!s_base.empty())
            return;
        // The process id keeps test programs running at the same time apart; a folder left under
        // the same id is cleared first. Both paths must be set before the first Write, which
        // builds on s_root.
        s_base = std::filesystem::temp_directory_path() / ("korvane_assets_" + std::to_string(::getpid()));
        std::filesystem::remove_all(s_base);
        s_root = s_base / "content";
        std::filesystem::create_directories(s_root);
        // The length is given because the data contains a zero byte, at which a plain C string
        // would end.
        Write("Table/TableDice.bytes", std::string("\x01\x00\x02\xff", 4));
        Write("Text/readme.txt", "hello");
        Write("DataAsset/network_setting.asset", R"({"host": "127.0.0.1", "port": 8080, "develop": true})");
        Write("DataAsset/broken.asset", "{not json");
        Write("Atlas/ui.spriteatlas",
              R"({"sprites": [{"name": "guest", "rect": {"x": 2, "y": 4, "width": 32, "height": 16},
                               "pivot": {"x": 0, "y": 1}},
                              {"name": "dots_1"}]})");
        Write("Atlas/list.spriteatlas", R"([{"name": "a"}, {"name": "b"}])");
        Write("Atlas/bad.spriteatlas", R"({"sprites": [{"rect": {}}]})");
        Write("Sound/fx_ui_button_click.wav.json", R"({"length": 0.25})"); // the sound itself is absent
        Write("Sound/bgm_lobby_1.mp3", "ID3");
        Write("Sound/bgm_lobby_1.mp3.json", R"({"length": 92.5})");
        Write("Sound/no_length.ogg.json", R"({"frequency": 44100})");
        Write("Icon/star.png", "\x89PNG");
        // Lies beside the content folder, not in it, so it is written directly instead of through
        // Write.
        std::ofstream(s_base / "secret.txt") << "outside";
        // Removal waits for program exit because another suite may still need the folder.
        std::atexit([] { std::filesystem::remove_all(s_base); });
    }

    void SetUp() override { store = std::make_unique<AssetStore>(s_root); }
    void TearDown() override { store.reset(); }

    static void Write(const std::string& address, const std::string& content)
    {
        auto file = s_root / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // Returns the messages alone, in the order captured since this test's fixture was created.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : capture.Entries())
            lines.push_back(entry.message);
        return lines;
    }

    static inline std::filesystem::path s_base;
    static inline std::filesystem::path s_root;
    ScopedLogCapture capture;
    std::unique_ptr<AssetStore> store;
};

} // namespace engine::testing
