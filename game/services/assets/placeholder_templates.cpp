/*
 * Gives a store a builder for each fixed address that has none; the builder creates an empty
 * object named after the address's file.
 */
#include "game/services/assets/placeholder_templates.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"

namespace korvane {
namespace {

constexpr std::array<std::string_view, 10> kFixed = {
    "Monster/monstercontroller.prefab",
    "UiPrefab/Common/damagetext.prefab",
    "DropObj/drop_exp.prefab",
    "DropObj/drop_gold.prefab",
    "Effect/eff_shield_0.prefab",
    "Effect/master_default_indicator.prefab",
    "UiPrefab/InGame/hp_gauge_normal.prefab",
    "UiPrefab/InGame/hp_gauge_royal.prefab",
    "UiPrefab/Popup/toast_popup.prefab",
    "Dice/DiceDefault.prefab",
};

std::string NameOf(std::string_view address)
{
    // "Dice/DiceDefault.prefab" becomes "DiceDefault". The folders are cut off first, so a dot in
    // a folder name is not taken for the start of the extension.
    const auto slash = address.rfind('/');
    std::string_view file = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const auto dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

} // namespace

std::span<const std::string_view> FixedTemplateAddresses() { return kFixed; }

int RegisterPlaceholderTemplates(engine::AssetStore& store)
{
    int added = 0;
    for (std::string_view address : kFixed) {
        if (store.IsTemplateRegistered(address))
            continue;
        // The name is worked out now and owned by the lambda, since the builder can run long after
        // this loop has ended.
        store.RegisterTemplate(std::string(address),
                               [name = NameOf(address)] { return engine::GameObject::Create(name); });
        ++added;
    }
    return added;
}

} // namespace korvane
