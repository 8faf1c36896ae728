/*
 * Keeps one process-wide hook pointer and forwards changed records to it.
 */
#include "game/player/records/save_hook.h"

#include "engine/log/log.h"

namespace korvane {

namespace {
// Constant initialisation, so a hook installed during static start-up is not overwritten.
constinit SaveHook s_hook = nullptr;
} // namespace

void SetSaveHook(SaveHook hook) { s_hook = hook; }

void QueueRecordSave(const IJsonSerializable<>& system)
{
    if (s_hook)
        s_hook(system);
    else
        engine::Log::Error("a record changed with no save queue to take it: it is not saved");
}

} // namespace korvane
