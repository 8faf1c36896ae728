// Frost shards in a shipped stage, fired by a new player's board (which holds the frost dice) while
// its units stand still: every shard flies inside its fan toward the waves above the board and
// ends within its reach of where it was launched, over its whole flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/korvane/game_session.h"
#include "engine/core/game_object.h"
#include "game/battle/projectiles/projectile_obj.h"

namespace korvane {
namespace {

// The shipped volley: shards at random up to 35 degrees either side of straight up, ending at the
// action's targeting radius (12 units). One frame of flight (7 units per second) is allowed over.
constexpr float kFanHalfAngle = 35.0f; // degrees
constexpr float kReach = 12.0f + 7.0f / 60.0f;
constexpr float kDegreesPerRadian = 57.29577951308232f;
// Shards followed to their end before the run stops (two volleys of four each skill performance).
constexpr int kShardsToFollow = 24;
constexpr int kMaxFrames = 60 * 60;

struct Flight {
    engine::Vector3 launch;
    float farthest = 0.0f;    // units from the launch point
    float widestAngle = 0.0f; // degrees off straight up, once it has moved
    int frames = 0;
};

class FrostShardFlight : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dataDir = std::filesystem::temp_directory_path() / ("korvane_frost_" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
        std::filesystem::create_directories(m_dataDir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    std::filesystem::path m_dataDir;
};

TEST_F(FrostShardFlight, ShardsFanTowardTheWavesAndEndWithinTheirReach)
{
    app::Options options;
    options.headless = true;
    options.fresh = true;
    options.dataDir = m_dataDir;
    options.stage = "ch_1_1";
    options.seed = 1;
    options.inputs = {{3.0, "btnVantle", false}};
    options.seconds = kMaxFrames / 60.0;
    app::SessionSetup setup;
    setup.allowWindow = false;
    setup.paceFrames = false;
    setup.sink = [](double, const std::string&) {};
    app::GameSession session(std::move(options), std::move(setup));

    std::map<const ProjectileObj*, Flight> flying;
    std::vector<Flight> ended;
    while (!session.Finished() && static_cast<int>(ended.size()) < kShardsToFollow) {
        session.StepFrame();
        std::map<const ProjectileObj*, Flight> still;
        for (const ProjectileObj* shard : engine::Object::FindObjectsOfType<ProjectileObj>()) {
            if (!shard->IsArmed() || shard->GetGameObject()->Name() != "prj_frost_shard")
                continue;
            const engine::Vector3 at = shard->W_Pos();
            const auto known = flying.find(shard);
            Flight flight = known != flying.end() ? known->second : Flight{at};
            const engine::Vector3 moved = at - flight.launch;
            const float distance = std::hypot(moved.x, moved.y);
            flight.farthest = std::max(flight.farthest, distance);
            if (distance > 0.05f)
                flight.widestAngle =
                    std::max(flight.widestAngle, std::abs(std::atan2(moved.x, moved.y)) * kDegreesPerRadian);
            ++flight.frames;
            still[shard] = flight;
        }
        for (const auto& [shard, flight] : flying)
            if (!still.count(shard))
                ended.push_back(flight);
        flying = std::move(still);
    }
    session.Finish();

    ASSERT_GE(static_cast<int>(ended.size()), kShardsToFollow) << "the frost dice fired too few shards";
    float widestAngle = 0.0f;
    float farthest = 0.0f;
    int flewOut = 0;
    for (const Flight& flight : ended) {
        widestAngle = std::max(widestAngle, flight.widestAngle);
        farthest = std::max(farthest, flight.farthest);
        flewOut += flight.farthest > kReach - 1.0f ? 1 : 0;
    }
    EXPECT_LE(widestAngle, kFanHalfAngle + 0.5f) << "a shard left its fan toward the waves";
    EXPECT_LE(farthest, kReach) << "a shard flew on past its reach";
    EXPECT_GT(flewOut, 0) << "no shard flew its whole reach: the run shows too little";
}

} // namespace
} // namespace korvane
