/*
 * Checks a laid-out UI tree for faults of placement, text fit and naming, and returns them as
 * lines of text. Collect walks the active nodes once and sorts them into controls, labels, names
 * and text paths, with rectangles already converted to screen pixels. The separate checks then
 * read those collections and append to one shared fault list, so they depend on Collect but not on
 * each other. The text check also reads the engine's current draw list, so the tree must be laid
 * out and on screen when CheckLayout is called.
 */
#include "tests/support/ui_gallery/layout_check.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "engine/present/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_lies_over.h"

namespace korvane::testing {
namespace {

// Rounding of the layout's floats: edges that meet, or a rectangle on the screen's edge, are no fault.
constexpr float kTolerancePixels = 0.5f;

// A node with its path and screen rectangle as they were at collection time. The object is
// borrowed, so the tree must outlive the check.
struct Element {
    const engine::GameObject* object;
    std::string path;
    engine::Rect rect;
};

// Climbs from the object to the root, putting each parent's name in front: for Ok in Body in Popup
// the path grows from "Ok" to "Body/Ok" to "Popup/Body/Ok". The root itself gives just its own
// name.
std::string PathOf(const engine::GameObject* object, const engine::GameObject* root)
{
    std::string path = object->Name();
    for (const engine::Transform* t = object->GetTransform()->Parent(); t && object != root; t = t->Parent()) {
        path = t->GetGameObject()->Name() + "/" + path;
        if (t->GetGameObject() == root)
            break;
    }
    return path;
}

// Values are rounded to whole pixels for reading only. An overlap of 0.6 pixels is a fault, yet
// the two printed rectangles may seem merely to touch.
std::string Describe(const engine::Rect& r)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return text;
}

// Gives the axis-aligned box around the four projected corners. For a rotated element that box is
// larger than the element itself, so its empty corners count as covered too.
engine::Rect ScreenRectOf(const engine::RectTransform* rect)
{
    const engine::Canvas* canvas = rect->GetGameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // The limits start inverted, the minimum at the largest float and the maximum at its negative,
    // so the first corner replaces all four.
    float xMin = std::numeric_limits<float>::max(), yMin = xMin, xMax = -xMin, yMax = -xMin;
    for (const engine::Vector3& corner : rect->WorldCorners()) {
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Either source is enough: an object whose selectable is disabled still counts when it has an
// enabled touch area. Clearing the area's raycast target takes it out of the control checks.
bool IsInteractive(const engine::GameObject* object)
{
    for (const engine::Selectable* selectable : object->GetComponents<engine::Selectable>())
        if (selectable->IsActiveAndEnabled())
            return true;
    const RaycastCollider* area = object->GetComponent<RaycastCollider>();
    return area && area->IsActiveAndEnabled() && area->RaycastTarget();
}

// Visits parents before children. An inactive node ends the walk for its whole subtree, so nothing
// below it is checked or counted as a name.
void Collect(const engine::Transform* node, const engine::GameObject* root, std::vector<Element>& interactive,
             std::vector<Element>& labels, std::multimap<std::string, std::string>& names,
             std::map<int, std::string>& texts)
{
    const engine::GameObject* object = node->GetGameObject();
    if (!object->ActiveInHierarchy())
        return;
    const std::string path = PathOf(object, root);
    names.emplace(object->Name(), path);
    // A control without a text of its own gets a placeholder label from the painter: not the tree's text.
    const bool isText = object->GetComponent<engine::Text>() != nullptr;
    // Keyed by instance id because that is what a draw item carries; CheckTexts uses it to tell
    // this tree's texts from others.
    if (isText)
        texts[object->GetInstanceID()] = path;
    if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
        const engine::Rect screen = ScreenRectOf(rect);
        // Elements without an area are left out of the overlap checks, but their name and text
        // were recorded above and still count there.
        if (screen.width > 0.0f && screen.height > 0.0f) {
            if (IsInteractive(object))
                interactive.push_back({object, path, screen});
            if (isText)
                labels.push_back({object, path, screen});
        }
    }
    for (const engine::Transform* child : node->Children())
        Collect(child, root, interactive, labels, names, texts);
}

// Starts at the parent, so an object is not inside itself. LiesOver relies on this: a marked popup
// root lies over outside nodes, but also over nothing that it contains.
bool IsInside(const engine::GameObject* object, const engine::GameObject* ancestor)
{
    for (const engine::Transform* t = object->GetTransform()->Parent(); t; t = t->Parent())
        if (t->GetGameObject() == ancestor)
            return true;
    return false;
}

// Whether a is, or lies in, a marked node that b is not inside of (a popup's backdrop and its
// controls lie over the screen; the popup's controls over its backdrop).
bool LiesOver(const engine::GameObject* a, const engine::GameObject* b)
{
    // The walk starts at a itself and goes up to the top, past the checked root. With a marked
    // panel inside a marked popup, a button in the panel lies over the popup's backdrop because
    // the backdrop is outside the panel, while two buttons in the same panel get no exception from
    // it. The answer depends on the order of the arguments, so callers ask both ways.
    for (const engine::Transform* t = a->GetTransform(); t; t = t->Parent()) {
        const engine::GameObject* node = t->GetGameObject();
        if (node->GetComponent<UiLiesOver>() && !IsInside(b, node))
            return true;
    }
    return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
    return w > kTolerancePixels && h > kTolerancePixels;
}

// Each edge may pass the screen by the tolerance: on a screen 1080 wide a right edge at 1080.5 is
// accepted and one at 1081 is not.
bool InsideScreen(const engine::Rect& r)
{
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return r.XMin() >= -kTolerancePixels && r.YMin() >= -kTolerancePixels && r.XMax() <= width + kTolerancePixels &&
        r.YMax() <= height + kTolerancePixels;
}

void CheckControls(const std::vector<Element>& elements, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& a = elements[i];
        if (!InsideScreen(a.rect))
            faults.push_back(a.path + " " + Describe(a.rect) + " lies outside the screen " +
                             Describe({0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                                       static_cast<float>(engine::Screen::Height())}));
        // Starting at i + 1 compares each pair once and no element with itself. Nesting is no
        // excuse here: a control inside another control is reported unless a UiLiesOver node
        // separates them.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const Element& b = elements[j];
            if (Overlap(a.rect, b.rect) && !LiesOver(a.object, b.object) && !LiesOver(b.object, a.object))
                faults.push_back(a.path + " " + Describe(a.rect) + " overlaps " + b.path + " " + Describe(b.rect));
        }
    }
}

// Whether the text lies in another control that a overlaps: the label of a control that a overlaps
// is that pair's fault (or its UiLiesOver exception), which the controls' own check reports.
bool InOverlappedControl(const Element& a, const engine::GameObject* text,
                         const std::map<const engine::GameObject*, engine::Rect>& controls)
{
    // A control that contains a is passed over, since a lies in it by design. A label of that
    // outer control covered by a is therefore still reported as a covered text.
    for (const engine::Transform* t = text->GetTransform()->Parent(); t; t = t->Parent()) {
        const engine::GameObject* node = t->GetGameObject();
        const auto control = controls.find(node);
        if (control != controls.end() && node != a.object && !IsInside(a.object, node) &&
            Overlap(a.rect, control->second))
            return true;
    }
    return false;
}

// A control over a text that is not its own label hides it and takes the touches meant for what it says.
void CheckControlsOverTexts(const std::vector<Element>& controls, const std::vector<Element>& labels,
                            std::vector<std::string>& faults)
{
    // Lets InOverlappedControl recognise the controls among a label's ancestors while it climbs,
    // without searching the list at each step.
    std::map<const engine::GameObject*, engine::Rect> rects;
    for (const Element& control : controls)
        rects.emplace(control.object, control.rect);
    for (const Element& control : controls)
        for (const Element& label : labels) {
            // The object may carry both the control and the text, so equality is tested besides
            // IsInside, which does not count the object itself.
            if (label.object == control.object || IsInside(label.object, control.object))
                continue;
            if (Overlap(control.rect, label.rect) && !LiesOver(control.object, label.object) &&
                !LiesOver(label.object, control.object) && !InOverlappedControl(control, label.object, rects))
                faults.push_back(control.path + " " + Describe(control.rect) + " covers the text " + label.path + " " +
                                 Describe(label.rect) + " that is not its own");
        }
}

// Works from the draw items rather than the nodes, so a text that produces no item is not
// measured.
void CheckTexts(const std::map<int, std::string>& texts, engine::TextMeasure& measure, std::vector<std::string>& faults)
{
    for (const engine::DrawItem& item : engine::BuildDrawList()) {
        if (item.kind != engine::EDrawKind::TEXT)
            continue;
        const auto path = texts.find(item.instanceId);
        if (path == texts.end())
            continue; // another tree's
        const std::optional<engine::TextMeasure::Block> block = measure.Measure(item);
        // Without a measured block the fit cannot be judged, so this is reported as a fault
        // instead of passing unnoticed.
        if (!block) {
            faults.push_back(path->second + ": the text cannot be measured (no font)");
            continue;
        }
        if (engine::TextMeasure::Fits(*block, item))
            continue;
        // A text may be split into several runs. The message joins them all but gives the size of
        // the first run, cut to a whole number.
        std::string text;
        for (const engine::TextRun& run : item.runs)
            text += run.text;
        char size[96];
        std::snprintf(size, sizeof size, " needs %.0fx%.0f in %d line(s)", block->width, block->height, block->lines);
        faults.push_back(path->second + " " + Describe(item.rect) + ": the text \"" + text + "\" at " +
                         std::to_string(static_cast<int>(item.runs.front().size)) + " px" + size);
    }
}

// The name map holds every active node, the element included, so a count of one means unique. Two
// controls both named Close give two lines, each listing both paths; a control sharing its name
// with a plain node gives one.
void CheckNames(const std::vector<Element>& elements, const std::multimap<std::string, std::string>& names,
                std::vector<std::string>& faults)
{
    for (const Element& element : elements) {
        const auto [first, last] = names.equal_range(element.object->Name());
        if (std::distance(first, last) < 2)
            continue;
        std::string line =
            "the name \"" + element.object->Name() + "\" of " + element.path + " is not unique among the active nodes:";
        for (auto it = first; it != last; ++it)
            line += " " + it->second;
        faults.push_back(line);
    }
}

} // namespace

// An empty result means no fault was found, which is also what an inactive root gives, because
// Collect stops at it. Faults come grouped by check, in the order of the calls below.
std::vector<std::string> CheckLayout(const engine::GameObject* root, engine::TextMeasure& measure)
{
    std::vector<Element> interactive, labels;
    std::multimap<std::string, std::string> names;
    std::map<int, std::string> texts;
    Collect(root->GetTransform(), root, interactive, labels, names, texts);
    std::vector<std::string> faults;
    CheckControls(interactive, faults);
    CheckControlsOverTexts(interactive, labels, faults);
    CheckTexts(texts, measure, faults);
    CheckNames(interactive, names, faults);
    return faults;
}

} // namespace korvane::testing
