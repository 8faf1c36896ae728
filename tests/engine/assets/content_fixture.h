// A content folder written to a fresh temporary directory for each test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"

namespace engine::testing {

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = std::filesystem::temp_directory_path() /
                 ("korvane_assets_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(m_base);
        m_root = m_base / "content";
        std::filesystem::create_directories(m_root);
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
        std::ofstream(m_base / "secret.txt") << "outside";
        store = std::make_unique<AssetStore>(m_root);
        store->SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }

    void TearDown() override
    {
        store.reset();
        std::filesystem::remove_all(m_base);
    }

    void Write(const std::string& address, const std::string& content)
    {
        auto file = m_root / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path m_base;
    std::filesystem::path m_root;
    std::unique_ptr<AssetStore> store;
    std::vector<std::string> logged;
};

} // namespace engine::testing
