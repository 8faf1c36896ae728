// The monster templates: the controller template "Monster/monstercontroller.prefab" (an ActorRoot
// child that holds the possessed body, and a path component) and one body template per monster
// kind of the Monster table. A body has a trigger collider, a kinematic 2D body, its animator on
// the state table "Animator/monster.controller", a body root with its sprite, and the depth sort.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace korvane {

inline constexpr std::string_view kMonsterStateTableAddress = "Animator/monster.controller";
// The states every monster body needs: without "death" a monster never finishes dying.
inline constexpr std::string_view kMonsterRequiredStates[] = {"idle", "damage", "death"};

// The body template addresses registered by RegisterMonsterTemplates.
std::span<const std::string_view> MonsterBodyAddresses();
// Registers (or replaces) the controller template and every body template.
void RegisterMonsterTemplates(engine::AssetStore& store);

} // namespace korvane
