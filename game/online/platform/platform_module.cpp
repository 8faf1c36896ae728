/*
 * On the phones, signs the player in to the platform's game service and hands the result to the
 * answer callback. The service replies through callbacks, so each routine waits on a shared
 * ServiceAnswer until its callback has filled it. On Android up to two attempts run, and a decline
 * kept in the preferences helps decide whether the second takes place. An empty answer callback is
 * allowed: the sign-in still runs, but its result goes unreported.
 */
#include "game/online/platform/platform_module.h"

#include "engine/platform/services/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "game/online/platform/service_answer.h"

namespace korvane {

using engine::platform::ESignInInteractivity;
using engine::platform::ESignInStatus;
using engine::platform::PlatformServices;

namespace {

std::shared_ptr<ServiceAnswer<ESignInStatus>> Authenticate(ESignInInteractivity interactivity)
{
    auto status = ServiceAnswer<ESignInStatus>::Make();
    // The callback owns a share of status, so the service can still write to it after the waiting
    // routine is gone.
    PlatformServices::PlayGames().Authenticate(interactivity, [status](ESignInStatus answer) { status->Set(answer); });
    return status;
}

void StoreDecline()
{
    engine::Prefs::SetInt(AndroidPlatformModule::kSignInStatusKey, 1);
    engine::Prefs::Save();
}

} // namespace

engine::Routine PlatformModule::SignIn(Answer) { co_return; }

engine::Routine AndroidPlatformModule::SignIn(Answer answer)
{
    engine::platform::PlayGamesConfig config;
    config.requestServerAuthCode = true;
    config.forceRefresh = false;
    config.oauthScopes = {"profile"};
    config.debugLog = true;
    PlatformServices::PlayGames().Configure(config);
    PlatformServices::PlayGames().Activate();

    const auto first = Authenticate(ESignInInteractivity::CAN_PROMPT_ONCE);
    co_await engine::WaitUntil(first->Arrived());
    bool declined = false;
    if (!engine::Prefs::HasKey(kSignInStatusKey)) {
        declined = first->value == ESignInStatus::CANCELED;
        if (declined)
            StoreDecline();
    } else {
        declined = engine::Prefs::GetInt(kSignInStatusKey) != 0;
    }
    // A declined sign-in ends here with the first status, unless that is UI_SIGN_IN_REQUIRED.
    // Without a decline the second attempt runs whatever the first gave: SUCCESS and then CANCELED
    // answers false and stores the decline.
    if (declined && first->value != ESignInStatus::UI_SIGN_IN_REQUIRED) {
        if (answer)
            answer(first->value == ESignInStatus::SUCCESS);
        co_return;
    }
    const auto second = Authenticate(ESignInInteractivity::CAN_PROMPT_ALWAYS);
    co_await engine::WaitUntil(second->Arrived());
    if (second->value == ESignInStatus::CANCELED)
        StoreDecline();
    if (answer)
        answer(second->value == ESignInStatus::SUCCESS);
}

engine::Routine iOSPlatformModule::SignIn(Answer answer)
{
    auto signedIn = ServiceAnswer<bool>::Make();
    PlatformServices::GameCenter().Authenticate([signedIn](bool value) { signedIn->Set(value); });
    co_await engine::WaitUntil(signedIn->Arrived());
    if (answer)
        answer(signedIn->value);
}

} // namespace korvane
