#include "engine/present/text_presenter.h"

#include <algorithm>
#include <unordered_set>

#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon_caption.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

void TextPresenter::Present() { Observe(Time::RealtimeSinceStartup()); }

void TextPresenter::Look::Clear()
{
    m_count = 0;
    m_byId.clear();
}

void TextPresenter::Look::Add(GameObject* object, int parent)
{
    if (m_count == m_seen.size())
        m_seen.emplace_back();
    Seen& seen = m_seen[m_count];
    seen.object = object;
    seen.id = object->GetInstanceID();
    seen.parent = parent;
    seen.visible = object->ActiveInHierarchy();
    seen.covered = false;
    seen.name = object->Name();
    m_byId.emplace_back(seen.id, static_cast<std::uint32_t>(m_count));
    ++m_count;
}

void TextPresenter::Look::Seal() { std::sort(m_byId.begin(), m_byId.end()); }

const TextPresenter::Seen* TextPresenter::Look::Find(int id) const
{
    const auto it =
        std::lower_bound(m_byId.begin(), m_byId.end(), id,
                         [](const std::pair<int, std::uint32_t>& entry, int key) { return entry.first < key; });
    return it != m_byId.end() && it->first == id ? &m_seen[it->second] : nullptr;
}

void TextPresenter::Walk(const Transform* node, int parent, Look& look)
{
    GameObject* object = node->GetGameObject();
    if (object->IsDestroyed())
        return;
    look.Add(object, parent);
    const int id = object->GetInstanceID();
    for (const Transform* child : node->Children())
        Walk(child, id, look);
}

// Every canvas tree that could be in view: root canvases at the top of the hierarchy or under an
// active object (templates and pooled objects wait under inactive holders).
void TextPresenter::TakeLook(Look& look)
{
    look.Clear();
    // Kept between looks: the walk only reads, so nothing asks again while the list is walked.
    static std::vector<Canvas*> canvases;
    Canvas::FindAllInto(canvases, true);
    for (const Canvas* canvas : canvases) {
        if (canvas->IsDestroyed() || !canvas->IsRootCanvas())
            continue;
        const Transform* parent = canvas->GetTransform()->Parent();
        if (parent && !parent->GetGameObject()->ActiveInHierarchy())
            continue;
        Walk(canvas->GetTransform(), 0, look);
    }
    look.Seal();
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
    TakeLook(m_now);
    ReportHidden(seconds);
    ReportShownAndTexts(seconds, sceneChanged);
    for (auto it = m_texts.begin(); it != m_texts.end();)
        it = m_now.Find(it->first) ? std::next(it) : m_texts.erase(it);
    std::swap(m_last, m_now);
}

// The topmost objects that went out of view: what was reported shown, and what went while the
// object holding it stayed in view (its texts' last changes with it). The objects of a scene that
// is left go without a line, unless they were reported shown.
void TextPresenter::ReportHidden(double seconds)
{
    // A parent comes before its children in the look, so its mark is set when they are reached.
    for (Seen& before : m_last.InOrder()) {
        const Seen* parentBefore = before.parent != 0 ? m_last.Find(before.parent) : nullptr;
        if (parentBefore && parentBefore->covered) {
            before.covered = true;
            continue;
        }
        if (!before.visible || m_now.IsVisible(before.id))
            continue;
        const Seen* current = m_now.Find(before.id);
        const int parent = current ? current->parent : before.parent;
        const bool heldInView =
            current ? (parent == 0 || m_now.IsVisible(parent)) : (parent != 0 && m_now.IsVisible(parent));
        if (!heldInView && !m_announced.count(before.id))
            continue;
        before.covered = true;
        const GameObject* object = current ? current->object.Get() : nullptr;
        Say(seconds, before.name + " hidden" + (object ? ChangedTexts(object) : std::string()));
    }
    for (const Seen& before : m_last.InOrder())
        if (before.covered)
            m_announced.erase(before.id);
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
    auto drawText = [&](const Text* text) {
        const std::string shown = text->ParsedText();
        m_texts[text->GetGameObject()->GetInstanceID()] = shown;
        if (text->IsActiveAndEnabled() && !shown.empty())
            texts += " \"" + shown + "\"";
    };
    if (!top->GetComponentInChildren<IconCaption>()) {
        for (const Text* text : top->GetComponentsInChildren<Text>())
            drawText(text);
        return texts;
    }
    // Captioned icons take their places among the texts, in hierarchy order.
    for (const Component* component : top->GetComponentsInChildren<Component>()) {
        if (const auto* text = dynamic_cast<const Text*>(component)) {
            drawText(text);
        } else if (dynamic_cast<const IconCaption*>(component)) {
            const Image* icon = component->GetComponent<Image>();
            if (icon && icon->IsActiveAndEnabled() && icon->HasSprite())
                texts += " <" + icon->Sprite() + ">";
        }
    }
    return texts;
}

// The topmost objects that came into view under something already in view, then the texts in
// view that changed outside them. A root canvas that was there before counts itself; one made
// since (a screen controller's canvases) counts as there before, empty, so what it shows is
// named; the canvases of a scene just loaded come with it and name nothing.
void TextPresenter::ReportShownAndTexts(double seconds, bool sceneChanged)
{
    auto wasInView = [&](int id) {
        if (m_last.IsVisible(id))
            return true;
        const Seen* seen = m_now.Find(id);
        return !sceneChanged && seen && seen->parent == 0 && !m_last.Find(id);
    };
    m_shownTops.clear();
    for (const Seen& seen : m_now.InOrder()) {
        if (!seen.visible || m_last.IsVisible(seen.id))
            continue;
        const bool known = m_last.Find(seen.id) != nullptr;
        const bool top = seen.parent == 0 ? known : (m_now.IsVisible(seen.parent) && wasInView(seen.parent));
        if (!top)
            continue;
        GameObject* object = seen.object.Get();
        m_shownTops.push_back(object->GetTransform());
        m_announced.insert(seen.id);
        Say(seconds, seen.name + " shown" + DrawnTexts(object));
    }
    for (const Seen& seen : m_now.InOrder()) {
        const GameObject* object = seen.object.Get();
        if (!seen.visible || !object)
            continue;
        const Text* text = object->GetComponent<Text>();
        if (!text || !text->IsActiveAndEnabled())
            continue;
        bool inShown = false;
        for (const Transform* top : m_shownTops)
            inShown = inShown || object->GetTransform()->IsChildOf(top);
        if (inShown)
            continue;
        text->ParsedTextInto(m_parsed);
        std::string& last = m_texts[seen.id];
        if (m_parsed == last)
            continue;
        last = m_parsed;
        m_line.clear();
        if (const Seen* parent = m_now.Find(seen.parent))
            m_line.append(parent->name).append("/");
        m_line.append(seen.name).append(" \"").append(m_parsed).append("\"");
        Say(seconds, m_line);
    }
}

} // namespace engine
