#pragma once
// IRedDotDelegator: what a notification badge asks of the system or item it stands for. The
// player's systems and their items answer it; badges (game/ui) poll it every 0.05 s of game time
// while they are shown, so both answers must be cheap. A parent delegator combines its children.

namespace korvane {

class IRedDotDelegator {
public:
    virtual ~IRedDotDelegator() = default;
    // A badge is due (something waits for the player).
    virtual bool IsActivateRedDot() = 0;
    // The due badge has been dealt with.
    virtual bool IsCompleteRedDot() = 0;
};

} // namespace korvane
