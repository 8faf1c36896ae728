// A behaviour that writes each callback it gets into one shared list ("name.Callback"), with
// optional hooks, so tests can compare the order of callbacks across objects and frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace korvane::test {

inline std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

// Returns the events so far and clears the list.
inline std::vector<std::string> TakeEvents()
{
    std::vector<std::string> taken;
    taken.swap(Events());
    return taken;
}

class Recorder : public engine::Behaviour {
public:
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;
    bool recordFrames = true; // Update, LateUpdate and FixedUpdate too

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { RecordFrame("FixedUpdate", onFixedUpdate); }
    void Update() override { RecordFrame("Update", onUpdate); }
    void LateUpdate() override { RecordFrame("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Events().push_back(Name() + ".Pause" + (paused ? "1" : "0")); }
    void OnApplicationFocus(bool focused) override { Events().push_back(Name() + ".Focus" + (focused ? "1" : "0")); }
    void OnApplicationQuit() override { Events().push_back(Name() + ".Quit"); }

private:
    void Record(const char* what, const std::function<void()>& hook)
    {
        Events().push_back(Name() + "." + what);
        if (hook)
            hook();
    }
    void RecordFrame(const char* what, const std::function<void()>& hook)
    {
        if (recordFrames)
            Events().push_back(Name() + "." + what);
        if (hook)
            hook();
    }
};

} // namespace korvane::test
