#pragma once
// The sixteen kinds of mission, one per counted condition (several spend conditions share one).

#include <memory>

#include "game/progression/missions/korvane_mission.h"

namespace korvane {

// A new, uninitialised mission of the condition's kind; none for a condition no mission counts
// (events, raids, collection and unlock counts, NEVER and anything unknown).
std::unique_ptr<KorvaneMission> MakeMissionOfKind(ERequireCondition condition);

} // namespace korvane
