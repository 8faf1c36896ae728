#pragma once
// Where a saved system that stands below the network controller (the inventory) queues its record
// after a change, so that it needs no link to the controller: the controller's file installs the
// hook when it is linked (game/online/network_controller.cpp), and the hook queues the record as
// NetworkController::Save does. Without a hook nothing is queued, and that is logged as an error.

#include "game/player/records/i_json_serializable.h"

namespace korvane {

using SaveHook = void (*)(const IJsonSerializable<>& system);

// Replaces the hook (none: nothing is queued).
void SetSaveHook(SaveHook hook);
// Hands system to the hook; with none, logs that the change is not saved.
void QueueRecordSave(const IJsonSerializable<>& system);

} // namespace korvane
