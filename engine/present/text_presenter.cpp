#include "engine/present/text_presenter.h"

#include <unordered_set>

#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {

void TextPresenter::Present() { Observe(Time::RealtimeSinceStartup()); }

void TextPresenter::Walk(const Transform* node, int parent, Look& look, std::vector<int>& order)
{
    GameObject* object = node->GetGameObject();
    if (object->IsDestroyed())
        return;
    const int id = object->GetInstanceID();
    look[id] = Seen{object, parent, object->ActiveInHierarchy(), object->Name()};
    order.push_back(id);
    for (const Transform* child : node->Children())
        Walk(child, id, look, order);
}

// Every canvas tree that could be in view: root canvases at the top of the hierarchy or under an
// active object (templates and pooled objects wait under inactive holders).
TextPresenter::Look TextPresenter::TakeLook(std::vector<int>& order)
{
    Look look;
    for (const Canvas* canvas : Canvas::FindAll(true)) {
        if (canvas->IsDestroyed() || !canvas->IsRootCanvas())
            continue;
        const Transform* parent = canvas->GetTransform()->Parent();
        if (parent && !parent->GetGameObject()->ActiveInHierarchy())
            continue;
        Walk(canvas->GetTransform(), 0, look, order);
    }
    return look;
}

bool TextPresenter::IsVisibleIn(const Look& look, int id)
{
    const auto it = look.find(id);
    return it != look.end() && it->second.visible;
}

void TextPresenter::Observe(double seconds)
{
    const std::string& scene = SceneManager::GetActiveScene().Name();
    // The first look, like a scene change, takes what it finds as the scene it came with.
    const bool sceneChanged = scene != m_scene || !m_looked;
    m_looked = true;
    if (scene != m_scene) {
        m_scene = scene;
        Say(seconds, "scene " + scene);
    }
    std::vector<int> order;
    const Look now = TakeLook(order);
    ReportHidden(seconds, now);
    ReportShownAndTexts(seconds, now, order, sceneChanged);
    for (auto it = m_texts.begin(); it != m_texts.end();)
        it = now.count(it->first) ? std::next(it) : m_texts.erase(it);
    m_last = now;
    m_lastOrder = std::move(order);
}

// The topmost objects that went out of view: what was reported shown, and what went while the
// object holding it stayed in view (its texts' last changes with it). The objects of a scene that
// is left go without a line, unless they were reported shown.
void TextPresenter::ReportHidden(double seconds, const Look& now)
{
    std::unordered_set<int> covered; // ids under a hidden line of this look
    for (const int id : m_lastOrder) {
        const Seen& before = m_last.at(id);
        if (covered.count(before.parent)) {
            covered.insert(id);
            continue;
        }
        if (!before.visible || IsVisibleIn(now, id))
            continue;
        const auto current = now.find(id);
        const int parent = current != now.end() ? current->second.parent : before.parent;
        const bool heldInView = current != now.end() ? (parent == 0 || IsVisibleIn(now, parent))
                                                     : (parent != 0 && IsVisibleIn(now, parent));
        if (!heldInView && !m_announced.count(id))
            continue;
        covered.insert(id);
        const GameObject* object = current != now.end() ? current->second.object.Get() : nullptr;
        Say(seconds, before.name + " hidden" + (object ? ChangedTexts(object) : std::string()));
    }
    for (const int id : covered)
        m_announced.erase(id);
}

std::string TextPresenter::ChangedTexts(const GameObject* top)
{
    std::string texts;
    for (const Text* text : top->GetComponentsInChildren<Text>(true)) {
        const auto last = m_texts.find(text->GetGameObject()->GetInstanceID());
        if (last == m_texts.end())
            continue; // never in view
        const std::string shown = text->ParsedText();
        if (shown != last->second && !shown.empty())
            texts += " \"" + shown + "\"";
        last->second = shown;
    }
    return texts;
}

std::string TextPresenter::DrawnTexts(const GameObject* top)
{
    std::string texts;
    for (const Text* text : top->GetComponentsInChildren<Text>()) {
        const std::string shown = text->ParsedText();
        m_texts[text->GetGameObject()->GetInstanceID()] = shown;
        if (text->IsActiveAndEnabled() && !shown.empty())
            texts += " \"" + shown + "\"";
    }
    return texts;
}

// The topmost objects that came into view under something already in view, then the texts in
// view that changed outside them. A root canvas that was there before counts itself; one made
// since (a screen controller's canvases) counts as there before, empty, so what it shows is
// named; the canvases of a scene just loaded come with it and name nothing.
void TextPresenter::ReportShownAndTexts(double seconds, const Look& now, const std::vector<int>& order,
                                        bool sceneChanged)
{
    auto wasInView = [&](int id) {
        if (IsVisibleIn(m_last, id))
            return true;
        const auto it = now.find(id);
        return !sceneChanged && it != now.end() && it->second.parent == 0 && !m_last.count(id);
    };
    std::vector<const Transform*> shownTops;
    for (const int id : order) {
        const Seen& seen = now.at(id);
        if (!seen.visible || IsVisibleIn(m_last, id))
            continue;
        const bool known = m_last.count(id) != 0;
        const bool top = seen.parent == 0 ? known : (IsVisibleIn(now, seen.parent) && wasInView(seen.parent));
        if (!top)
            continue;
        GameObject* object = seen.object.Get();
        shownTops.push_back(object->GetTransform());
        m_announced.insert(id);
        Say(seconds, seen.name + " shown" + DrawnTexts(object));
    }
    for (const int id : order) {
        const Seen& seen = now.at(id);
        const GameObject* object = seen.object.Get();
        if (!seen.visible || !object)
            continue;
        const Text* text = object->GetComponent<Text>();
        if (!text || !text->IsActiveAndEnabled())
            continue;
        bool inShown = false;
        for (const Transform* top : shownTops)
            inShown = inShown || object->GetTransform()->IsChildOf(top);
        if (inShown)
            continue;
        const std::string shown = text->ParsedText();
        std::string& last = m_texts[id];
        if (shown == last)
            continue;
        last = shown;
        const auto parent = now.find(seen.parent);
        Say(seconds,
            (parent != now.end() ? parent->second.name + "/" : std::string()) + seen.name + " \"" + shown + "\"");
    }
}

} // namespace engine
