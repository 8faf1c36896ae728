#pragma once
// The notice of a start-up load that stopped; confirming it quits the game.

#include <optional>
#include <string_view>

#include "game/player/records/e_table_name.h"

namespace korvane {

inline constexpr std::string_view kLoadFailedKey = "notice_restart";
// Names the table whose stored record does not read ({0}).
inline constexpr std::string_view kSaveUnreadableKey = "notice_save_unreadable";

// The unreadable record's notice when there is one, else the general one.
void ShowLoadFailureNotice(std::optional<ETableName> unreadable);

} // namespace korvane
