/*
 * Routes clipboard and browser calls to the installed backend, or to text kept in one process-wide
 * state when the matching callback is empty. Each callback is checked separately, so a backend may
 * supply only some of them.
 */
#include "engine/platform/device_services.h"

#include "engine/log/log.h"

namespace engine {

namespace {

struct DeviceState {
    DeviceBackend backend;
    std::string clipboard;
    std::string lastOpened;
};

DeviceState& State()
{
    // Built on first use, so no call depends on the initialisation order of other statics.
    static DeviceState state;
    return state;
}

} // namespace

void DeviceServices::SetClipboardText(const std::string& text)
{
    DeviceState& state = State();
    if (state.backend.setClipboardText)
        state.backend.setClipboardText(text);
    else
        state.clipboard = text;
}

std::string DeviceServices::ClipboardText()
{
    DeviceState& state = State();
    return state.backend.clipboardText ? state.backend.clipboardText() : state.clipboard;
}

bool DeviceServices::OpenURL(const std::string& address)
{
    if (address.empty())
        return false;
    DeviceState& state = State();
    if (state.backend.openURL)
        return state.backend.openURL(address);
    Log::Info("open " + address);
    state.lastOpened = address;
    return true;
}

const std::string& DeviceServices::LastOpenedURL() { return State().lastOpened; }

void DeviceServices::SetBackend(DeviceBackend backend)
{
    State().backend = std::move(backend);
    // Only the remembered address is dropped; the kept clipboard text survives a change of
    // backend.
    State().lastOpened.clear();
}

// Also drops the installed callbacks.
void DeviceServices::Reset() { State() = DeviceState{}; }

} // namespace engine
