#pragma once
// UiToggle: the game's on/off control, with an on look (goActive) and an off look (goDisable), a
// click sound and value events. UiToggleGroup keeps at most one of its toggles on, or exactly one
// when switching all off is not allowed: turning the last one off turns it back on, registering
// the first toggle turns it on, and removing the one that is on turns the first remaining one on.
// A toggle is in its group's list only while it is enabled; the group is remembered across.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/signal.h"
#include "engine/reactive/subject.h"
#include "engine/ui/selectable.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace korvane::Framework::Ui {

class UiToggleGroup;

class UiToggle : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    std::string AddrClickSfx = "Sound/fx_ui_button_click.wav";
    engine::Ref<engine::GameObject> goActive;
    engine::Ref<engine::GameObject> goDisable;
    engine::Signal<UiToggle*> onClick;
    engine::Signal<bool> onValueChanged;

    engine::Observable<UiToggle*> onClickAsObservable();
    engine::Observable<bool> onValueChangedAsObservable();
    engine::RectTransform* GetRectTransform();

    bool isOn() const { return m_isOn; }
    void setIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void Set(bool value, bool sendCallback);

    UiToggleGroup* group() const { return m_group.Get(); }
    void setGroup(UiToggleGroup* group);
    // Leaves the group held now; keeps the new one when setMember; joins it when active (and
    // turns the others off when this one is on).
    void SetToggleGroup(UiToggleGroup* group, bool setMember);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

    // Template value set before the toggle wakes: whether it starts on.
    void SetInitialValue(bool on) { m_isOn = on; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void PlayEffectByValue(bool on);
    virtual void PlayEffectByClick();

private:
    friend class UiToggleGroup;
    void InternalToggle();

    bool m_isOn = false;
    engine::Ref<UiToggleGroup> m_group;
    engine::Ref<engine::RectTransform> m_rect;
    std::unique_ptr<engine::Subject<UiToggle*>> m_clickStream;
    std::unique_ptr<engine::Subject<bool>> m_valueStream;
};

class UiToggleGroup : public engine::Behaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    const std::vector<engine::Ref<UiToggle>>& toggles() const { return m_toggles; }

    void RegisterToggle(UiToggle* toggle);
    void UnregisterToggle(UiToggle* toggle);
    // Turns every other listed toggle off. A missing or unlisted toggle is a programming error
    // (a failed ENGINE_CHECK: nothing changes).
    void NotifyToggleOn(UiToggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // Queues a value callback for the toggle at that list index; SetValueChangeAction attaches it.
    void AddValueChagneAction(int index, std::function<void(bool)> action);
    // Attaches the queued callbacks of the listed indexes in queue order and drops the rest; the
    // group does this when it starts.
    void SetValueChangeAction();
    // The active children whose group is this one.
    int GetCount() const;

protected:
    void Start() override { SetValueChangeAction(); }
    void OnDestroy() override { m_subscriptions.clear(); }

private:
    bool IsListed(const UiToggle* toggle) const;

    bool m_allowSwitchOff = false;
    std::vector<engine::Ref<UiToggle>> m_toggles;
    std::map<int, std::deque<std::function<void(bool)>>> onValueChangedActions;
    std::vector<engine::Disposable> m_subscriptions;
};

} // namespace korvane::Framework::Ui

namespace korvane {
using Framework::Ui::UiToggle;
using Framework::Ui::UiToggleGroup;
} // namespace korvane
