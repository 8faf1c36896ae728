#pragma once
// Popups: screens opened by address through the screen controller. A popup that pauses saves the
// global time scale when it opens (unless it is 0 already) and sets it to 0; hiding it puts the
// saved scale back. The message popups (notice, quit confirmation, error) show a localised text
// and run a callback when the player confirms.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/ui_widgets.h"

namespace korvane {

enum class EPopupViewType {
    ORIGIN = 0,
    SYSTEM = 1,
    FULL = 2,
    MIDDLE = 3,
    OVERLAY = 4,
};

class UiPopup : public engine::Behaviour {
public:
    const std::string& Address() const { return m_address; }
    void SetAddress(std::string address) { m_address = std::move(address); }
    EPopupViewType ViewType() const { return m_viewType; }

    // Activates the popup; with pauseGame it pauses game time while shown.
    void Show(EPopupViewType viewType, bool pauseGame);
    // Deactivates it and restores a time scale it paused. Nothing when already hidden.
    void Hide();
    bool IsShown() const;

    engine::Signal<> onHidden;

protected:
    virtual void OnShown() {}
    // A pausing popup that goes away while shown gives the time scale back.
    void OnDestroy() override;

private:
    std::string m_address;
    EPopupViewType m_viewType = EPopupViewType::ORIGIN;
    bool m_pausing = false;
    float m_savedScale = 1.0f;
};

// A message (a localisation key shown as its text) with a confirm button "btnOk" and, for the
// quit confirmation, a cancel button "btnCancel".
class UiMessagePopup : public UiPopup {
public:
    // The message key (shown localised) and what confirming does after the popup hides.
    void Setup(std::string messageKey, std::function<void()> onConfirm);
    const std::string& MessageKey() const { return m_messageKey; }
    // The text the player reads.
    std::string MessageText() const;

    void OnClickOk();
    void OnClickCancel() { Hide(); }

protected:
    void Awake() override;

private:
    std::string m_messageKey;
    std::function<void()> m_onConfirm;
    engine::ScopedConnection m_ok;
    engine::ScopedConnection m_cancel;
};

class UiNoticePopup : public UiMessagePopup {};

class UiQuitPopup : public UiMessagePopup {};

class UiErrorPopup : public UiMessagePopup {};

// One toast message, from the pool service; it goes back to its pool after its display time
// (seconds of real time).
class UiToastPopup : public engine::Behaviour {
public:
    static constexpr double kDisplaySeconds = 2.0;

    void SetMessage(std::string message);
    const std::string& Message() const { return m_message; }

private:
    engine::Routine Expire();

    std::string m_message;
    engine::RoutineHandle m_expire;
};

} // namespace korvane
