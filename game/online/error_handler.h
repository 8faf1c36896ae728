#pragma once
// Routing of error codes to the player: the request runner and the game clock stop, and the error
// popup shows the code's name (localised); confirming it quits. Code 201 (no user data) is not an
// error and is ignored.

namespace korvane {

class ErrorHandler {
public:
    static void Process(int code);
    // Makes the core services' error route end here.
    static void Install();
};

class NetworkErrorHandler {
public:
    static void Process(int code);
};

} // namespace korvane
