/*
 * Turns pointer events into either one click or a series of hold counts. OnPointerDown arms the
 * press and may start the HoldStream routine; release, exit, drag, disabling or deactivation ends
 * it. Press later decides whether a click is due. The two paths meet in m_isClickAble: the first
 * hold count clears it, which rules out the click. Handlers may destroy the button, so a handle to
 * it is tested between events.
 */
#include "game/ui/ui_button.h"

#include <cmath>

#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/drag_detection.h"

namespace korvane::Framework::Ui {

namespace {

bool GlobalDragging()
{
    const DragDetection* detector = DragDetection::Existing();
    // With no detector present, nothing counts as a drag.
    return detector && detector->IsDragging();
}

void PlaySound(const std::string& address)
{
    if (address.empty())
        return;
    if (SoundController* sound = SoundController::instance())
        sound->PlaySfx(address);
}

} // namespace

engine::Observable<UiButton*> UiButton::StreamOf(std::unique_ptr<engine::Subject<UiButton*>>& stream)
{
    // The subject is made on the first request, so an unobserved stream stays null and Raise skips
    // it.
    if (!stream)
        stream = std::make_unique<engine::Subject<UiButton*>>();
    return stream->AsObservable();
}

engine::Observable<UiButton*> UiButton::OnClickAsObservable() { return StreamOf(m_clickStream); }
engine::Observable<UiButton*> UiButton::OnStreamAsObservable() { return StreamOf(m_streamStream); }
engine::Observable<UiButton*> UiButton::onStreamEndAsObservable() { return StreamOf(m_streamEndStream); }

void UiButton::Raise(engine::Signal<UiButton*>& signal, std::unique_ptr<engine::Subject<UiButton*>>& stream)
{
    engine::Ref<UiButton> self(this);
    signal.Emit(this);
    // The handle must be tested first: stream refers to a member of this button, which a signal
    // handler may have destroyed.
    if (self && stream)
        stream->OnNext(this);
}

void UiButton::Awake()
{
    engine::Button::Awake();
    m_rect = engine::RectTransform::Of(GetGameObject());
}

void UiButton::OnEnable()
{
    engine::Button::OnEnable();
    EnableHandling();
}

void UiButton::OnDisable()
{
    engine::Button::OnDisable();
    if (!m_isEnabledCall)
        return;
    m_isEnabledCall = false;
    StopPressEvent();
}

void UiButton::EnableHandling()
{
    if (m_isEnabledCall)
        return;
    m_isEnabledCall = true;
    UpdateLook();
}

void UiButton::UpdateLook()
{
    if (engine::GameObject* active = goActive.Get())
        active->SetActive(isActivate);
    if (engine::GameObject* disabled = goDisable.Get())
        disabled->SetActive(!isActivate);
}

void UiButton::SetActivate(bool isActive)
{
    isActivate = isActive;
    if (isActive) {
        // Clearing the flag makes EnableHandling run again instead of returning at its guard.
        m_isEnabledCall = false;
        if (IsActiveAndEnabled())
            EnableHandling();
    } else {
        StopPressEvent();
    }
    UpdateLook();
}

void UiButton::SetActivate(bool isActive, bool activeGo)
{
    // The object is switched first because SetActivate asks IsActiveAndEnabled.
    GetGameObject()->SetActive(activeGo);
    SetActivate(isActive);
}

void UiButton::SetInteractable(bool interactable)
{
    if (engine::Graphic* graphic = TargetGraphic())
        graphic->SetRaycastTarget(interactable);
}

void UiButton::StopPressEvent()
{
    engine::PointerEventData fresh;
    OnPointerUp(fresh);
}

void UiButton::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerDown(eventData);
    if (m_isDown)
        return;
    m_isDown = true;
    m_isClickAble = true;
    m_cancelByDrag = false;
    if (Silenced())
        return;
    // A press ended by pointer exit leaves its routine waiting. If a new press began within the
    // 0.15 s delay, that routine would see m_isDown true again and count alongside the new one.
    StopRoutine(m_routineStream);
    m_routineStream = {};
    if (pressCurve && IsActiveAndEnabled())
        m_routineStream = StartRoutine(HoldStream());
}

engine::Routine UiButton::HoldStream()
{
    // The local shared pointer keeps the curve alive for this hold even if pressCurve is replaced
    // meanwhile.
    const std::shared_ptr<const ButtonPressCurve> curve = pressCurve;
    const double start = engine::Time::UnscaledTime();
    double counted = 0.0;
    long last = 0;
    co_await engine::WaitForSeconds(kHoldDelaySeconds);
    while (m_isDown) {
        // The delay runs in game time but held is unscaled, so at half game speed the first rate
        // is read at about 0.3 s, not 0.15.
        const auto held = static_cast<float>(engine::Time::UnscaledTime() - start);
        counted += static_cast<double>(curve->speed.Evaluate(held)) * engine::Time::UnscaledDeltaTime();
        // At a rate of 10, a 0.25 s frame brings counted to 2.5: last jumps from 0 to 2 with one
        // event, and the skipped count is not made up.
        if (const auto whole = static_cast<long>(std::floor(counted)); whole > last) {
            last = whole;
            m_isClickAble = false;
            Raise(onStream, m_streamStream);
        }
        co_await engine::NextFrame();
    }
    // Reached when exit or drag cleared m_isDown; OnPointerUp then returns early, so the end is
    // reported here.
    Raise(onStreamEnd, m_streamEndStream);
}

void UiButton::OnPointerMove(engine::PointerEventData&)
{
    if (!GlobalDragging())
        return;
    m_isDown = false;
    m_cancelByDrag = true;
    // The base version is named because this class's own SetInteractable changes only hit-testing,
    // while Press checks the selectable state.
    engine::Selectable::SetInteractable(false);
}

void UiButton::LateUpdate()
{
    // m_cancelByDrag stays set after interaction returns, so Press keeps refusing until the next
    // OnPointerDown clears it.
    if (m_cancelByDrag && !Interactable() && !GlobalDragging())
        engine::Selectable::SetInteractable(true);
}

void UiButton::OnPointerExit(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerExit(eventData);
    m_isDown = false;
}

void UiButton::OnPointerUp(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerUp(eventData);
    if (!m_isDown)
        return;
    m_isDown = false;
    if (Silenced())
        return;
    if (m_routineStream != engine::RoutineHandle{}) {
        if (IsActiveAndEnabled())
            StopRoutine(m_routineStream);
        // Still clickable means no count was raised, so there is no stream to end.
        if (!m_isClickAble)
            Raise(onStreamEnd, m_streamEndStream);
    }
    m_routineStream = {};
}

void UiButton::Press()
{
    if (m_cancelByDrag || !IsInteractable() || !m_isClickAble)
        return;
    // Cleared before any handler runs, so a nested Press cannot click twice.
    m_isClickAble = false;
    if (type == EButtonType::NORMAL && !isActivate)
        return;
    if (isActivate)
        PlaySound(AddrClickSfx);
    engine::Ref<UiButton> self(this);
    Raise(onClick, m_clickStream);
    if (!self)
        return;
    onButtonClick.Emit();
    if (self)
        OnClick().Emit();
}

} // namespace korvane::Framework::Ui
