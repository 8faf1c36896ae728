#pragma once
// The lobby's templates: the lobby canvas with its five tab pages, each tab page on its own (for the
// gallery), the chapter popup with its stage rows and cells, and the option popup.

#include <string_view>

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane {

namespace lobby_address {
inline constexpr std::string_view kTabHome = "UiPrefab/Lobby/tab_home.prefab";
inline constexpr std::string_view kTabDice = "UiPrefab/Lobby/tab_dice.prefab";
inline constexpr std::string_view kTabShop = "UiPrefab/Lobby/tab_shop.prefab";
inline constexpr std::string_view kTabChallenge = "UiPrefab/Lobby/tab_challenge.prefab";
inline constexpr std::string_view kTabSpecialAbility = "UiPrefab/Lobby/tab_special_ability.prefab";
} // namespace lobby_address

void RegisterLobbyTemplates(engine::AssetStore& store);

} // namespace korvane
