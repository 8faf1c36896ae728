// The text presenter: what a player would see, as lines. After every frame it compares the UI with
// its last look and reports, with the frame's time:
//   scene NAME                       the active scene changed;
//   NAME shown "text" "text"...      an object under a canvas came into view (a panel, popup,
//                                    toast, button or whole canvas), with the texts drawn in it;
//   NAME hidden "text"...            such an object went out of view (with the last changes of
//                                    its texts); the objects of a scene that is left go with it
//                                    without a line, except those reported shown;
//   PARENT/NAME "text"               a text in view changed (or came into view on its own).
// Only the topmost object of what appeared or went is named. It knows no screen by name: a new
// screen is reported as it is built.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/present/presenter.h"

namespace engine {

class TextPresenter final : public IPresenter {
public:
    using Sink = std::function<void(double seconds, const std::string& line)>;

    explicit TextPresenter(Sink sink) : m_sink(std::move(sink)) {}

    // Looks at the frame; the time is the real time since start-up (the frame's end).
    void Present() override;
    // Looks at the UI now and reports the changes with that time.
    void Observe(double seconds);

private:
    struct Seen {
        Ref<GameObject> object;
        int parent = 0; // instance id of the parent, 0 for a root
        bool visible = false;
        std::string name;
    };
    using Look = std::unordered_map<int, Seen>;

    static void Walk(const Transform* node, int parent, Look& look, std::vector<int>& order);
    static Look TakeLook(std::vector<int>& order);
    static bool IsVisibleIn(const Look& look, int id);
    void ReportHidden(double seconds, const Look& now);
    void ReportShownAndTexts(double seconds, const Look& now, const std::vector<int>& order, bool sceneChanged);
    std::string DrawnTexts(const GameObject* top);
    std::string ChangedTexts(const GameObject* top);
    void Say(double seconds, const std::string& line) { m_sink(seconds, line); }

    Sink m_sink;
    std::string m_scene;
    bool m_looked = false;
    Look m_last;
    std::vector<int> m_lastOrder;                 // the ids of m_last in hierarchy order
    std::unordered_map<int, std::string> m_texts; // text object id -> the text last reported
    std::unordered_set<int> m_announced;          // ids reported shown and not hidden since
};

} // namespace engine
