/*
 * Gives battle tests one known starting state: a fresh actor registry, a flat stat table, a fixed
 * random seed, time scale 1 and a content folder on disk. SetUpTestSuite builds the folder once
 * and keeps its path in s_root, which Write and SetUp then use. SetUp creates the runtime before
 * it resets the global services, and TearDown drops the runtime before it puts them back. These
 * services are shared by the whole process, so whatever SetUp changes would otherwise reach the
 * next test.
 */
#include "tests/support/battle/battle_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/anim/animator_controller.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/game_world.h"
#include "game/core/time/time_system.h"
#include "game/services/assets/placeholder_templates.h"
#include "game/services/assets/resource_controller.h"

namespace korvane::testing {

struct FlatStatTable::Row final : IStatRow {
    EStat key = EStat::HP;
    std::string nameKey = "stat";
    double defaultValue = 0.0;
    std::string minValue = "MIN";
    std::string maxValue = "MAX";

    const EStat& GetKey() const override { return key; }
    const std::string& GetNameKey() const override { return nameKey; }
    double GetDefaultValue() const override { return defaultValue; }
    const std::string& GetMinValue() const override { return minValue; }
    const std::string& GetMaxValue() const override { return maxValue; }
    bool GetIsRate() const override { return false; }
    bool GetIsShowMultiply() const override { return false; }
    int GetDecimalDigit() const override { return 0; }
    int GetOpDecimalDigit() const override { return 0; }
    std::string GetValueText(double value, bool isMultiply, int maxDigit) const override
    {
        return StatValueText(value, false, isMultiply, maxDigit);
    }
};

FlatStatTable::FlatStatTable()
{
    // Rows are added in key order, so a key's number is also its index; Get and SetDefault rely on
    // this.
    for (int k = 0; k < kStatCount; ++k) {
        auto row = std::make_unique<Row>();
        row->key = static_cast<EStat>(k);
        m_rows.push_back(std::move(row));
    }
}

// Defined here because destroying the rows needs the full Row type, which the header only
// declares.
FlatStatTable::~FlatStatTable() = default;
int FlatStatTable::Count() const { return static_cast<int>(m_rows.size()); }

const IStatRow* FlatStatTable::Get(EStat key) const
{
    // A negative key becomes a huge unsigned number, so the single comparison turns it away with
    // null too.
    const auto k = static_cast<std::size_t>(key);
    return k < m_rows.size() ? m_rows[k].get() : nullptr;
}

void FlatStatTable::SetDefault(EStat key, double value) { m_rows[static_cast<std::size_t>(key)]->defaultValue = value; }

void BattleFixture::SetUpTestSuite()
{
    // The folder is shared by all suites in the process, so files written by one test stay there
    // for later ones.
    if (!s_root.empty())
        return;
    // The process id keeps test processes running side by side out of each other's folders.
    const auto base = std::filesystem::temp_directory_path() / ("korvane_battle_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    s_root = base / "content";
    std::filesystem::create_directories(s_root / "Animator");
    std::filesystem::copy_file(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "Animator" / "monster.controller",
                               s_root / "Animator" / "monster.controller");
    // Removes the parent, so the process's own folder goes along with "content".
    std::atexit([] { std::filesystem::remove_all(s_root.parent_path()); });
}

void BattleFixture::Write(const std::string& address, const std::string& content)
{
    const auto file = s_root / address;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void BattleFixture::SetUp()
{
    runner = std::make_unique<engine::HeadlessRunner>();
    Store().SetContentRoot(s_root);
    ResourceController::ResetRegistrations();
    RegisterPlaceholderTemplates(Store());
    engine::AnimatorController::ClearLoaded();
    // The old source is saved before the switch. The new one is a member of the fixture and dies
    // with it, so TearDown must restore the old pointer.
    m_previousStats = StatRows::Source();
    StatRows::SetSource(&stats);
    m_seed = std::make_unique<engine::ScopedRandomSeed>(17);
    TimeSystem::SetTimeScale(1.0f);
    Actor::Initialize();
    ActorCollection::instance()->Dispose();
    ActorCollection::instance()->Initialize();
    GameWorld::Initialize({});
}

void BattleFixture::TearDown()
{
    runner.reset();
    ResourceController::ResetRegistrations();
    ActorCollection::instance()->Dispose();
    Actor::Initialize();
    TimeSystem::SetTimeScale(1.0f);
    m_seed.reset();
    StatRows::SetSource(m_previousStats);
}

} // namespace korvane::testing
