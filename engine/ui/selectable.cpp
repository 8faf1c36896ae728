/*
 * Turns pointer, selection and interactability changes into one visual state and fades the target
 * graphic to that state's colour. The event handlers only set or clear a flag and then call
 * EvaluateAndTransition, which derives the state from all the flags and hands it to
 * DoStateTransition. Update compares the derived state with the one last shown, to catch changes
 * that arrive without an event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Selectable::Selectable() { RectTransform::Of(GetGameObject()); }

void Selectable::Awake()
{
    if (!m_targetGraphic)
        m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable()
{
    // The flags are cleared so that a control enabled again does not come back pressed or hovered.
    // DoStateTransition is called directly because EvaluateAndTransition returns early for a
    // control that is not active and enabled.
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    DoStateTransition(ESelectionState::NORMAL, true);
}

void Selectable::Update()
{
    if (CurrentSelectionState() != m_shown)
        EvaluateAndTransition();
}

void Selectable::SetInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    // Stored before the selection is cleared, so that an OnDeselect raised by the clearing already
    // evaluates to DISABLED.
    m_interactable = interactable;
    if (!interactable) {
        EventSystem* system = EventSystem::Current();
        if (system && system->CurrentSelectedGameObject() == GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    // Instant, since the new graphic has not been given the current state's tint yet.
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    EvaluateAndTransition();
}

ESelectionState Selectable::CurrentSelectionState() const
{
    // The order of the tests is the priority: a selected control under the pointer shows SELECTED,
    // turns PRESSED while held and goes back to SELECTED on release.
    if (!IsInteractable())
        return ESelectionState::DISABLED;
    if (m_pointerDown)
        return ESelectionState::PRESSED;
    if (m_hasSelection)
        return ESelectionState::SELECTED;
    if (m_pointerInside)
        return ESelectionState::HIGHLIGHTED;
    return ESelectionState::NORMAL;
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!IsActiveAndEnabled())
        return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(ESelectionState state, bool instant)
{
    // Recorded before the early return, so that Update does not start the transition again every
    // frame when there is nothing to tint. An override has to call this base version for the same
    // reason.
    m_shown = state;
    Graphic* graphic = m_targetGraphic.Get();
    if (m_transition != ESelectableTransition::COLOR_TINT || !graphic)
        return;
    Color color = m_colors.normalColor;
    switch (state) {
    case ESelectionState::NORMAL:
        color = m_colors.normalColor;
        break;
    case ESelectionState::HIGHLIGHTED:
        color = m_colors.highlightedColor;
        break;
    case ESelectionState::PRESSED:
        color = m_colors.pressedColor;
        break;
    case ESelectionState::SELECTED:
        color = m_colors.selectedColor;
        break;
    case ESelectionState::DISABLED:
        color = m_colors.disabledColor;
        break;
    }
    // The multiplier scales alpha too: at 0.5 the default disabled alpha of 0.5019608 becomes
    // about 0.25.
    const float m = m_colors.colorMultiplier;
    graphic->CrossFadeColor({color.r * m, color.g * m, color.b * m, color.a * m},
                            instant ? 0.0f : m_colors.fadeDuration, true, true);
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::Current();
    // A request made while the event system is already changing the selection is dropped.
    if (system && !system->AlreadySelecting())
        system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT)
        return;
    if (IsInteractable() && eventData.eventSystem && !eventData.eventSystem->AlreadySelecting())
        eventData.eventSystem->SetSelectedGameObject(GetGameObject(), eventData);
    // Set even when the control is not interactable; the state stays DISABLED until interaction is
    // allowed again, and then shows PRESSED if the button is still held.
    m_pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT)
        return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&)
{
    m_hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_hasSelection = false;
    EvaluateAndTransition();
}

} // namespace engine
