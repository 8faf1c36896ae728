#pragma once
// The platform layer of the sign-in: the sign-in to the platform's game service, which gives the
// account module its credential. The base (off the phones) completes without an answer.

#include <functional>

#include "engine/routine/routine.h"

namespace korvane {

class PlatformModule {
public:
    using Answer = std::function<void(bool signedIn)>;

    virtual ~PlatformModule() = default;
    // Ends after the answer (the base: at once, without one).
    virtual engine::Routine SignIn(Answer answer);
};

// The Android games service. The player's decline of its prompt is kept, so a declined prompt is
// asked again only when the silent attempt says a UI sign-in is required.
class AndroidPlatformModule : public PlatformModule {
public:
    static constexpr const char* kSignInStatusKey = "playGameSignInStatus";
    engine::Routine SignIn(Answer answer) override;
};

// The iOS game centre: the local user's sign-in.
class iOSPlatformModule : public PlatformModule {
public:
    engine::Routine SignIn(Answer answer) override;
};

} // namespace korvane
