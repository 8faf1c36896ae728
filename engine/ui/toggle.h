// Toggle: an on/off selectable. A click or submit flips it (when active and interactable). Its
// graphic (the check mark) is shown by alpha: faded in 0.1 s of unscaled time, or at once. In a
// ToggleGroup turning one on turns the others off; a group that does not allow switching off keeps
// one toggle on.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

enum class EToggleTransition { NONE, FADE };

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* ToggleGraphic() const { return m_graphic.Get(); }
    void SetToggleGraphic(Graphic* graphic);
    EToggleTransition ToggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(EToggleTransition transition) { m_toggleTransition = transition; }

    // The new value, after the group has settled.
    Signal<bool>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    EToggleTransition m_toggleTransition = EToggleTransition::FADE;
    Signal<bool> m_onValueChanged;
};

class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other registered toggle off. A toggle not registered here is a programming
    // error (a failed ENGINE_CHECK: nothing changes).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // Without switching off: turns the first toggle on when none is; keeps only the first one on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // The registered toggles in registration order.
    std::vector<Toggle*> Toggles() const;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

} // namespace engine
