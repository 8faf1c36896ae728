// A preference store kept in a fresh folder of its own for one test, installed as the process-wide
// store, that counts its file replaces and reads back what the file on disk holds. The replaces
// run on the store's writer thread: what this reports waits for the ones handed over before, and
// every frame a runner steps ends waiting for them (a frame on the device lasts some 16 ms, time
// for a replace, while a stepped frame lasts a moment), so that what the writer reports reaches
// the next frame as it would on the device.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/core/frame_systems.h"
#include "engine/prefs/preference_store.h"

namespace korvane::testing {

class SavedStore {
public:
    SavedStore()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_folder = std::filesystem::temp_directory_path() / ("korvane-save-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_folder);
        m_pace = engine::ScopedFrameSystem(engine::EFramePhase::END_OF_FRAME, kPaceOrder, "saved store pace",
                                           [] { engine::Prefs::Store().WaitForWrites(); });
    }
    ~SavedStore()
    {
        engine::Prefs::Reset();
        std::filesystem::remove_all(m_folder);
    }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    // Writes values as the store file (records are texts under their keys), then opens it and
    // counts its writes from 0.
    void Seed(const std::map<std::string, std::string>& texts, const std::map<std::string, int>& ints = {})
    {
        engine::Prefs::Reset(); // the store of an earlier Seed finishes its writes first
        // The file as the store writes it: one member a line, indented by two; a key given in both
        // keeps the place of its text and takes the number.
        std::vector<std::pair<std::string, std::string>> members;
        for (const auto& [key, text] : texts)
            members.emplace_back(key, engine::codec::WriteJson(text));
        for (const auto& [key, value] : ints) {
            const auto same =
                std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
            if (same != members.end())
                same->second = std::to_string(value);
            else
                members.emplace_back(key, std::to_string(value));
        }
        std::string file = "{";
        for (std::size_t i = 0; i < members.size(); ++i)
            file += (i == 0 ? "\n  " : ",\n  ") + engine::codec::WriteJson(members[i].first) + ": " + members[i].second;
        file += members.empty() ? "}" : "\n}";
        std::filesystem::create_directories(m_folder);
        std::ofstream(StoreFile(), std::ios::binary) << file;
        m_writes = 0;
        Open();
    }

    // (Re)opens the folder's store as the process-wide one.
    void Open()
    {
        engine::Prefs::Reset(); // lets go of the folder's lock first
        engine::PreferenceStoreOptions options;
        options.beforeRename = [this](const std::filesystem::path&) {
            ++m_writes;
            return true;
        };
        engine::Prefs::Install(engine::PreferenceStore::Open(m_folder, std::move(options)));
    }

    int Writes() const
    {
        engine::Prefs::Store().WaitForWrites();
        return m_writes;
    }
    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path StoreFile() const { return m_folder / "prefs.json"; }

    // The texts of the file on disk, by key (ints and floats as their JSON text).
    std::map<std::string, std::string> OnDisk() const
    {
        engine::Prefs::Store().WaitForWrites();
        std::map<std::string, std::string> values;
        // Each member as its compact JSON text, a string as its text.
        const auto file =
            engine::codec::ReadJson<std::map<std::string, engine::codec::JsonText>>(ReadFile(StoreFile()));
        if (!file)
            return values;
        for (const auto& [key, value] : *file)
            values[key] = engine::codec::ReadJson<std::string>(value.text).value_or(value.text);
        return values;
    }
    std::optional<std::string> OnDisk(const std::string& key) const
    {
        const auto values = OnDisk();
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    // The files of the folder other than the store and its lock, by name.
    std::vector<std::string> OtherFiles() const
    {
        engine::Prefs::Store().WaitForWrites();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "prefs.json" && name.rfind(".", 0) != 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static constexpr int kPaceOrder = 1 << 30; // after every other end-of-frame step

    std::filesystem::path m_folder;
    engine::ScopedFrameSystem m_pace;
    int m_writes = 0;
};

} // namespace korvane::testing
