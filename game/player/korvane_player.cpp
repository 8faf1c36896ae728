#include "game/player/korvane_player.h"

#include <chrono>

#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/device_clock.h"
#include "game/core/time/time_manager.h"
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
    for (const std::string& name : LoadStepNames())
        steps.push_back([self, name]() -> engine::Routine {
            KorvanePlayer* player = self.Get();
            return player ? player->LoadStep(name) : engine::Routine();
        });
    return steps;
}

engine::Routine KorvanePlayer::LoadStep(std::string name)
{
    m_loadedSteps.push_back(name);
    co_await engine::NextFrame();
}

void KorvanePlayer::OnPostLoad() { m_initialized = true; }

} // namespace korvane
