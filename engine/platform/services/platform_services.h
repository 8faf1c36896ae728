// The device services the game uses, one of each, reached from anywhere on the main thread. Off the
// phones (and in tests) they are the scripted stand-ins; Script() gives their scripts, which a
// test sets directly or LoadScript reads from a services file:
//
//   {"account": {"anonymousSignIn": "CANCEL"},
//    "games": {"statuses": ["CANCELED"]},
//    "ads": {"events": ["PAID", "REWARD", "CLOSED"], "showSeconds": 1.0},
//    "store": {"purchase": "SUCCESS", "unavailable": ["com.example.item"],
//              "unfinished": [{"productId": "com.example.pack", "transactionId": "GPA.1"}]}}
//
// (every member of each script is in its header: scripted_account.h, scripted_ads.h,
// scripted_store.h; a member left out keeps its default)
#pragma once

#include <string>

#include "engine/codec/json_fields.h"
#include "engine/platform/services/scripted_account.h"
#include "engine/platform/services/scripted_ads.h"
#include "engine/platform/services/scripted_store.h"

namespace engine::platform {

struct ServicesScript {
    AccountScript account;
    GamesServiceScript games;
    AdsScript ads;
    StoreScript store;
    ENGINE_JSON_FIELDS(account, games, ads, store)
};

class PlatformServices {
public:
    static IAccountService& Account();
    static IPlayGamesService& PlayGames();
    static IGameCenter& GameCenter();
    static IRewardedAdsService& Ads();
    static IConsentService& Consent();
    static IStoreService& Store();

    // The stand-ins, to script them and to read what they were asked.
    static ScriptedAccountService& ScriptedAccount();
    static ScriptedPlayGames& ScriptedGames();
    static ScriptedGameCenter& ScriptedCenter();
    static ScriptedAdsService& ScriptedAds();
    static ScriptedStore& ScriptedStoreService();
    static GamesServiceScript& GamesScript();

    static void SetScript(const ServicesScript& script);
    // Reads a services file; false with *error naming the place when it does not read.
    static bool LoadScript(const std::string& path, std::string* error);

    // Fresh stand-ins with the default scripts; answers not yet handed over are dropped.
    static void Reset();
};

} // namespace engine::platform
