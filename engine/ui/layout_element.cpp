/*
 * Holds sizes stated by hand and resolves what a child's components answer into one number per
 * axis. Setters mark the rect for a rebuild only on a real change; during that rebuild, groups
 * read the result through LayoutUtility.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

void LayoutElement::Awake()
{
    RectTransform::Of(GetGameObject());
    LayoutRebuilder::EnsureRegistered();
}

// A disabled element is passed over when sizes are read, so switching it on or off changes the
// child's answers just as a setter does.
void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (m_ignoreLayout == value)
        return;
    m_ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value)
{
    if (m_layoutPriority == value)
        return;
    m_layoutPriority = value;
    SetDirty();
}

// Shared by the size setters. Setting a negative value withdraws the answer, and lower priorities
// are then heard again.
void LayoutElement::Set(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

namespace LayoutUtility {
namespace {

bool IsActive(const Component* component)
{
    if (!component->GetGameObject()->ActiveInHierarchy())
        return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    // Components that are not Behaviours have no enabled flag and count as enabled.
    return !behaviour || behaviour->Enabled();
}

// Picks one value from the active components by priority, then by size. With answers 80 and 60 at
// priority 0 and 50 at priority 1, the result is 50; without the last it is 80. The default is
// returned for a null rect or when nobody answers.
template <class Getter> float Property(const RectTransform* rect, float defaultValue, Getter getter)
{
    if (!rect)
        return defaultValue;
    const GameObject* object = rect->GetGameObject();
    float best = defaultValue;
    int bestPriority = -2147483647;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        const Component* component = object->ComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !IsActive(component))
            continue;
        const float value = getter(*element);
        // Skipped before priorities are compared, so a high-priority element without a say does
        // not hide a lower one that has a value.
        if (value < 0.0f)
            continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

} // namespace

float GetMinSize(const RectTransform* rect, int axis)
{
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float GetPreferredSize(const RectTransform* rect, int axis)
{
    const float preferred = axis == 0
        ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredWidth(); })
        : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    // Min and preferred may come from different components, so they can disagree: min 60 with
    // preferred 40 gives 60.
    return preferred > GetMinSize(rect, axis) ? preferred : GetMinSize(rect, axis);
}

float GetFlexibleSize(const RectTransform* rect, int axis)
{
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

// One enabled LayoutElement that ignores layout is enough, whatever others on the object say.
// Whether the object itself is active is not checked here; LayoutGroup tests that separately when
// collecting children.
bool IgnoresLayout(const GameObject* object)
{
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (const auto* element = dynamic_cast<const LayoutElement*>(object->ComponentAt(i)))
            if (element->Enabled() && element->IgnoreLayout())
                return true;
    return false;
}

} // namespace LayoutUtility

} // namespace engine
