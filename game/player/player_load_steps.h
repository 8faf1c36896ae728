#pragma once
// The player's saved systems in the order they load at start-up, and what each step makes.
// How a system joins is written at the table in player_load_steps.cpp.

#include <span>

#include "game/player/records/i_json_serializable.h"

namespace korvane {

class KorvanePlayer;

struct PlayerLoadStep {
    ETableName table;
    // Makes the step's system (or fetches it), keeps it in its player member and returns it; its
    // stored record is loaded into it next.
    IJsonSerializable<>& (*make)(KorvanePlayer& player);
};

// The 19 load steps in start-up order; later systems read earlier ones while they are built.
std::span<const PlayerLoadStep> PlayerLoadSteps();
const PlayerLoadStep* FindLoadStep(ETableName table);
// The order of the load in one call (KorvanePlayer::LocalLoad): the tutorial comes before the
// missions there.
std::span<const ETableName> LocalLoadOrder();
// The 18 systems whose records the player saves, in their saving order (the coordinate locks are
// only read).
std::span<const ETableName> SerializableSystemOrder();

} // namespace korvane
