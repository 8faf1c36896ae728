// The start-up and the saves when the preference store's file cannot be used: a store file that
// is there but cannot be read stops the start-up with a notice instead of starting a new player,
// and a save that does not reach the file is shown to the player once, and again when it does.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/application.h"
#include "game/online/network_controller.h"
#include "game/player/korvane_player.h"
#include "game/services/media/localize_controller.h"
#include "tests/game/startup/startup_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const std::string kNotice = "UiPrefab/Popup/popup_notice.prefab";

class StoreFaultsTest : public testing::StartupFixture {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("korvane-store-faults-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        StartupFixture::SetUp();
    }
    void TearDown() override
    {
        StartupFixture::TearDown();
        engine::Prefs::Reset();
        std::error_code ignored;
        fs::permissions(folder / "prefs.json", fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    // Opens the folder's store as the game does at its start, then boots.
    void BootOverFolder(engine::PreferenceStoreOptions options = {})
    {
        engine::Prefs::Reset();
        engine::Prefs::Install(engine::PreferenceStore::Open(folder, std::move(options)));
        Boot();
    }

    static int Count(const std::vector<std::string>& texts, const std::string& text)
    {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    fs::path folder;
};

TEST_F(StoreFaultsTest, AStoreFileThatCannotBeReadStopsTheStartUpWithANotice)
{
    const std::string good = R"({"terms_agreement": 1, "KorvanePlayer": "{\"Level\":7,\"LevelExp\":0,\"Grade\":0}"})";
    struct Case {
        const char* name;
        bool folderInItsPlace; // else a file its owner may not read
    };
    std::vector<Case> cases = {{"a folder in the file's place", true}};
    if (::geteuid() != 0) // the owner's permissions do not stop root
        cases.push_back({"a file without read permission", false});
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = c.folderInItsPlace ? folder / "prefs.json" / "inside" : folder / "prefs.json";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << good;
        if (!c.folderInItsPlace)
            fs::permissions(file, fs::perms::none);

        BootOverFolder();
        StepSeconds(4.0);
        EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|notice_store_unreadable"})) << c.name;
        EXPECT_FALSE(IsShown("uiPanelTerms")) << c.name; // not a first start
        EXPECT_FALSE(TitleShown()) << c.name;
        ASSERT_TRUE(ui->Tap("popup_notice/btnOk")) << c.name;
        EXPECT_TRUE(runner->HasQuit()) << c.name;

        fs::permissions(file, fs::perms::owner_all);
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good) << c.name; // left as it was
    }
}

TEST_F(StoreFaultsTest, ASaveThatFailsIsShownOnceAndAgainWhenTheRecordsAreWrittenAgain)
{
    std::ofstream(folder / "prefs.json") << R"({"terms_agreement": 1})";
    auto full = std::make_shared<std::atomic<bool>>(false); // the disk is full
    engine::PreferenceStoreOptions options;
    options.beforeRename = [full](const fs::path&) { return !full->load(); };
    BootOverFolder(std::move(options));
    ASSERT_TRUE(StepUntil(TitleShown));
    const std::string failed = LocalizeController::ToLocalize(NetworkController::kSaveFailedKey);
    const std::string recovered = LocalizeController::ToLocalize(NetworkController::kSaveRecoveredKey);
    ASSERT_NE(failed, NetworkController::kSaveFailedKey); // the content has the text

    full->store(true);
    KorvanePlayer::Player()->AddLevelExp(30);
    // The first replace fails; the ones tried every second after it fail too: one notice. (Each
    // frame waits for the store's writer, as a frame of real time would.)
    int shownMost = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        engine::Prefs::Store().WaitForWrites();
        shownMost = std::max(shownMost, Count(ToastTexts(), failed));
    }
    EXPECT_EQ(shownMost, 1);
    EXPECT_EQ(Count(ToastTexts(), recovered), 0);

    full->store(false);
    ASSERT_TRUE(StepUntil(
        [&] {
            engine::Prefs::Store().WaitForWrites();
            return Count(ToastTexts(), recovered) == 1;
        },
        3.0));
    engine::Prefs::Store().WaitForWrites();
    EXPECT_EQ(engine::Prefs::Store().SavedVersion(), engine::Prefs::Store().Version());
    std::ifstream in(folder / "prefs.json");
    const std::string file(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(file.find(R"(\"LevelExp\":30)"), std::string::npos) << file;
}

} // namespace
} // namespace korvane
