#include "game/player/korvane_player.h"

#include <chrono>

#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/device_clock.h"
#include "game/core/time/time_manager.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/game_config_controller.h"
#include "game/tables/tables.h"

namespace korvane {

const std::vector<std::string>& KorvanePlayer::LoadStepNames()
{
    static const std::vector<std::string> kNames = {
        "player record",
        "dice",
        "dice info",
        "formation",
        "slot-effect gacha",
        "feature",
        "inventory",
        "shop",
        "grade challenge",
        "chapter",
        "coordinate lock",
        "account-level reward",
        "challenge",
        "boost",
        "dungeon",
        "special ability",
        "ads",
        "mission",
        "tutorial",
    };
    return kNames;
}

void KorvanePlayer::Awake() { DestroyIfDuplicate(); }

void KorvanePlayer::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    GameConfigController::instance()->Save();
    engine::Prefs::Save();
}

void KorvanePlayer::OnPreLoad()
{
    const Pellam::Table::LoadStatus status = Vessa::Tables::LoadFromResources();
    if (!status.ok) {
        DataLoader::instance()->ReportFailure("the data tables do not load: " + status.error);
        return;
    }
    // No server time is known before the login: the clock starts from the device's UTC time.
    const auto sinceEpoch = engine::DeviceClock::UtcNow().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    TimeManager::Initialize(engine::DateTime(engine::DateTime::UnixEpochTicks + ticks, engine::EDateTimeKind::UTC));
    m_maxAccountLevel = static_cast<int>(Vessa::Tables::AccountLevel().Count());
}

void KorvanePlayer::Dispose() { TimeManager::Dispose(); }

std::vector<LoadSequenceDelegate> KorvanePlayer::GetLoadSequences()
{
    std::vector<LoadSequenceDelegate> steps;
    engine::Ref<KorvanePlayer> self(this);
    for (std::size_t i = 0; i < LoadStepNames().size(); ++i) {
        const std::string name = LoadStepNames()[i];
        const std::string table = LoadStepTables()[i];
        steps.push_back([self, name, table]() -> engine::Routine {
            KorvanePlayer* player = self.Get();
            return player ? player->LoadStep(name, table) : engine::Routine();
        });
    }
    return steps;
}

const std::vector<std::string>& KorvanePlayer::LoadStepTables()
{
    static const std::vector<std::string> kTables = {
        "KorvanePlayer", "Dice",           "DiceInfo", "Formation", "SlotEffectGacha",    "Feature",   "Inventory",
        "Shop",          "GradeChallenge", "Chapter",  "CoordLock", "AccountLevelReward", "Challenge", "Boost",
        "Dungeon",       "SpecialAbility", "Ads",      "Mission",   "Tutorial",
    };
    return kTables;
}

engine::Routine KorvanePlayer::LoadStep(std::string name, std::string table)
{
    m_loadedSteps.push_back(name);
    if (NetworkManager::Settings().isLocalData) {
        co_await engine::NextFrame();
        co_return;
    }
    // The server's copy of the table; a load that fails stops the start-up before anything is saved.
    engine::Ref<KorvanePlayer> self(this);
    NetworkController::LoadRecord keep = [self, table](const std::string& text) {
        if (KorvanePlayer* player = self.Get())
            player->m_loadedRecords[table] = text;
        return true;
    };
    std::function<void()> fail = [table] {
        DataLoader::instance()->ReportFailure("the record of " + table + " did not load");
    };
    // The routine is made before it is awaited: GCC 12 destroys the converted temporaries of a
    // co_await operand twice.
    engine::Routine load = NetworkController::RequestLoad(table, std::move(keep), std::move(fail));
    co_await std::move(load);
}

void KorvanePlayer::OnPostLoad() { m_initialized = true; }

} // namespace korvane
