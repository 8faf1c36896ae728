#pragma once
// Where a popup is attached (its view type) and which of the six popup layers it shows on.

#include "engine/codec/enum_names.h"

namespace korvane {

// Attached under: ORIGIN stays where its template puts it, SYSTEM / FULL / MIDDLE go under the
// main canvas's roots of those names, OVERLAY under the overlay canvas. While shown, every type
// but FULL turns the global drag detector off, SYSTEM and OVERLAY also the pointer selection.
ENGINE_ENUM(EPopupViewType, ORIGIN = 0, SYSTEM = 1, FULL = 2, MIDDLE = 3, OVERLAY = 4);

// Each layer shows at most one popup and stacks the modal ones it covers.
ENGINE_ENUM(EPopupLayer, DEFAULT = 0, MIDDLE = 1, FLOATING = 2, INFO = 3, TOAST = 4, SYSTEM = 5);

} // namespace korvane
