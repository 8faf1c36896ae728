// Strict reader of ISO-8601 date-times as servers send them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/text/date_time.h"

namespace engine {

// Accepts exactly "YYYY-MM-DDThh:mm[:ss[.f…]][zone]" where the fraction has 1 to 9 digits
// ('.' or ','; digits past the seventh, below one tick, are dropped) and the zone is "Z",
// "+hh:mm" or "-hh:mm" (up to ±14:00). Without a zone the time is taken as UTC. The result is
// the UTC instant (kind UTC). Anything else — other separators, missing fields, out-of-range
// fields, Feb 30, surrounding spaces, a result outside 0001..9999 — gives nullopt.
std::optional<DateTime> ParseIso8601(std::string_view text);

} // namespace engine
