/*
 * Switches paired looks on and off and passes clicks on to listeners. A click changes the mark
 * first and then raises onUpdate; a group hooked to that event puts out its other members before
 * it emits its own onUpdated. RefreshUi raises nothing, so a handler can set marks without being
 * called again. The info button and the scroll helper stand apart: one toggles a popup, the other
 * works out a normalised scroll position.
 */
#include "game/ui/kit/ui_marks.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_tweens.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane {

namespace {

void PlayClick(const std::string& address)
{
    // An empty address makes a widget silent.
    if (address.empty())
        return;
    if (SoundController* sound = SoundController::instance())
        sound->PlaySfx(address);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    // An unset look is skipped, so a mark may have only one of its two objects.
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

// --- UiOnOff ----------------------------------------------------------------------------------------

void UiOnOff::RefreshUi(bool on)
{
    IsOn = on;
    Show(On, on);
    Show(Off, !on);
}

void UiOnOff::OnPointerClick(engine::PointerEventData& eventData)
{
    (void)eventData;
    if (!RaycastTarget || FixSelect)
        return;
    // The state changes before the event goes out, because handlers read IsOn as the new state.
    RefreshUi(!IsOn);
    PlayClick(AddrClickSfx);
    onUpdate.Invoke(this);
}

// --- UiOnOffGroup -----------------------------------------------------------------------------------

void UiOnOffGroup::Initialize(int select)
{
    // The size is cast to int so that a select of -1 stays negative; compared as unsigned it would
    // be huge and be turned away.
    if (Members.empty() || select >= static_cast<int>(Members.size()))
        return;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        UiOnOff* member = Members[i].Get();
        if (!member)
            continue;
        bool hooked = false;
        // A member counts as hooked only while its connection still stands; otherwise it gets a
        // new one.
        for (const auto& entry : m_hooked)
            hooked = hooked || (entry.first.Get() == member && entry.second.Connected());
        if (!hooked)
            m_hooked.emplace_back(member, member->onUpdate.Add(engine::BindLive(this, &UiOnOffGroup::OnMemberUpdated)));
        member->RefreshUi(static_cast<int>(i) == select);
    }
}

bool UiOnOffGroup::AnyOn() const
{
    for (const engine::Ref<UiOnOff>& member : Members)
        if (member && member->IsOn)
            return true;
    return false;
}

void UiOnOffGroup::OnMemberUpdated(UiOnOff* member)
{
    // Only a member that was just turned on puts out the others. With member 0 lit, a click on
    // member 2 leaves just 2 on; a second click on it leaves none.
    if (!AllowMultiple && member && member->IsOn)
        for (const engine::Ref<UiOnOff>& other : Members)
            if (other && other.Get() != member)
                other->RefreshUi(false);
    // Emitted last, so that listeners calling AnyOn() or reading the members see the settled
    // state.
    onUpdated.Emit(member);
}

// --- small widgets ----------------------------------------------------------------------------------

void UiLock::RefreshUi(bool unlock)
{
    Show(UnLock, unlock);
    Show(Lock, !unlock);
}

void UiSeperator::RefreshUi(const std::string& value)
{
    if (UiText* text = txtValue.Get())
        text->Set(value);
}

void UiInfoBtn::Awake()
{
    if (auto* button = GetComponent<engine::Button>()) {
        m_click = button->OnClick().Connect(engine::BindLive(this, &UiInfoBtn::OnClick));
    }
    // The popup starts hidden, so the first click opens it.
    if (UiInfoPopup* popup = InfoPopup.Get())
        popup->GetGameObject()->SetActive(false);
}

void UiInfoBtn::OnClick()
{
    if (UiInfoPopup* popup = InfoPopup.Get()) {
        // A popup under an inactive parent counts as hidden, so the click asks for it to be shown.
        if (popup->GetGameObject()->ActiveInHierarchy())
            UiPopup::HidePopup(popup);
        else if (UiController* controller = UiController::instance())
            controller->ShowPopup(popup, popup->ViewType, false, false, false);
    }
    PlayClick(AddrClickSfx);
}

// --- UiControlScrollRect ----------------------------------------------------------------------------

void UiControlScrollRect::Awake() { m_scrollRect = GetComponent<engine::ScrollRect>(); }

void UiControlScrollRect::AutoScrollInViewport(engine::Vector2 target, bool positiveOnly)
{
    engine::ScrollRect* view = m_scrollRect.Get();
    engine::RectTransform* content = view ? view->Content() : nullptr;
    engine::RectTransform* viewport = view ? view->ViewRect() : nullptr;
    if (!content || !viewport)
        return;
    // Positions are normalised, 0 to 1 over the overhang d, while target is in content units;
    // dividing by d converts between them.
    const engine::Vector2 p = view->NormalizedPosition();
    const engine::Vector2 viewSize = viewport->Size();
    const engine::Vector2 d = content->Size() - viewSize;
    engine::Vector2 next = p;
    if (!positiveOnly) {
        next = {d.x > 0.0f ? target.x / d.x : p.x, d.y > 0.0f ? target.y / d.y : p.y};
    } else {
        // The far edge on show is d * p + viewSize. With content 1000, viewport 400 and p 0.5, d
        // is 600 and the edge lies at 700; a target of 800 exceeds it by 100, so the position
        // becomes 0.5 + 110 / 600, about 0.68.
        const engine::Vector2 excess{target.x - (d.x * p.x + viewSize.x), target.y - (d.y * p.y + viewSize.y)};
        if (excess.x <= 0.0f && excess.y <= 0.0f)
            return;
        // An axis without overhang has nowhere to go: it keeps its position.
        next = {d.x > 0.0f ? p.x + excess.x * 1.1f / d.x : p.x, d.y > 0.0f ? p.y + excess.y * 1.1f / d.y : p.y};
    }
    // Stops an earlier scroll so that it can't overwrite the new position. This comes after the
    // early return, so a target already in view leaves a running scroll alone.
    m_tween.Kill();
    if (useTween)
        m_tween = engine::ScrollTweens::DoNormalizedPos(view, next, tweenDur).SetLink(this);
    else
        view->SetNormalizedPosition(next);
}

} // namespace korvane
