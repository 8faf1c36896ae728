#include "game/core/singleton/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/lifecycle.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "game/core/singleton/service_shells.h"

namespace {

class Counter : public korvane::Singleton<Counter> {
public:
    static inline int inits = 0;

protected:
    void InternalInit() override
    {
        Singleton::InternalInit();
        ++inits;
    }
};

class Service : public korvane::SceneSingleton<Service> {
public:
    static inline int internalInits = 0;
    Service* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = instance(); }
    void InternalInit() override { ++internalInits; }
};

class OtherService : public korvane::SceneSingleton<OtherService> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Service::internalInits = 0;
        engine::SceneManager::RegisterScene("Next", [] {});
    }

    void LoadNextScene()
    {
        engine::SceneManager::LoadSceneAsync("Next");
        runner.Step(2);
    }

    engine::HeadlessRunner runner;
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndRemadeAfterDispose)
{
    Counter::inits = 0;
    Counter* first = Counter::instance();
    EXPECT_EQ(Counter::instance(), first);
    EXPECT_EQ(Counter::inits, 1);
    first->Dispose();
    EXPECT_FALSE(Counter::HasInstance());
    Counter* second = Counter::instance();
    EXPECT_EQ(Counter::inits, 2);
    EXPECT_TRUE(Counter::HasInstance());
    second->Dispose();
}

TEST_F(SingletonTest, FirstAccessCreatesOneKeptObjectNamedAfterTheType)
{
    EXPECT_FALSE(Service::HasInstance());
    Service* service = Service::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetGameObject()->Name(), "[Service]");
    EXPECT_EQ(service->seenInAwake, service); // the creation callback already finds it
    EXPECT_EQ(Service::internalInits, 1);
    EXPECT_EQ(Service::instance(), service);
    EXPECT_EQ(Service::internalInits, 1);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u);

    LoadNextScene();
    EXPECT_TRUE(Service::HasInstance());
    EXPECT_EQ(Service::instance(), service);
    EXPECT_EQ(Service::internalInits, 1);
}

TEST_F(SingletonTest, NothingIsLookedUpOrCreatedWhileTheTimeScaleIsZero)
{
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Service::instance(), nullptr);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
    EXPECT_FALSE(Service::HasInstance());

    engine::Time::SetTimeScale(1.0f);
    Service* service = Service::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Service::internalInits, 1);

    // A stored instance is still handed out while paused.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Service::instance(), service);
}

TEST_F(SingletonTest, SceneObjectIsFoundWithoutInternalInit)
{
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    Service* service = placed->AddComponent<Service>();
    EXPECT_EQ(Service::instance(), service);
    EXPECT_EQ(Service::internalInits, 0);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u);
    // Found, not created: it is not kept across loads by the getter.
    LoadNextScene();
    EXPECT_FALSE(Service::HasInstance());
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedOnNextAccess)
{
    Service* first = Service::instance();
    engine::Object::Destroy(first->GetGameObject());
    EXPECT_FALSE(Service::HasInstance());
    runner.Step();
    Service* second = Service::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetGameObject()->GetInstanceID(), 0);
    EXPECT_EQ(Service::internalInits, 2);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u);
}

TEST_F(SingletonTest, DuplicatesAreReportedAndTheFirstKept)
{
    engine::ScopedLogCapture log;
    OtherService* first = engine::GameObject::Create("A")->AddComponent<OtherService>();
    engine::GameObject::Create("B")->AddComponent<OtherService>();
    EXPECT_EQ(OtherService::instance(), first);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 2u);
}

TEST_F(SingletonTest, NoSceneSingletonIsCreatedAfterQuit)
{
    Service::instance();
    engine::Application::Quit();
    runner.Step();
    ASSERT_TRUE(runner.HasQuit());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const std::size_t objects = engine::Lifecycle::ObjectCount();
    EXPECT_EQ(OtherService::instance(), nullptr);
    EXPECT_EQ(korvane::DataManager::instance(), nullptr);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), objects);
}

} // namespace
