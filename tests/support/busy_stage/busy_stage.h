// A busy stage run headless through the game itself: the session enters a shipped stage with a
// fixed seed and a list of presses, the stage's own waves are stopped once it is in play, and
// from then on the free-standing spawner keeps the monsters at a set number around the player
// at a constant density. Before the stage starts the player's active formation is filled with 21
// shipped dice (a royal one in the centre), so the stage deploys them as the player's own dice
// units, which fire their bouncing and piercing projectile skills on a fixed cool time. Benchmarks time its frames;
// determinism tests compare the hash of its state.
//
//     BusyStage stage({.monsters = 300, .seed = 7});
//     stage.Start();
//     for (int i = 0; i < 600; ++i) stage.StepFrame();
//     std::uint64_t hash = stage.Hash();
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/korvane/options.h"

namespace korvane::app {
class GameSession;
}

namespace korvane::testing {

struct BusyStageConfig {
    int monsters = 100;
    std::uint64_t seed = 1;
    std::string stage = "stage_00";
    // Presses of the run, by game time; the stage starts at the press of its start button.
    std::vector<app::ScheduledInput> presses = {{3.0, "btnVantle", false}};
    // Seconds each dice unit waits between shots; 0 keeps the cool times of the rows.
    float coolTime = 0.3f;
    // Projectiles each projectile action of the dice's skills fires at once; 0 keeps the shipped
    // counts. Any other value plays from the harness's own copy of the content with those actions
    // rewritten, so a busy board can reach the projectile counts of a late stage.
    int volley = 0;
};

struct BusyStageCounts {
    std::size_t monsters = 0;
    std::size_t projectiles = 0;
    std::size_t effects = 0;
    std::size_t damageNumbers = 0;
};

class BusyStage {
public:
    explicit BusyStage(BusyStageConfig config);
    ~BusyStage();
    BusyStage(const BusyStage&) = delete;
    BusyStage& operator=(const BusyStage&) = delete;

    // Runs the session until the stage is in play (or maxFrames pass), filling the player's
    // formation on the way, then starts the spawner and fills the field; false when the stage
    // never started.
    bool Start(int maxFrames = 900);
    // One frame: TopUp, then the game's frame.
    void StepFrame();
    // Refill, then KeepCoolTimes.
    void TopUp();
    // The field filled up to the set number: the spawns, a stage's own work (a benchmark times it
    // with the frame).
    void Refill();
    // The set cool time put back on the units' skills: the benchmark's setting, not the game's work.
    void KeepCoolTimes();
    // Only the game's frame; TopUp must come first.
    void GameFrame();

    // Positions and hit points of every monster, positions of every projectile in flight, the
    // stage's kill counts and the random source's state, folded in scene order.
    std::uint64_t Hash() const;
    BusyStageCounts Counts() const;
    int Kills() const;
    // The player's dice units in the stage.
    std::size_t DiceUnits() const;
    // The presses the session made, with the game time it made each at: what a replay feeds back.
    const std::vector<app::ScheduledInput>& RecordedPresses() const { return m_recorded; }
    std::int64_t Frame() const;
    const BusyStageConfig& Config() const { return m_config; }

private:
    void Furnish();
    void Deploy();

    BusyStageConfig m_config;
    std::filesystem::path m_dataDir;
    std::vector<app::ScheduledInput> m_recorded;
    std::unique_ptr<app::GameSession> m_session;
    struct Field;
    std::unique_ptr<Field> m_field;
};

} // namespace korvane::testing
