// Button: a selectable that raises OnClick on a pointer click or a submit while it is active and
// interactable. A submit also flashes the pressed colour for the fade duration (unscaled time).
#pragma once

#include "engine/reactive/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Signal<>& OnClick() { return m_onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Raises OnClick when active and interactable.
    virtual void Press();

private:
    Signal<> m_onClick;
};

} // namespace engine
