// A headless run with fresh device services, an in-memory preference store and the screen
// controller's templates; Restart() is a new process on the same device (the store and the
// services keep what they hold).
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/service_queue.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "game/tables/loader/table_resources.h"
#include "game/ui/ui_controller.h"

namespace korvane::testing {

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Prefs::Reset();
        engine::platform::PlatformServices::Reset();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_CONTENT_DIR);
        Pellam::Table::TableResources::SetByteSource(
            std::make_shared<Pellam::Table::FolderByteSource>(KORVANE_TEST_CONTENT_DIR));
        Pellam::Table::TableResources::ClearTableKey();
        // The busy indicator and the toasts come from the screen controller's templates.
        UiController::RegisterTemplates(engine::AssetStore::Main());
        runner = std::make_unique<engine::HeadlessRunner>();
    }

    void TearDown() override
    {
        runner.reset();
        engine::platform::PlatformServices::Reset();
        engine::Application::Reset();
    }

    void Restart()
    {
        runner.reset();
        engine::platform::ServiceQueue::Clear();
        runner = std::make_unique<engine::HeadlessRunner>();
    }

    static void SetPlatform(engine::EPlatformKind platform) { engine::Application::SetPlatform(platform); }
    int Step(int frames = 1) { return runner->Step(frames); }
    void StepSeconds(double seconds) { runner->StepSeconds(seconds); }

    static engine::platform::ScriptedAccountService& Account()
    {
        return engine::platform::PlatformServices::ScriptedAccount();
    }
    static engine::platform::GamesServiceScript& Games() { return engine::platform::PlatformServices::GamesScript(); }
    static engine::platform::ScriptedAdsService& Ads() { return engine::platform::PlatformServices::ScriptedAds(); }
    static engine::platform::ScriptedStore& Store()
    {
        return engine::platform::PlatformServices::ScriptedStoreService();
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
};

} // namespace korvane::testing
