// Waves start one after another, each completion (of a wave or of a skill's sequence) starting
// the next, and the clear waits for every sequence the controller knows of.
#include "game/battle/waves/spawn_controller.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/battle_events/battle_events.h"
#include "game/core/events/game_event_handler.h"
#include "game/skills/actions/world_actions.h"
#include "tests/game/battle/waves/spawn_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using Starts = std::vector<std::pair<std::string, double>>;
// Drives the spawn controller through whole stages in simulated time and compares when waves start
// and when the stage clears. A test loads its rows, builds sequences from them, hands the waves to
// Run and then steps the clock; the fixture collects the wave starts, and the recording mode
// collects the clear. Skill sequences enter beside the waves through PerformSpawnSeq, or through a
// summon action that finds the controller as the current performer. Times are measured from Run
// and may be late by one frame of a sixtieth of a second, plus a rounding margin.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// Within the frame that follows the moment.
void ExpectAbout(double actual, double seconds)
{
    // The window is lopsided because a timer can only be noticed in the frame after it runs out:
    // for 5 s it accepts about 4.999999 to 5.016668.
    EXPECT_GE(actual, seconds - 1e-6);
    EXPECT_LE(actual, seconds + kFrame);
}

class SpawnControllerTest : public testing::SpawnFixture {};

void ExpectStarts(const Starts& actual, const Starts& expected)
{
    // A size mismatch has to stop here, since the loop indexes both lists by the length of the
    // expected one.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first);
        SCOPED_TRACE(expected[i].first);
        ExpectAbout(actual[i].second, expected[i].second);
    }
}

TEST_F(SpawnControllerTest, ThreeDurationWavesFollowEachOtherAndClearAtFifteenSeconds)
{
    // The waves have no spawn keys, so their 5 s durations alone decide the timing: 0, 5 and 10 s
    // for the starts and 15 s for the clear.
    Load({}, {SeqRow("w1", {}, 5), SeqRow("w2", {}, 5), SeqRow("w3", {}, 5)});
    std::vector<std::string> announced;
    // The scoped connections are declared after the list they write to, so they disconnect before
    // it is destroyed.
    engine::ScopedConnection started = BattleEvents::onWaveStart().Connect(
        [&](const WaveRecord& wave) { announced.push_back("start " + wave.WaveKey); });
    engine::ScopedConnection ended =
        BattleEvents::onWaveEnd().Connect([&](const WaveRecord& wave) { announced.push_back("end " + wave.WaveKey); });
    Run({Seq("w1"), Seq("w2"), Seq("w3")});
    StepSeconds(16);
    ExpectStarts(waveStarts, {{"w1", 0}, {"w2", 5}, {"w3", 10}});
    ASSERT_EQ(ClearTimes().size(), 1u);
    ExpectAbout(ClearTimes()[0], 15.0);
    // A wave's end is announced before the next wave's start, although both fall at the same
    // moment.
    EXPECT_EQ(announced, (std::vector<std::string>{"start w1", "end w1", "start w2", "end w2", "start w3", "end w3"}));
}

TEST_F(SpawnControllerTest, NoSequencesClearAtOnce)
{
    Load({}, {});
    Run({});
    // The comparison is exact because no frame is stepped: the clear is reported from inside
    // Perform.
    EXPECT_EQ(ClearTimes(), std::vector<double>{0.0});
}

TEST_F(SpawnControllerTest, DisabledStartsNothingAndNeverClears)
{
    Load({}, {SeqRow("w1", {}, 1)});
    // The flag has to be set before Run, which already performs the first wave. The 3 s that
    // follow are well past the wave's 1 s, so a late start or clear would show up.
    spawner->bDisable = true;
    Run({Seq("w1")});
    StepSeconds(3);
    EXPECT_TRUE(waveStarts.empty());
    EXPECT_TRUE(ClearTimes().empty());
}

TEST_F(SpawnControllerTest, ABossWaveWarnsTwoSecondsBeforeItsSpawns)
{
    Load({LineRow("sp", "mon_slime", 1, 1, 0, 0)},
         {SeqRow("boss", {"sp"}, 30, ESeqCompleteType::DURATION, EWarningType::BOSS)});
    std::vector<EWarningType> warnings;
    // The listener is keyed by the fixture, and the same key removes it at the end of the test. It
    // writes to a local list, so it must not outlive this function.
    GameEventHandler::RegisterListener(EGameEvent::ENEMY_WARNING,
                                       GameEventCallback::Keyed(this, [&warnings](GameEventParam& p) {
                                           warnings.push_back(dynamic_cast<EnemyWarning&>(p).type);
                                       }));
    auto wave = Seq("boss");
    Run({wave});
    EXPECT_EQ(warnings, std::vector<EWarningType>{EWarningType::BOSS});
    // This stops two frames short of the 2 s delay, at about 1.97 s, and the next step goes three
    // frames further, to about 2.02 s. The two checks thus enclose the moment of the spawn.
    StepSeconds(2.0 - 2 * kFrame);
    EXPECT_FALSE(wave->Spawns()[0]->HasActiveActors());
    StepSeconds(3 * kFrame);
    EXPECT_TRUE(wave->Spawns()[0]->HasActiveActors());
    GameEventHandler::DeregisterListener(EGameEvent::ENEMY_WARNING, GameEventCallback::Keyed(this, {}));
}

TEST_F(SpawnControllerTest, ASkillSequenceStartsTheNextWaveAndTheClearWaitsForEverySequence)
{
    // Wave 2 starts at 2 s on the summon's end and runs to 7 s, when no wave is left to start but
    // wave 3 is still running. Wave 3 started at 5 s and ends at 10 s, which makes it the last
    // sequence to finish.
    Load({}, {SeqRow("w1", {}, 5), SeqRow("w2", {}, 5), SeqRow("w3", {}, 5), SeqRow("summon", {}, 1)});
    Run({Seq("w1"), Seq("w2"), Seq("w3")});
    StepSeconds(1);
    spawner->PerformSpawnSeq(Seq("summon"), nullptr); // done at 2 s: wave 2 starts then
    StepSeconds(12);
    // Wave 1's own end at 5 s starts wave 3; the clear comes with the last wave's end.
    ExpectStarts(waveStarts, {{"w1", 0}, {"w2", 2}, {"w3", 5}});
    ASSERT_EQ(ClearTimes().size(), 1u);
    ExpectAbout(ClearTimes()[0], 10.0);
}

TEST_F(SpawnControllerTest, TheLastWaveWaitsForARunningSkillSequence)
{
    Load({}, {SeqRow("w1", {}, 2), SeqRow("summon", {}, 5)});
    Run({Seq("w1")});
    spawner->PerformSpawnSeq(Seq("summon"), nullptr);
    // At 3 s the only wave has been over for a second, but the summon runs until 5 s and holds the
    // clear back.
    StepSeconds(3);
    EXPECT_TRUE(ClearTimes().empty());
    StepSeconds(3);
    ASSERT_EQ(ClearTimes().size(), 1u);
    ExpectAbout(ClearTimes()[0], 5.0);
}

TEST_F(SpawnControllerTest, AnAllKillWaveEndsOnceItsMonstersAreGone)
{
    // The duration is 0 and the completion type is ALL_KILL, so time alone doesn't end this wave.
    // Its two monsters come 0.1 s apart and are both out after 1 s.
    Load({LineRow("sp", "mon_slime", 1, 2, 0.1f, 0)}, {SeqRow("w1", {"sp"}, 0, ESeqCompleteType::ALL_KILL)});
    auto wave = Seq("w1");
    Run({wave});
    StepSeconds(1);
    ASSERT_EQ(wave->Spawns()[0]->ActiveActors().size(), 2u);
    EXPECT_TRUE(ClearTimes().empty());
    for (MonsterController* monster : spawner->GetComponentsInChildren<MonsterController>(true))
        monster->ForceRelease();
    StepSeconds(0.1);
    EXPECT_EQ(ClearTimes().size(), 1u);
}

// A monster that cannot be made is reported once and leaves nothing behind; its wave goes on.
TEST_F(SpawnControllerTest, MissingMonsterDataPlacesNothingAndTheWaveEnds)
{
    // The row must be added before Load, which writes the fixture's monster list into the table.
    // This monster has a row but no body, while mon_absent_row lacks even the row, so the two
    // failures happen at different stages.
    monsters.push_back(
        Vessa::RowMonster("mon_ghost", "n", "d", "Monster/no_such_body.prefab", "", 8, 60, 0, 1.5f, false, 1, 1, {}));
    Load({LineRow("no_row", "mon_absent_row", 1, 2, 0, 0), LineRow("no_body", "mon_ghost", 1, 2, 0, 0)},
         {SeqRow("w1", {"no_row", "no_body"}, 0, ESeqCompleteType::ALL_KILL)});
    engine::ScopedLogCapture log;
    Run({Seq("w1")});
    StepSeconds(0.5);
    EXPECT_EQ(ControllersUnderSpawner(), 0);
    EXPECT_EQ(ClearTimes().size(), 1u);
    // Each spawn asks for two monsters, so a report per attempt would give four errors instead of
    // two.
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 2) << "one report per missing key";
    EXPECT_TRUE(log.Contains("mon_absent_row"));
    EXPECT_TRUE(log.Contains("Monster/no_such_body.prefab"));
}

TEST_F(SpawnControllerTest, AMissingSpawnKeyIsReportedAndSkipped)
{
    Load({LineRow("sp", "mon_slime", 1, 1, 0, 0)}, {SeqRow("w1", {"nope", "sp"}, 1)});
    engine::ScopedLogCapture log;
    // The key is looked up while the sequence is being built, so the log capture has to be in
    // place before this line. The valid key after the bad one is still taken.
    auto wave = Seq("w1");
    EXPECT_EQ(wave->Spawns().size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid Spawn SpawnSeq:w1  Spawn:nope"));
}

// Summons that follow their caster sit under the caster's body: they still count for their
// sequence, leave the body when it goes back to the pool, and StopSpawn releases them.
TEST_F(SpawnControllerTest, SummonsUnderACasterAreAdoptedOnReleaseAndStoppedWithTheRest)
{
    Load({LineRow("caster", "mon_slime", 1, 1, 0, 0), LineRow("minion", "mon_slime", 1, 2, 0, 0)},
         {SeqRow("w1", {"caster"}, 0, ESeqCompleteType::ALL_KILL),
          SeqRow("summon", {"minion"}, 0, ESeqCompleteType::ALL_KILL)});
    auto wave = Seq("w1");
    Run({wave});
    StepSeconds(0.1);
    ASSERT_EQ(wave->Spawns()[0]->ActiveActors().size(), 1u);
    Actor* caster = wave->Spawns()[0]->ActiveActors()[0].Get();
    auto summon = Seq("summon");
    // Passing the caster's transform makes the minions hang under its body instead of directly
    // under the spawn controller.
    spawner->PerformSpawnSeq(summon, caster->GetTransform());
    StepSeconds(0.1);
    // The count is 2 and not 3 because the caster's own controller is a parent of its body, not a
    // child.
    ASSERT_EQ(caster->GetComponentsInChildren<MonsterController>(true).size(), 2u);

    auto minions = caster->GetComponentsInChildren<MonsterController>(true);
    // The position is noted before the release to show that the change of parent leaves the minion
    // where it stood in the world.
    const engine::Vector3 placed = minions[0]->GetTransform()->Position();
    // This empties wave 1, but the summon sequence has to stay open, since its minions outlive the
    // caster.
    caster->GetComponentInParent<MonsterController>(true)->ForceRelease();
    StepSeconds(0.1);
    ASSERT_NE(minions[0]->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(minions[0]->GetTransform()->Parent(), spawner->GetTransform())
        << minions[0]->GetTransform()->Parent()->GetGameObject()->Name();
    EXPECT_EQ(minions[0]->GetTransform()->Position(), placed);
    EXPECT_FALSE(summon->bComplete) << "the adopted summons are still alive";

    spawner->StopSpawn();
    runner->Step(1);
    EXPECT_EQ(ControllersUnderSpawner(), 0);
    EXPECT_FALSE(summon->Spawns()[0]->HasActiveActors());
}

int LiveMonsters()
{
    // The search covers the whole scene, so it also finds monsters under a caster's body and still
    // works once the spawn controller is destroyed. Controllers that are inactive in the hierarchy
    // are left out.
    int live = 0;
    for (MonsterController* monster : engine::Object::FindObjectsOfType<MonsterController>())
        live += monster->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
    return live;
}

// A boss's summon skill runs its one sequence through the stage's spawn controller, which builds
// it on the first cast and runs the same object again on the next; what it places counts for the
// clear, and StopSpawn releases it with the waves.
TEST_F(SpawnControllerTest, ABossSummonRunsThroughTheSpawnControllerAndStopSpawnReleasesIt)
{
    Load({LineRow("boss", "mon_slime", 1, 1, 0, 0), LineRow("brood", "mon_slime", 1, 3, 0.1f, 0)},
         {SeqRow("w1", {"boss"}, 0, ESeqCompleteType::ALL_KILL),
          SeqRow("boss_brood", {"brood"}, 0, ESeqCompleteType::ALL_KILL)});
    ASSERT_EQ(ISpawnSeqPerformer::Current(), spawner);
    auto wave = Seq("w1");
    Run({wave});
    StepSeconds(0.1);
    ASSERT_EQ(wave->Spawns()[0]->ActiveActors().size(), 1u);
    Actor* boss = wave->Spawns()[0]->ActiveActors()[0].Get();
    auto* bossController = boss->GetComponentInParent<MonsterController>(true);
    ASSERT_NE(bossController, nullptr);

    SpawnActorDataset data;
    data.SpawnKey = "boss_brood";
    auto summon = std::make_shared<ActionSpawnActor>();
    summon->Dataset = DatasetPtr<SpawnActorDataset>(std::make_shared<SpawnActorDataset>(data));
    int completions = 0;
    summon->Initialize(
        bossController, boss, nullptr, [&completions](ISkillActionable&) { ++completions; }, nullptr);
    // The action is given no target transform; it reaches the controller through the current
    // performer checked above.
    summon->PerformAction(nullptr);
    StepSeconds(0.5);
    // The cast completes while its monsters are still alive, so the action does not wait for the
    // ALL_KILL sequence to end.
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(spawner->AllSeqs().size(), 2u);
    SpawnSeq* brood = spawner->AllSeqs()[1].get();
    EXPECT_EQ(summon->Sequence().State.get(), brood);
    EXPECT_EQ(brood->Spawns()[0]->ActiveActors().size(), 3u);
    // One boss and three summons make 4; the second cast adds three more for 7, because the first
    // three are still out.
    EXPECT_EQ(LiveMonsters(), 4);

    summon->PerformAction(nullptr);
    StepSeconds(0.5);
    // A repeated cast adds another entry to the list even though it points to the same sequence
    // object: the wave, the brood, and the brood again.
    ASSERT_EQ(spawner->AllSeqs().size(), 3u);
    EXPECT_EQ(spawner->AllSeqs()[2].get(), brood) << "the next cast runs the same sequence";
    EXPECT_EQ(LiveMonsters(), 7);
    EXPECT_TRUE(ClearTimes().empty());

    spawner->StopSpawn();
    runner->Step(1);
    EXPECT_EQ(LiveMonsters(), 0);
    EXPECT_FALSE(brood->Spawns()[0]->HasActiveActors());
    // Releasing everything through StopSpawn empties the ALL_KILL sequences too, yet that must not
    // be taken for a stage clear.
    EXPECT_TRUE(ClearTimes().empty());
}

TEST_F(SpawnControllerTest, TheSpawnControllerIsTheSkillsPerformerOnlyWhileItLives)
{
    EXPECT_EQ(ISpawnSeqPerformer::Current(), spawner);
    // The performer is gone as soon as Destroy returns, without a frame in between. From here on
    // the spawner pointer must not be used, so the test counts monsters with LiveMonsters.
    engine::Object::Destroy(spawner->GetGameObject());
    EXPECT_EQ(ISpawnSeqPerformer::Current(), nullptr);

    // A summon cast then logs and places nothing.
    Load({LineRow("brood", "mon_slime", 1, 3, 0, 0)}, {SeqRow("boss_brood", {"brood"}, 0)});
    Actor* boss = testing::MakeActor("Boss", {0, 0, 0}, ETeam::TEAM_ALIEN);
    // With no monster spawned to cast the skill, a fake performer wraps a plain actor in its
    // place.
    testing::FakePerformer performer(boss);
    SpawnActorDataset data;
    data.SpawnKey = "boss_brood";
    auto summon = std::make_shared<ActionSpawnActor>();
    summon->Dataset = DatasetPtr<SpawnActorDataset>(std::make_shared<SpawnActorDataset>(data));
    int completions = 0;
    summon->Initialize(
        &performer, boss, nullptr, [&completions](ISkillActionable&) { ++completions; }, nullptr);
    engine::ScopedLogCapture log;
    summon->PerformAction(nullptr);
    StepSeconds(0.1);
    // The action still reports completion when nobody takes its sequence.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("No spawn controller takes the sequence \"boss_brood\""));
    EXPECT_EQ(LiveMonsters(), 0);
}

} // namespace
} // namespace korvane
