// The player's mission step: the missions count the player's level, grade and dice through these
// sources, and unlock the player's features.
#include "game/player/dice/ability_system.h"
#include "game/player/dice/cube_system.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/korvane_player.h"
#include "game/progression/shop/shop_product.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_product.h"

namespace korvane {

MissionSystem& KorvanePlayer::NewMissions()
{
    MissionSources sources;
    sources.level = &m_level;
    sources.grade = &m_grade;
    sources.diceAdded = [this](std::function<void(EDiceType)> handler) {
        return onDiceAdded.Add([handler = std::move(handler)](DiceClass& dice) {
            if (const Vessa::RowDice* row = dice.Row())
                handler(row->DiceType);
        });
    };
    sources.diceRankUp = [](std::function<void()> handler) {
        return DiceInfo::onDiceRankUp().Add([handler = std::move(handler)](DiceInfo&) { handler(); });
    };
    sources.diceLevelUp = [](std::function<void()> handler) {
        return DiceClass::onLevelUp().Add([handler = std::move(handler)](DiceClass&) { handler(); });
    };
    sources.cubeRolled = [](std::function<void()> handler) {
        return CubeSystem::onCubeRolled().Add([handler = std::move(handler)](CubeSide&) { handler(); });
    };
    sources.abilityChanged = [](std::function<void()> handler) {
        return AbilitySystem::onAbilityChanged().Add(std::move(handler));
    };
    m_missions = std::make_unique<MissionSystem>(std::move(sources), m_features.get());
    // The shop's completed purchases are counted by the missions of gacha draws and watched ads.
    m_purchasesToMissions = ShopSystem::onPurchaseSuccess().Connect([](const PurchaseInfo& info) {
        if (info.Product)
            MissionPurchaseFeed::Report({info.Product->Row.Attribute, info.UseAds});
    });
    return *m_missions;
}

} // namespace korvane
