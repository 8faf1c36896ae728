#pragma once
// The icons of the special abilities: one template per ability, named by the ability's row, which
// a slot of the board puts over its frame. Each shows its picture of the special-ability atlas,
// named like its template ("UiPrefab/SpecialAbility/icon_sa_node_01.prefab" shows
// "Atlas/special_ability.spriteatlas[icon_sa_node_01]").
#include <span>
#include <string>
#include <string_view>

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane {

namespace special_ability_icon {
// The icon templates the shipped abilities name.
std::span<const std::string_view> Addresses();
// The picture an icon template shows ("" for an address that is not an icon template's).
std::string PictureOf(std::string_view address);
} // namespace special_ability_icon

void RegisterSpecialAbilityIconTemplates(engine::AssetStore& store);

} // namespace korvane
