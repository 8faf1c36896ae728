// Waves run the way the stage runs them: a game manager with a recording mode (which sees the
// stage clear), a spawn controller, the monster templates, and Spawn, SpawnSeq and Monster rows
// that each test writes into the tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/tables.h"
#include "tests/game/battle/waves/recording_mode.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane::testing {

// Sets up a small running stage for the wave tests and records what happens in it. SetUp installs
// the recording mode, the game manager and the spawn controller; a test then calls Load, Seq and
// Run in that order, because Seq reads the loaded rows and Run performs the sequences. Wave starts
// arrive through a signal, while clears are read afterwards from the recording mode, both relative
// to the time stored by Run. The row tables are shared between tests, so TearDown empties them.
class SpawnFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The templates must be registered before the controller prefab is loaded from the same
        // store on the next line.
        RegisterMonsterTemplates(Store());
        ResourceController::instance()->monsterControllerPrefab =
            Store().LoadTemplate(ResourceController::kMonsterControllerAddress);
        // The factory is registered before the manager exists. The mode itself is made later, so
        // the fixture keeps the address of the pointer and reads it once the mode is there.
        made = &InstallRecordingMode();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        spawner = engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
        runner->Step(1);
        monsters = {
            Vessa::RowMonster("mon_slime", "n", "d", "Monster/mon_slime.prefab", "", 8, 60, 0, 1.5f, false, 1, 1, {})};
    }
    void TearDown() override
    {
        Vessa::Tables::SpawnSeq().Load({});
        Vessa::Tables::Spawn().Load({});
        Vessa::Tables::Monster().Load({});
        BattleFixture::TearDown();
    }

    // Leaves both line counts unset, which makes a row that places loops × count monsters one by
    // one; a test sets LineCountX and LineCountY to turn it into a group.
    static Vessa::RowSpawn LineRow(std::string key, std::string monster, int loops, int count, float spawnInterval,
                                   float loopInterval)
    {
        Vessa::RowSpawn row;
        row.Key = std::move(key);
        row.ObjectKey = std::move(monster);
        row.LoopCount = loops;
        row.SpawnCount = count;
        row.SpawnInterval = spawnInterval;
        row.LoopInterval = loopInterval;
        row.PositionY = 3.0f;
        return row;
    }
    static Vessa::RowSpawnSeq SeqRow(std::string key, std::vector<std::string> spawns, float dur,
                                     ESeqCompleteType complete = ESeqCompleteType::DURATION,
                                     EWarningType warning = EWarningType::NONE)
    {
        Vessa::RowSpawnSeq row;
        row.Key = std::move(key);
        row.SpawnKeys = std::move(spawns);
        row.Dur = dur;
        row.CompleteType = complete;
        row.WarningType = warning;
        return row;
    }
    // Loads the rows; the monsters are those of the fixture.
    void Load(std::vector<Vessa::RowSpawn> spawns, std::vector<Vessa::RowSpawnSeq> seqs)
    {
        // A failed assertion here leaves Load only, not the calling test, which goes on with
        // whatever was loaded.
        ASSERT_TRUE(Vessa::Tables::Monster().Load(monsters).ok);
        ASSERT_TRUE(Vessa::Tables::Spawn().Load(std::move(spawns)).ok);
        ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load(std::move(seqs)).ok);
    }
    std::shared_ptr<SpawnSeq> Seq(const std::string& key)
    {
        // The lookup result is dereferenced unchecked, so the key must have been loaded. Each call
        // builds a separate sequence; keep the returned pointer to inspect the one that runs.
        return std::make_shared<SpawnSeq>(*Vessa::Tables::SpawnSeq().Get(key));
    }
    // Starts the waves and records when each one starts.
    void Run(const SpawnController::SeqList& waves)
    {
        spawner->Initialize(waves);
        // The start time and the connection both come before Perform, because the first wave
        // starts inside that call and would otherwise be missed.
        start = engine::Time::GetTime();
        changes = spawner->onChangeSeq.Connect(
            [this](SpawnSeq& seq) { waveStarts.emplace_back(seq.Row.Key, engine::Time::GetTime() - start); });
        spawner->Perform();
    }
    std::vector<double> ClearTimes() const
    {
        std::vector<double> times;
        const RecordingMode* mode = *made;
        // The mode appends to states and seconds together, so one index serves both lists.
        for (std::size_t i = 0; i < mode->states.size(); ++i)
            if (mode->states[i] == EGameState::ON_STAGE_CLEAR)
                times.push_back(mode->seconds[i] - start);
        return times;
    }
    int ControllersUnderSpawner() const
    {
        return static_cast<int>(spawner->GetComponentsInChildren<MonsterController>(true).size());
    }

    RecordingMode** made = nullptr;
    SpawnController* spawner = nullptr;
    std::vector<Vessa::RowMonster> monsters;
    double start = 0.0;
    std::vector<std::pair<std::string, double>> waveStarts;
    // Declared last and therefore destroyed first, so the callback is disconnected before the list
    // it fills goes away.
    engine::ScopedConnection changes;
};

} // namespace korvane::testing
