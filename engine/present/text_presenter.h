// The text presenter: what a player would see, as lines. After every frame it compares the UI with
// its last look and reports, with the frame's time:
//   scene NAME                       the active scene changed;
//   NAME shown "text" "text"...      an object under a canvas came into view (a panel, popup,
//                                    toast, button or whole canvas), with the texts drawn in it
//                                    and, among them, <address> for each captioned icon drawn
//                                    (IconCaption: the icon's sprite);
//   NAME hidden "text"...            such an object went out of view (with the last changes of
//                                    its texts); the objects of a scene that is left go with it
//                                    without a line, except those reported shown;
//   PARENT/NAME "text"               a text in view changed (or came into view on its own).
// Only the topmost object of what appeared or went is named. It knows no screen by name: a new
// screen is reported as it is built.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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
        int id = 0;
        int parent = 0; // instance id of the parent, 0 for a root
        bool visible = false;
        bool covered = false; // under a hidden line of the next look
        std::string name;
    };
    // One look at the UI: the objects in hierarchy order with an index by id. Two of them are
    // kept and refilled in turn, so a steady UI is looked at without allocating (the entries and
    // their names keep their storage).
    class Look {
    public:
        void Clear();
        void Add(GameObject* object, int parent);
        // Sorts the index; Find is valid from here until the next Clear.
        void Seal();
        const Seen* Find(int id) const;
        Seen* Find(int id) { return const_cast<Seen*>(std::as_const(*this).Find(id)); }
        bool IsVisible(int id) const
        {
            const Seen* seen = Find(id);
            return seen && seen->visible;
        }
        std::span<Seen> InOrder() { return {m_seen.data(), m_count}; }
        std::span<const Seen> InOrder() const { return {m_seen.data(), m_count}; }

    private:
        std::vector<Seen> m_seen; // the first m_count are this look's
        std::size_t m_count = 0;
        std::vector<std::pair<int, std::uint32_t>> m_byId;
    };

    static void Walk(const Transform* node, int parent, Look& look);
    static void TakeLook(Look& look);
    void ReportHidden(double seconds);
    void ReportShownAndTexts(double seconds, bool sceneChanged);
    std::string DrawnTexts(const GameObject* top);
    std::string ChangedTexts(const GameObject* top);
    void Say(double seconds, const std::string& line) { m_sink(seconds, line); }

    Sink m_sink;
    std::string m_scene;
    bool m_looked = false;
    Look m_last;
    Look m_now;
    std::unordered_map<int, std::string> m_texts; // text object id -> the text last reported
    std::unordered_set<int> m_announced;          // ids reported shown and not hidden since
    // Reused every frame.
    std::vector<const Transform*> m_shownTops;
    std::string m_parsed;
    std::string m_line;
};

} // namespace engine
