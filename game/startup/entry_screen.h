#pragma once
// The entry scene's screens, in the screen kit: the title (goEntry: the version, touch to start,
// the reconnect button, the loading bar and the terms panel) and the loading canvas the scene
// controller shows between scenes. The entry controller binds its fields under the title.

#include "game/startup/entry_controller.h"
#include "game/ui/build/ui_node.h"

namespace korvane {

ui::Node EntryScreen();
// The fields of the entry controller found under the built title (its animator is the canvas's).
const ui::References<EntryController::Fields>& EntryScreenReferences();
// Covers the screen while a scene loads; built hidden.
ui::Node LoadingCanvasScreen();

} // namespace korvane
