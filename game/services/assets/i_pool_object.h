// IPoolObject: the hooks of a pool-aware component, in order of use: OnGetFromPool when it is
// handed out (make the object active, reset what it needs), then on every hand-back ClearWhenHide
// (stop routines, drop references) and OnReleaseFromPool (make the object inactive), and
// OnDestroyFromPool before the pool destroys it.
#pragma once

namespace korvane {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnGetFromPool() = 0;
    virtual void OnReleaseFromPool() = 0;
    virtual void ClearWhenHide() = 0;
    virtual void OnDestroyFromPool() = 0;
};

} // namespace korvane
