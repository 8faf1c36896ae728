/*
 * Maps game event values to their names through one table indexed by the enum's number. ToString
 * reads a single name from it, and EngineEnumInfo builds the engine's description of the enum from
 * the same table, so the two cannot disagree.
 */
#include "game/core/events/e_game_event.h"

#include <vector>

namespace korvane {
namespace {

// The position is the value: "NONE" stands at 0 and "GAME_READY" at 1, so a new event needs its
// name at the same place as in the enum. The array's size catches a name too many at compile time,
// but a name too few only leaves an empty one at the end.
constexpr std::array<std::string_view, kGameEventCount> kNames = {
    "NONE",
    "GAME_READY",
    "GAME_START",
    "GAME_RESTART",
    "GAME_PAUSED",
    "GAME_FINISH",
    "SCENE_ENTRY",
    "SCENE_CHANGED",
    "SCENE_LOADED",
    "SCENE_REMOVED",
    "SCENE_ADDED",
    "PLAYER_DEATH",
    "PLAYER_RESPAWN",
    "PLAYER_GET_SKILL",
    "PLAYER_LEVEL_UP",
    "PLAYER_BUY_ITEM",
    "SKILL_END_CHANNELING",
    "SKILL_MODIFIER_START",
    "SKILL_START",
    "SKILL_ATTACK",
    "SKILL_ATTACK_ALLIED",
    "SKILL_ATTACK_FAILED",
    "SKILL_CHANNEL_FINISH",
    "SKILL_CHANNEL_INTERRUPTED",
    "SKILL_CHANNEL_SUCCESS",
    "SKILL_CREATED",
    "SKILL_EQUIPPED",
    "SKILL_HEAL_RECEIVED",
    "SKILL_MANA_GAINED",
    "SKILL_ORDER",
    "SKILL_OWNER_DIED",
    "SKILL_OWNER_SPAWNED",
    "SKILL_PROJECTILE_SPAWNED",
    "SKILL_PROJECTILE_HIT_UNIT",
    "MODIFIER_ABILITY_END_CHANNEL",
    "MODIFIER_ABILITY_EXECUTED",
    "MODIFIER_ABILITY_START",
    "MODIFIER_ATTACK",
    "MODIFIER_ATTACK_ALLIED",
    "MODIFIER_ATTACKED",
    "MODIFIER_ATTACK_FAIL",
    "MODIFIER_ATTACK_LANDED",
    "MODIFIER_ATTACK_START",
    "MODIFIER_BREAK_INVISIBILITY",
    "MODIFIER_DEATH",
    "MODIFIER_HEAL_RECEIVED",
    "MODIFIER_HEALTH_GAINED",
    "MODIFIER_HERO_KILLED",
    "MODIFIER_MANA_GAINED",
    "MODIFIER_ORB_EFFECT",
    "MODIFIER_ORDER",
    "MODIFIER_PROCESS_UPGRADE",
    "MODIFIER_PROJECTILE_DODGE",
    "MODIFIER_REFRESH",
    "MODIFIER_RESPAWN",
    "MODIFIER_SPENT_MANA",
    "MODIFIER_STATE_CHANGED",
    "MODIFIER_TAKE_DAMAGE",
    "MODIFIER_TELEPORTED",
    "MODIFIER_TELEPORTING",
    "MODIFIER_UNIT_MOVED",
    "ACTOR_SPAWNED",
    "ACTOR_DEATH",
    "ACTOR_DISPOSED",
    "ACTOR_DESTROYED",
    "ACTOR_SHOW",
    "ACTOR_HIDE",
    "NET_INITIALIZED",
    "NET_CONNECTED",
    "NET_DISCONNECTED",
    "NET_HOLING_DISCONNECT",
    "NET_SEND_PACKET",
    "NET_RECEIVE_PACKET",
    "SPAWN_SEQ_PERFORM",
    "SPAWN_SEQ_COMPLETE",
    "ENEMY_WARNING",
    "ACTOR_TAKEDAMAGE",
    "ACTOR_TAKEHEAL",
    "ACTOR_TAKECONTROLCOOLTIME",
    "SKILL_CASTING_START",
    "SKILL_CASTING_PENDING",
    "SKILL_CASTING_FINISH",
};

} // namespace

std::string_view ToString(EGameEvent type)
{
    const auto index = static_cast<std::int32_t>(type);
    // The index is signed, so a negative value cast to the enum is caught here too. Outside the
    // table the result is an empty view, which callers can still turn into a string.
    if (index < 0 || index >= kGameEventCount)
        return {};
    return kNames[static_cast<std::size_t>(index)];
}

// The parameter's value is not used; its type alone selects this overload.
const engine::EnumInfo& EngineEnumInfo(EGameEvent)
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const engine::EnumInfo info = [] {
        std::vector<engine::EnumEntry> entries;
        entries.reserve(kNames.size());
        for (std::size_t i = 0; i < kNames.size(); ++i)
            entries.push_back({static_cast<std::int64_t>(i), kNames[i]});
        return engine::EnumInfo("EGameEvent", std::move(entries));
    }();
    return info;
}

} // namespace korvane
