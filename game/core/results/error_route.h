#pragma once
// Where core services send an error code that must reach the player (the clock's -1008 when the
// server time disagrees with the first correction). The online subsystem's error handler installs
// itself here; until one is installed the code is written to the engine log as an error.

#include <functional>

namespace korvane {

class ErrorRoute {
public:
    using Handler = std::function<void(int code)>;

    // Hands the code to the installed handler (or logs it when there is none).
    static void Process(int code);
    // Installs the handler (an empty one restores logging); returns the previous one.
    static Handler SetHandler(Handler handler);
};

} // namespace korvane
