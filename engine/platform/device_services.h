// DeviceServices: the system clipboard and the system browser. Without a backend of the device
// (headless runs, tests) the clipboard is a text the process keeps and an opened address is
// written to the log and kept as LastOpenedURL, so nothing leaves the process. A presenter with a
// window installs the system's own with SetBackend.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct DeviceBackend {
    std::function<void(const std::string& text)> setClipboardText;
    std::function<std::string()> clipboardText;
    // true when the system took the address.
    std::function<bool(const std::string& address)> openURL;
};

class DeviceServices {
public:
    static void SetClipboardText(const std::string& text);
    static std::string ClipboardText();
    // Hands the address to the system browser; false for an empty address or one the system
    // refused.
    static bool OpenURL(const std::string& address);
    // The address the stand-in opened last (empty once a backend is installed or after Reset).
    static const std::string& LastOpenedURL();

    // Parts left empty keep the stand-in.
    static void SetBackend(DeviceBackend backend);
    // Back to the stand-in with an empty clipboard.
    static void Reset();
};

} // namespace engine
