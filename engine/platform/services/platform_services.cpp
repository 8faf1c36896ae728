#include "engine/platform/services/platform_services.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/codec/json_record.h"
#include "engine/platform/services/service_queue.h"

namespace engine::platform {

namespace {

struct StandIns {
    GamesServiceScript games;
    ScriptedAccountService account;
    ScriptedPlayGames playGames;
    ScriptedGameCenter gameCenter;
    ScriptedAdsService ads;
    ScriptedStore store;

    StandIns()
    {
        // Both pointers lead to games in this same object, so a StandIns has to stay where it was
        // built; a copy would still point into the original.
        playGames.script = &games;
        gameCenter.script = &games;
    }
};

std::unique_ptr<StandIns>& Holder()
{
    static std::unique_ptr<StandIns> holder = std::make_unique<StandIns>();
    return holder;
}

StandIns& Current() { return *Holder(); }

} // namespace

IAccountService& PlatformServices::Account() { return Current().account; }
IPlayGamesService& PlatformServices::PlayGames() { return Current().playGames; }
IGameCenter& PlatformServices::GameCenter() { return Current().gameCenter; }
IRewardedAdsService& PlatformServices::Ads() { return Current().ads; }
IConsentService& PlatformServices::Consent() { return Current().ads; }
IStoreService& PlatformServices::Store() { return Current().store; }

ScriptedAccountService& PlatformServices::ScriptedAccount() { return Current().account; }
ScriptedPlayGames& PlatformServices::ScriptedGames() { return Current().playGames; }
ScriptedGameCenter& PlatformServices::ScriptedCenter() { return Current().gameCenter; }
ScriptedAdsService& PlatformServices::ScriptedAds() { return Current().ads; }
ScriptedStore& PlatformServices::ScriptedStoreService() { return Current().store; }
GamesServiceScript& PlatformServices::GamesScript() { return Current().games; }

void PlatformServices::SetScript(const ServicesScript& script)
{
    StandIns& current = Current();
    current.account.script = script.account;
    // Assigned in place, so the pointers in playGames and gameCenter stay valid. Their call counts
    // go on, so the next sign-in takes the answer at the running count, not the first.
    current.games = script.games;
    current.ads.script = script.ads;
    current.store.script = script.store;
}

bool PlatformServices::LoadScript(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string reason;
    std::optional<ServicesScript> script = codec::ReadJson<ServicesScript>(text.str(), &reason);
    if (!script) {
        if (error)
            *error = path + ": " + reason;
        return false;
    }
    // Reached only after a full parse, so a failed load leaves the earlier scripts in force.
    SetScript(*script);
    return true;
}

void PlatformServices::Reset()
{
    ServiceQueue::Clear();
    Holder() = std::make_unique<StandIns>();
}

} // namespace engine::platform
