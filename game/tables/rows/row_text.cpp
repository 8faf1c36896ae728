/*
 * Forwards both calls to korvane::StatRows and stores nothing, so there is no second localizer to
 * keep in step.
 */
#include "game/tables/rows/row_text.h"

#include <utility>

#include "game/skills/stats/i_stat_row.h"

namespace Vessa {

void RowText::SetLocalizer(Localizer localizer) { korvane::StatRows::SetLocalizer(std::move(localizer)); }

std::string RowText::Localize(std::string_view key) { return korvane::StatRows::Localize(key); }

} // namespace Vessa
