/*
 * Keeps a set of toggles consistent as they are flipped, joined to a group, enabled or disabled.
 * Clicks, submits and code all end in Toggle::Set, which stores the new value, lets an active
 * group correct it, fades the graphic and then emits the signal. The group answers by calling Set
 * on the other toggles, so the two classes call into each other, and the early return for an
 * unchanged value ends that recursion.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group)
{
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetToggleGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    PlayEffect(true);
}

// With setMember false the toggle leaves or joins the group's list but m_group stays, which is how
// a disabled toggle finds its group again in OnEnable. m_group is assigned before registering
// because RegisterToggle may turn this toggle on, and Set reads m_group.
void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember)
{
    if (ToggleGroup* old = m_group.Get())
        old->UnregisterToggle(this);
    if (setMember)
        m_group = group;
    if (group && IsActiveAndEnabled())
        group->RegisterToggle(this);
    if (group && m_isOn && IsActiveAndEnabled())
        group->NotifyToggleOn(this);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    SetToggleGroup(m_group.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::Set(bool value, bool sendCallback)
{
    if (m_isOn == value)
        return;
    // Stored before the group is asked, so that AnyTogglesOn already counts the new value. Turning
    // B on while A is on calls A.Set(false); A stays off because B counts as on, and A's signal
    // fires before B's.
    m_isOn = value;
    ToggleGroup* group = m_group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle of a group that forbids it puts the value back to true,
        // and the signal then carries true.
        if (m_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            m_isOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_toggleTransition == EToggleTransition::NONE);
    if (sendCallback)
        m_onValueChanged.Emit(m_isOn);
}

void Toggle::InternalToggle()
{
    // Only user input is held back here; SetIsOn from code also works on a toggle that is not
    // interactable.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* graphic = m_graphic.Get())
        graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::LEFT)
        InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

// --- ToggleGroup ---

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (!toggle)
        return;
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        m_toggles.emplace_back(toggle);
    if (!m_allowSwitchOff && !AnyTogglesOn()) {
        toggle->SetIsOn(true);
        // Set notifies the group only while both are active and enabled, so the others are told
        // here in any case.
        NotifyToggleOn(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return t.IsEmpty() || t.Get() == toggle; });
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        Toggle* first = m_toggles.front().Get();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    const bool listed = toggle &&
        std::any_of(m_toggles.begin(), m_toggles.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; });
    ENGINE_CHECK(listed);
    // Iterates over a copy, since a value handler run by SetIsOn may register or unregister
    // toggles.
    const std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& other : toggles) {
        if (!other || other.Get() == toggle)
            continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState()
{
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        Toggle* first = m_toggles.front().Get();
        if (first) {
            first->SetIsOn(true);
            NotifyToggleOn(first);
        }
    }
    // Runs whether or not switching off is allowed: of several toggles on, the earliest registered
    // one stays.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* toggle : on)
            if (toggle != first)
                toggle->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->IsOn())
            out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool oldAllow = m_allowSwitchOff;
    // Without this, Set would turn the last toggle straight back on.
    m_allowSwitchOff = true;
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles)) {
        if (!t)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = oldAllow;
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t)
            out.push_back(t.Get());
    return out;
}

} // namespace engine
