/*
 * Registers an icon template for each address in a fixed list and derives both the node's name and
 * its atlas picture from the address. Registration walks the list, gets the picture from PictureOf
 * and cuts out the name by the same lengths. PictureOf gives an empty string for an address that
 * does not fit, which the loop does not test, so new entries must keep the folder and extension.
 */
#include "game/screens/lobby/meta/special_ability_icon_templates.h"

#include <array>

#include "engine/assets/asset_store.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

constexpr std::string_view kFolder = "UiPrefab/SpecialAbility/";
constexpr std::string_view kExtension = ".prefab";

constexpr std::array<std::string_view, 11> kAddresses = {
    "UiPrefab/SpecialAbility/icon_sa_node_01.prefab", "UiPrefab/SpecialAbility/icon_sa_node_02.prefab",
    "UiPrefab/SpecialAbility/icon_sa_node_03.prefab", "UiPrefab/SpecialAbility/icon_sa_node_04.prefab",
    "UiPrefab/SpecialAbility/icon_sa_node_05.prefab", "UiPrefab/SpecialAbility/icon_sa_node_06.prefab",
    "UiPrefab/SpecialAbility/icon_sa_node_07.prefab", "UiPrefab/SpecialAbility/icon_sa_node_08.prefab",
    "UiPrefab/SpecialAbility/icon_sa_node_09.prefab", "UiPrefab/SpecialAbility/icon_sa_node_10.prefab",
    "UiPrefab/SpecialAbility/icon_sa_node_11.prefab",
};

} // namespace

namespace special_ability_icon {

std::span<const std::string_view> Addresses() { return kAddresses; }

std::string PictureOf(std::string_view address)
{
    // The length test guards the subtraction below, which is unsigned and would wrap on too short
    // an address. The folder has 24 characters and the extension 7, so an address of 31 leaves no
    // name and is refused, while one of 46 gives a name of 15.
    if (!address.starts_with(kFolder) || !address.ends_with(kExtension) ||
        address.size() <= kFolder.size() + kExtension.size())
        return {};
    const std::string_view name = address.substr(kFolder.size(), address.size() - kFolder.size() - kExtension.size());
    if (name.find('/') != std::string_view::npos)
        return {};
    return "Atlas/special_ability.spriteatlas[" + std::string(name) + "]";
}

} // namespace special_ability_icon

void RegisterSpecialAbilityIconTemplates(engine::AssetStore& store)
{
    for (std::string_view address : kAddresses) {
        const std::string picture = special_ability_icon::PictureOf(address);
        // The lambda below copies both strings, because it outlives this pass of the loop.
        const std::string name(address.substr(kFolder.size(), address.size() - kFolder.size() - kExtension.size()));
        // The icon fills the slot's icon holder and lets its touches through to the slot.
        ui::RegisterTemplate(store, std::string(address),
                             [name, picture] { return ui::Image(name, picture).Stretch().Raycast(false); });
    }
}

} // namespace korvane
