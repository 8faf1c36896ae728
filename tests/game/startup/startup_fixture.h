// A headless run of the game's scenes over the build's content folder, with an in-memory
// preference store, driven through the input driver.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/input/input_driver.h"
#include "engine/net/scripted_transport.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_test_driver.h"
#include "game/online/error_handler.h"
#include "game/player/records/game_player_pref.h"
#include "game/services/scenes/scene_controller.h"
#include "game/startup/entry_controller.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {

// Base of the start-up tests. SetUp clears the preferences and boots; after that nothing moves
// until a test steps frames, so it can still prepare records or answers before the entry scene
// loads.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Prefs::Reset();
        Boot();
    }

    void TearDown() override
    {
        // The driver holds a reference to the runner, so it goes first. The content root is
        // process-wide and is put back for the next test, in case this one used its own folder.
        ui.reset();
        runner.reset();
        ResetGameState();
        UseContentRoot(KORVANE_TEST_CONTENT_DIR);
    }

    // A fresh process over the same preference store; the entry scene is requested, not yet loaded.
    void Boot()
    {
        // Frees the previous run before the new runner is built, so a test can call this
        // repeatedly to imitate restarts. The preferences are left alone on purpose: they are what
        // a restart keeps.
        ui.reset();
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        ui = std::make_unique<engine::UiTestDriver>(*runner);
        // A folder set by a test is kept by later boots. SetUp has already booted with the
        // default, so a test that changes it must boot again for it to count.
        if (contentRoot.empty())
            contentRoot = KORVANE_TEST_CONTENT_DIR;
        UseContentRoot(contentRoot);
        ResetGameState();
        ErrorHandler::Install();
        RegisterGameScenes();
        engine::SceneManager::LoadSceneAsync(scene_name::kEntry);
    }

    static void UseContentRoot(const std::filesystem::path& root)
    {
        engine::AssetStore::Main().SetContentRoot(root);
        // The tables are read through their own byte source, so it has to follow the asset store's
        // root; otherwise assets and tables would come from different folders.
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        Pellam::Table::TableResources::ClearTableKey();
    }

    // Writes to the current preference store, so it must follow the reset in SetUp and precede the
    // frames that load the entry scene.
    static void AcceptTermsBeforehand() { GamePlayerPref::SaveTermAgreement(1); }

    int Step(int frames = 1) { return runner->Step(frames); }
    void StepSeconds(double seconds) { runner->StepSeconds(seconds); }
    // The limit is given in seconds of 60 frames, so the default of 20 allows 1200. The condition
    // is evaluated once more for the result, so it has to hold still, or latch, after it first
    // becomes true.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 20.0)
    {
        runner->StepUntil(condition, static_cast<int>(seconds * 60.0));
        return condition();
    }

    static EntryController* Entry() { return engine::Object::FindObjectOfType<EntryController>(true); }
    static bool IsShown(const char* nameOrPath) { return engine::GameObject::Find(nameOrPath) != nullptr; }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().Name(); }
    static bool TitleShown() { return Entry() && Entry()->State() == EEntryState::IDLE; }

    // The message popups on screen as "address|key", in address order.
    static std::vector<std::string> PopupKeys()
    {
        std::vector<std::string> keys;
        // Without a controller there can be no popup, and the list is simply empty.
        if (!UiController::HasInstance())
            return keys;
        for (std::string_view address : {ui_address::kErrorPopup, ui_address::kNoticePopup, ui_address::kQuitPopup}) {
            UiPopup* popup = UiController::instance()->CachedPopup(address);
            // A popup stays cached after it is hidden, so being cached is not enough; it has to be
            // active as well.
            if (!popup || !popup->GetGameObject()->ActiveInHierarchy())
                continue;
            // Stays empty when the popup has no data, which gives an entry ending in the bar.
            std::string key;
            if (auto* notice = dynamic_cast<UiNoticePopup*>(popup); notice && notice->Data())
                key = notice->Data()->ContentKey;
            if (auto* error = dynamic_cast<UiErrorPopup*>(popup); error && error->Data())
                key = error->Data()->Key;
            keys.push_back(std::string(address) + "|" + key);
        }
        return keys;
    }

    static std::vector<std::string> ToastTexts()
    {
        std::vector<std::string> texts;
        if (UiController::HasInstance() && UiController::instance()->ToastCanvas())
            for (UiToastPopup* toast : UiController::instance()->ToastCanvas()->Toasts())
                texts.push_back(toast->Message());
        return texts;
    }

    std::filesystem::path contentRoot;
    // Every request of a test is answered here; none reaches the network.
    engine::net::ScriptedTransport transport;
    // Members are destroyed in reverse order: the driver, then the runner it refers to, then the
    // transport that answers the runner's requests.
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::UiTestDriver> ui;
};

} // namespace korvane::testing
