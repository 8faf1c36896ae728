/*
 * Sends left clicks and submits through Press, which emits the click signal, and lets a submit
 * show the pressed state for a while.
 */
#include "engine/ui/button.h"

#include "engine/routine/waits.h"

namespace engine {

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    m_onClick.Emit();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
    // Checked again because a click handler may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    DoStateTransition(ESelectionState::PRESSED, false);
    const float fade = Colors().fadeDuration;
    StartRoutine([](Button* self, float seconds) -> Routine {
        co_await WaitForSecondsRealtime(seconds);
        self->EvaluateAndTransition();
    }(this, fade));
}

} // namespace engine
