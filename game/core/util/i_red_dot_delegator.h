#pragma once
// A notification badge's reason, asked by the badge while it polls: IsActivateRedDot says the
// badge is due, IsCompleteRedDot that its reason is gone. A parent combines its children.

namespace korvane {

class IRedDotDelegator {
public:
    virtual ~IRedDotDelegator() = default;
    virtual bool IsActivateRedDot() const = 0;
    virtual bool IsCompleteRedDot() const = 0;
};

} // namespace korvane
