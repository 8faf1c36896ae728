/*
 * Implements an on/off toggle and the group that turns the others off when one goes on. Clicks,
 * submits and the group's own calls all change the value through Set, which stores it, settles it
 * with the group, updates the visuals and then emits. Toggle and group call each other, and the
 * early return on an unchanged value ends that loop. Handlers may destroy the toggle, so code that
 * runs after an emit first checks a Ref to itself.
 */
#include "game/ui/ui_toggle.h"

#include <algorithm>

#include "engine/core/check.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/services/media/sound_controller.h"

namespace korvane::Framework::Ui {

// The stream is created on the first request; until then Set and OnPointerClick find it null and
// skip it.
engine::Observable<UiToggle*> UiToggle::onClickAsObservable()
{
    if (!m_clickStream)
        m_clickStream = std::make_unique<engine::Subject<UiToggle*>>();
    return m_clickStream->AsObservable();
}

engine::Observable<bool> UiToggle::onValueChangedAsObservable()
{
    if (!m_valueStream)
        m_valueStream = std::make_unique<engine::Subject<bool>>();
    return m_valueStream->AsObservable();
}

engine::RectTransform* UiToggle::GetRectTransform()
{
    if (!m_rect)
        m_rect = engine::RectTransform::Of(GetGameObject());
    return m_rect.Get();
}

void UiToggle::Set(bool value, bool sendCallback)
{
    if (value == m_isOn)
        return;
    // Stored before the group is asked, because AnyTogglesOn below counts this toggle too and must
    // see its new value.
    m_isOn = value;
    // A disabled toggle has left the group's list, and NotifyToggleOn requires a listed one.
    if (UiToggleGroup* own = m_group.Get(); own && IsActiveAndEnabled()) {
        if (m_isOn) {
            own->NotifyToggleOn(this, sendCallback);
        } else if (!own->AnyTogglesOn() && !own->allowSwitchOff()) {
            // The last toggle that is on stays on. If only A is on and is clicked, its value goes
            // to false and back to true, and with callbacks on the handlers receive true.
            m_isOn = true;
            own->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffectByValue(m_isOn);
    if (!sendCallback)
        return;
    engine::Ref<UiToggle> self(this);
    onValueChanged.Emit(m_isOn);
    if (self && m_valueStream)
        m_valueStream->OnNext(m_isOn);
}

void UiToggle::setGroup(UiToggleGroup* group)
{
    SetToggleGroup(group, true);
    PlayEffectByValue(m_isOn);
}

// Moves the toggle between member lists. With setMember false m_group stays as it is: OnDisable
// passes null to leave the list, and the next OnEnable finds the group again. A toggle that joins
// while on turns the others off.
void UiToggle::SetToggleGroup(UiToggleGroup* group, bool setMember)
{
    if (UiToggleGroup* held = m_group.Get())
        held->UnregisterToggle(this);
    if (setMember)
        m_group = group;
    if (!group || !IsActiveAndEnabled())
        return;
    group->RegisterToggle(this);
    if (m_isOn)
        group->NotifyToggleOn(this, true);
}

void UiToggle::InternalToggle()
{
    if (IsActiveAndEnabled())
        Set(!m_isOn, true);
}

void UiToggle::OnPointerClick(engine::PointerEventData& eventData)
{
    if (eventData.button != engine::EPointerButton::LEFT)
        return;
    engine::Ref<UiToggle> self(this);
    InternalToggle();
    if (!self)
        return;
    // Emitted after the value change, so click handlers read the new state.
    onClick.Emit(this);
    if (self && m_clickStream)
        m_clickStream->OnNext(this);
    if (self)
        PlayEffectByClick();
}

void UiToggle::OnSubmit(engine::BaseEventData&) { InternalToggle(); }

void UiToggle::PlayEffectByValue(bool on)
{
    if (engine::GameObject* active = goActive.Get())
        active->SetActive(on);
    if (engine::GameObject* disabled = goDisable.Get())
        disabled->SetActive(!on);
}

void UiToggle::PlayEffectByClick()
{
    if (AddrClickSfx.empty())
        return;
    if (SoundController* sound = SoundController::instance())
        sound->PlaySfx(AddrClickSfx);
}

void UiToggle::Start()
{
    engine::Selectable::Start();
    PlayEffectByValue(m_isOn);
}

void UiToggle::OnEnable()
{
    engine::Selectable::OnEnable();
    SetToggleGroup(m_group.Get(), false);
    PlayEffectByValue(m_isOn);
}

void UiToggle::OnDisable()
{
    engine::Selectable::OnDisable();
    SetToggleGroup(nullptr, false);
}

// --- UiToggleGroup -----------------------------------------------------------------------------

bool UiToggleGroup::IsListed(const UiToggle* toggle) const
{
    return toggle && std::any_of(m_toggles.begin(), m_toggles.end(), [toggle](const auto& t) { return t == toggle; });
}

void UiToggleGroup::RegisterToggle(UiToggle* toggle)
{
    if (!toggle)
        return;
    if (!IsListed(toggle))
        m_toggles.emplace_back(toggle);
    // A group that forbids all-off turns the newcomer on when nothing else is. Set normally
    // notifies the group itself; the explicit call also covers a toggle whose m_group is not this
    // group.
    if (!m_allowSwitchOff && !AnyTogglesOn()) {
        toggle->Set(true, true);
        NotifyToggleOn(toggle, true);
    }
}

void UiToggleGroup::UnregisterToggle(UiToggle* toggle)
{
    std::erase_if(m_toggles, [toggle](const engine::Ref<UiToggle>& t) { return t.IsEmpty() || t == toggle; });
    // If A is on and leaves a group of A, B and C that forbids all-off, B is now first in the list
    // and is turned on, with callbacks.
    if (m_allowSwitchOff || AnyTogglesOn() || m_toggles.empty())
        return;
    UiToggle* first = m_toggles.front().Get();
    first->Set(true, true);
    NotifyToggleOn(first, true);
}

void UiToggleGroup::NotifyToggleOn(UiToggle* toggle, bool sendCallback)
{
    ENGINE_CHECK(IsListed(toggle));
    // Works on a copy, since handlers run by Set may register or unregister toggles. The given
    // toggle is already on here, so the rule against all-off does not turn the others back on.
    const std::vector<engine::Ref<UiToggle>> listed = m_toggles;
    for (const engine::Ref<UiToggle>& other : listed)
        if (UiToggle* live = other.Get(); live && live != toggle)
            live->Set(false, sendCallback);
}

bool UiToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const auto& t) { return t && t.Get()->isOn(); });
}

void UiToggleGroup::AddValueChagneAction(int index, std::function<void(bool)> action)
{
    onValueChangedActions[index].push_back(std::move(action));
}

// Binds queued actions by position in m_toggles, which is registration order, so toggles have to
// be registered first. The actions are moved out and the queue is emptied: with two toggles, an
// action queued for index 3 is dropped.
void UiToggleGroup::SetValueChangeAction()
{
    for (int i = 0; i < static_cast<int>(m_toggles.size()); ++i) {
        const auto queued = onValueChangedActions.find(i);
        UiToggle* toggle = m_toggles[static_cast<std::size_t>(i)].Get();
        if (queued == onValueChangedActions.end() || !toggle)
            continue;
        for (std::function<void(bool)>& action : queued->second)
            m_subscriptions.push_back(toggle->onValueChangedAsObservable().Subscribe(std::move(action)));
    }
    onValueChangedActions.clear();
}

// Counts child toggles that point to this group rather than the registered list, so a member
// placed outside this object's hierarchy is left out.
int UiToggleGroup::GetCount() const
{
    const std::vector<UiToggle*> children = GetComponentsInChildren<UiToggle>();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [this](const UiToggle* t) { return t->group() == this; }));
}

} // namespace korvane::Framework::Ui
