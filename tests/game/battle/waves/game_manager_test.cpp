// The game manager forwards states to its mode, dropping a repeat of the last forwarded state and
// a forced finish before any state reached the mode.
#include "game/battle/waves/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/game/battle/waves/recording_mode.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

using S = EGameState;

// Registers itself on construction, so the order in which a test declares its players decides
// which one is the present player.
class TestPlayer final : public GamePlayer {
public:
    TestPlayer() { RegisterAsActive(); }
    engine::Transform* GetTransform() override { return nullptr; }
};

class GameManagerTest : public testing::BattleFixture {
protected:
    // Makes the manager and runs one frame, in which its Start creates the mode.
    GameManager* MakeManager(EGameMode kind = EGameMode::GAME_VANTLE)
    {
        made = &testing::InstallRecordingMode(kind);
        auto* object = engine::GameObject::Create("GameManager");
        // Kept inactive while the component is added, so that the mode kind is in place before the
        // manager wakes up.
        object->SetActive(false);
        auto* manager = object->AddComponent<GameManager>();
        manager->GameModeKind = kind;
        object->SetActive(true);
        runner->Step(1);
        return manager;
    }
    // Reads through the slot that the installed factory fills, so a manager must have been set up
    // first. It gives null until the mode has been created.
    testing::RecordingMode* Mode() const { return *made; }

    testing::RecordingMode** made = nullptr;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DropCase {
    const char* name;
    std::vector<S> sent;
    std::vector<S> forwarded;
};

class GameManagerDropTest : public GameManagerTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GameManagerDropTest, ForwardsAllButTheDroppedStates)
{
    MakeManager();
    ASSERT_NE(Mode(), nullptr);
    for (S state : GetParam().sent)
        GameManager::ChangeGameState(state);
    // Compares the whole list, so a wrong order or a surplus state fails as well as a missing one.
    EXPECT_EQ(Mode()->states, GetParam().forwarded);
}

// The repeat check looks at the last forwarded state only: in ready, play, ready the second ready
// follows play and gets through, while the second of two clears in a row is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerDropTest,
    ::testing::Values(
        DropCase{"ReadyTwiceReachesTheModeOnce", {S::ON_READY_FOR_PLAY, S::ON_READY_FOR_PLAY}, {S::ON_READY_FOR_PLAY}},
        DropCase{"ForceFinishBeforeAnyStateIsDropped", {S::ON_FORCE_GAME_FINISH}, {}},
        DropCase{"ForceFinishAfterReadyIsForwarded",
                 {S::ON_READY_FOR_PLAY, S::ON_FORCE_GAME_FINISH},
                 {S::ON_READY_FOR_PLAY, S::ON_FORCE_GAME_FINISH}},
        DropCase{"ClearTwiceThenDeath",
                 {S::ON_PLAY, S::ON_STAGE_CLEAR, S::ON_STAGE_CLEAR, S::ON_PLAYER_DEATH},
                 {S::ON_PLAY, S::ON_STAGE_CLEAR, S::ON_PLAYER_DEATH}},
        DropCase{"TheSameStateAfterAnotherIsForwarded",
                 {S::ON_READY_FOR_PLAY, S::ON_PLAY, S::ON_READY_FOR_PLAY},
                 {S::ON_READY_FOR_PLAY, S::ON_PLAY, S::ON_READY_FOR_PLAY}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, StatesBeforeTheModeExistsAreIgnored)
{
    made = &testing::InstallRecordingMode();
    auto* object = engine::GameObject::Create("GameManager");
    // Added to an active object, unlike in MakeManager, and no frame has run, so there is no mode
    // yet to forward to.
    object->AddComponent<GameManager>();
    GameManager::ChangeGameState(S::ON_READY_FOR_PLAY); // Start has not run yet
    runner->Step(1);
    ASSERT_NE(Mode(), nullptr);
    // The early state is dropped for good, not kept and delivered once the mode exists.
    EXPECT_TRUE(Mode()->states.empty());
    GameManager::ChangeGameState(S::ON_READY_FOR_PLAY);
    // The dropped state was not remembered as forwarded either, or this second ready would count
    // as a repeat.
    EXPECT_EQ(Mode()->states, std::vector<S>{S::ON_READY_FOR_PLAY});
}

TEST_F(GameManagerTest, PlayModeGetsThePlayerObject)
{
    TestPlayer player;
    // The player has to be registered by now, since the mode receives it while the manager starts.
    MakeManager();
    EXPECT_EQ(Mode()->initializedWith, &player);
    EXPECT_EQ(GameManager::ActivePlayer(), &player);
}

TEST_F(GameManagerTest, EditModeGetsTheEditPlayerEvenBesideAnotherPlayer)
{
    TestPlayer editor;
    TestPlayer player; // registered last: the present player object
    testing::InstallRecordingMode(EGameMode::GAME_EDIT);
    auto* object = engine::GameObject::Create("GameManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<GameManager>();
    manager->GameModeKind = EGameMode::GAME_EDIT;
    // Set while the object is still inactive, because the mode is given its player at the start.
    manager->EditorPlayer = &editor;
    object->SetActive(true);
    runner->Step(1);
    // Taken from the manager, because this test does not fill the slot that the fixture's Mode
    // reads.
    auto* mode = dynamic_cast<testing::RecordingMode*>(manager->Mode());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->initializedWith, &editor);
    EXPECT_EQ(GameManager::ActivePlayer(), &editor);
    engine::Object::Destroy(object);
    // No frame is stepped after the destroy, so the mode must be disposed within that call, and
    // only once.
    EXPECT_EQ(mode->disposed, 1);
}

} // namespace
} // namespace korvane
