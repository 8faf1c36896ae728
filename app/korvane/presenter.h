// What a player would see, as text: after every frame the presenter looks at the screen and
// prints one line, with the game time, for each change (scene, loading screen and bar, terms
// panel, popups with their texts, toasts, the title prompt, the reconnect button).
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/math/vector.h"

namespace korvane {

class ScreenPresenter {
public:
    using Sink = std::function<void(double seconds, const std::string& line)>;

    explicit ScreenPresenter(Sink sink) : m_sink(std::move(sink)) {}

    // Compares the screen with the last look and reports what changed.
    void Observe(double seconds);
    bool TitleShown() const { return m_titleShown; }
    bool TermsShown() const { return m_terms; }
    const std::string& SceneName() const { return m_scene; }

    // The screen point at the centre of the active object called name; false when there is none.
    static bool FindPressPoint(const std::string& name, engine::Vector2& point);

private:
    void Say(double seconds, const std::string& line) { m_sink(seconds, line); }
    void ObserveFlag(double seconds, bool now, bool& before, const std::string& shown, const std::string& hidden);

    Sink m_sink;
    std::string m_scene;
    std::string m_version;
    std::string m_progress;
    bool m_loadingScreen = false;
    bool m_loadingBar = false;
    bool m_terms = false;
    bool m_titleShown = false;
    bool m_reconnect = false;
    std::set<std::string> m_popups;      // "address|message" of the popups shown at the last look
    std::map<int, std::string> m_toasts; // the toasts shown at the last look, by instance id
};

} // namespace korvane
