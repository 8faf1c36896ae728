#include "game/player/records/save_hook.h"

namespace korvane {

namespace {
constinit SaveHook s_hook = nullptr;
} // namespace

void SetSaveHook(SaveHook hook) { s_hook = hook; }

void QueueRecordSave(const IJsonSerializable<>& system)
{
    if (s_hook)
        s_hook(system);
}

} // namespace korvane
