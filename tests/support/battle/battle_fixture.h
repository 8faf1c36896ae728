// Shared set-up of the battle tests: a headless runtime over a content folder that holds the
// shipped monster state table, a Stat table whose stats default to 0 and are unbounded, a fresh
// actor registry listening to the actor events, and a seeded random source.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/random/random.h"
#include "engine/runtime/headless_runner.h"
#include "game/skills/stats/i_stat_row.h"

namespace korvane::testing {

// Stat rows keyed 0..n-1 with default 0 and no bounds.
class FlatStatTable final : public IStatRowSource {
public:
    FlatStatTable();
    ~FlatStatTable() override;
    int Count() const override;
    const IStatRow* Get(EStat key) const override;
    // Changes one row's default value.
    void SetDefault(EStat key, double value);

private:
    struct Row;
    std::vector<std::unique_ptr<Row>> m_rows;
};

class BattleFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test content folder at an address.
    static void Write(const std::string& address, const std::string& content);
    static engine::AssetStore& Store() { return engine::AssetStore::Main(); }
    // Steps whole frames; seconds of game time at time scale 1.
    void StepSeconds(double seconds) { runner->StepSeconds(seconds); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    FlatStatTable stats;

private:
    static inline std::filesystem::path s_root;
    std::unique_ptr<engine::ScopedRandomSeed> m_seed;
    const IStatRowSource* m_previousStats = nullptr;
};

} // namespace korvane::testing
