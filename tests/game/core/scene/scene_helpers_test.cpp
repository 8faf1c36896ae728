#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/layer_mask.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "game/core/math/math_util.h"
#include "game/core/scene/global_util.h"
#include "game/core/scene/layer_tool.h"

using korvane::EngineExtensions;
using korvane::GlobalUtil;
using korvane::LayerTool;

namespace {

class Runner : public engine::Behaviour {};

class SceneHelpersTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
};

TEST_F(SceneHelpersTest, CreateBehaviourNamesTheObjectAndKeepsItWhenPersistent)
{
    engine::SceneManager::RegisterScene("Next", [] {});
    Runner* kept = GlobalUtil::CreateBehaviour<Runner>("Runner", true);
    Runner* dropped = nullptr;
    GlobalUtil::CreateBehaviour<Runner>("Scene", dropped, false);
    EXPECT_EQ(kept->GetGameObject()->Name(), "<Runner>");
    ASSERT_NE(dropped, nullptr);
    engine::Ref<Runner> keptRef(kept), droppedRef(dropped);
    engine::SceneManager::LoadSceneAsync("Next");
    runner.Step(2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
}

TEST_F(SceneHelpersTest, ChangeLayerSkipsInactiveDescendants)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* active = engine::GameObject::Create("Active", root->GetTransform());
    engine::GameObject* grandChild = engine::GameObject::Create("Grand", active->GetTransform());
    engine::GameObject* inactive = engine::GameObject::Create("Inactive", root->GetTransform());
    engine::GameObject* underInactive = engine::GameObject::Create("Under", inactive->GetTransform());
    inactive->SetActive(false);

    LayerTool::ChangeLayer(root, "Dice");
    const int dice = engine::LayerMask::NameToLayer("Dice");
    EXPECT_EQ(root->Layer(), dice);
    EXPECT_EQ(active->Layer(), dice);
    EXPECT_EQ(grandChild->Layer(), dice);
    EXPECT_EQ(inactive->Layer(), 0);
    EXPECT_EQ(underInactive->Layer(), 0);

    LayerTool::ChangeLayer(root, "NoSuchLayer");
    EXPECT_EQ(root->Layer(), dice);

    EngineExtensions::ChangeLayerHierarchy(root, 3);
    EXPECT_EQ(inactive->Layer(), 3);
    EXPECT_EQ(underInactive->Layer(), 3);
}

TEST_F(SceneHelpersTest, GetOrAddComponentAndWaitConditions)
{
    engine::GameObject* object = engine::GameObject::Create("Object");
    Runner* added = EngineExtensions::GetOrAddComponent<Runner>(object);
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Runner>(added), added);
    EXPECT_EQ(object->GetComponents<Runner>().size(), 1u);

    korvane::WaitWhileActive whileActive(object);
    korvane::WaitForObjectDisable untilDisabled(added);
    EXPECT_TRUE(whileActive());
    EXPECT_TRUE(untilDisabled());
    object->SetActive(false);
    EXPECT_FALSE(whileActive());
    object->SetActive(true);
    engine::Object::Destroy(object);
    EXPECT_FALSE(untilDisabled());
}

TEST(GlobalUtil, DeviceIdIsTheMd5OfTheRawId)
{
    auto previous = GlobalUtil::SetRawDeviceIdSource([] { return std::string("abc"); });
    EXPECT_EQ(GlobalUtil::GetDeviceID(), "900150983cd24fb0d6963f7d28e17f72");
    GlobalUtil::SetRawDeviceIdSource(previous);
    const std::string fallback = GlobalUtil::GetDeviceID();
    EXPECT_EQ(fallback.size(), 32u);
    EXPECT_EQ(GlobalUtil::GetDeviceID(), fallback);
}

TEST(GlobalUtil, DesktopDeviceIdIsMadeOnceAndKeptInTheStore)
{
    engine::PreferenceStore store; // in memory
    auto previous = GlobalUtil::SetRawDeviceIdSource(GlobalUtil::StoredRawDeviceId(store));
    const std::string first = GlobalUtil::GetDeviceID();
    const std::string raw = store.GetString(GlobalUtil::kDeviceIdKey);
    EXPECT_EQ(raw.size(), 36u);
    EXPECT_EQ(GlobalUtil::GetDeviceID(), first);
    EXPECT_EQ(store.GetString(GlobalUtil::kDeviceIdKey), raw);

    store.SetString(GlobalUtil::kDeviceIdKey, "abc"); // a stored id is used as it stands
    EXPECT_EQ(GlobalUtil::GetDeviceID(), "900150983cd24fb0d6963f7d28e17f72");
    GlobalUtil::SetRawDeviceIdSource(previous);
}

TEST(MathUtil, AnglesOfLines)
{
    EXPECT_FLOAT_EQ(korvane::MathUtil::AngleInDeg({0.0f, 0.0f}, {0.0f, 2.0f}), 90.0f);
    EXPECT_FLOAT_EQ(korvane::MathUtil::AngleInDeg({1.0f, 1.0f}, {0.0f, 1.0f}), 180.0f);
    EXPECT_FLOAT_EQ(korvane::MathUtil::AngleInRad({0.0f, 0.0f}, {1.0f, 0.0f}), 0.0f);
}

} // namespace
