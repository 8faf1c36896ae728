#pragma once
// UiButton: the game's button. It has an activated and a deactivated look (goActive, goDisable),
// a click sound, click events and streams, and, with a pressCurve, a hold stream: after 0.15 s of
// game time a held button counts the curve's rate (counts per second of unscaled time since the
// press) and raises onStream at each whole count, at most once a frame.
//
// Rules callers rely on: a tap shorter than 0.15 s (or released before the first count) clicks and
// raises no onStreamEnd; a hold that streamed raises onStreamEnd on release and no click; a drag
// reported by the global detector during the press cancels the click (the button is
// non-interactable until the drag is over). A NORMAL button that is deactivated gives no click,
// stream or sound; a FOCUS button clicks and streams while deactivated too, silently.
//
// It is an engine::Button as well: its OnClick follows the same rules, after onClick and
// onButtonClick.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/signal.h"
#include "engine/reactive/subject.h"
#include "engine/ui/button.h"
#include "game/ui/button_press_curve.h"
#include "game/ui/ui_text.h"

namespace korvane::Framework::Ui {

class UiButton : public engine::Button, public engine::IPointerMoveHandler {
public:
    enum class EButtonType { NORMAL = 0, FOCUS = 1 };

    static constexpr double kHoldDelaySeconds = 0.15;

    EButtonType type = EButtonType::NORMAL;
    bool isActivate = true;
    engine::Ref<engine::GameObject> goActive;
    engine::Ref<engine::GameObject> goDisable;
    engine::Ref<UiText> text;
    std::string AddrClickSfx = "Sound/fx_ui_button_click.wav";
    std::shared_ptr<const ButtonPressCurve> pressCurve;

    engine::Signal<UiButton*> onClick;
    engine::Signal<UiButton*> onStream;
    engine::Signal<UiButton*> onStreamEnd;
    engine::Signal<> onButtonClick;

    engine::Observable<UiButton*> OnClickAsObservable();
    engine::Observable<UiButton*> OnStreamAsObservable();
    engine::Observable<UiButton*> onStreamEndAsObservable();

    // The rectangle, taken when the button is created.
    engine::RectTransform* GetRectTransform() const { return m_rect.Get(); }

    void SetActivate(bool isActive);
    void SetActivate(bool isActive, bool activeGo);
    // Turns hit-testing of the target graphic on or off.
    void SetInteractable(bool interactable);
    void SetFocus() { type = EButtonType::FOCUS; }
    void SetNormal() { type = EButtonType::NORMAL; }
    void ForceEnable() { EnableHandling(); }
    // Ends a running press as if the pointer went up.
    void StopPressEvent();

    bool IsDown() const { return m_isDown; }
    bool CancelledByDrag() const { return m_cancelByDrag; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Press() override;

private:
    void EnableHandling();
    void UpdateLook();
    bool Silenced() const { return type == EButtonType::NORMAL && !isActivate; }
    engine::Routine HoldStream();
    void Raise(engine::Signal<UiButton*>& signal, std::unique_ptr<engine::Subject<UiButton*>>& stream);
    static engine::Observable<UiButton*> StreamOf(std::unique_ptr<engine::Subject<UiButton*>>& stream);

    engine::Ref<engine::RectTransform> m_rect;
    bool m_isDown = false;
    bool m_isClickAble = false;
    bool m_cancelByDrag = false;
    bool m_isEnabledCall = false;
    engine::RoutineHandle m_routineStream;
    std::unique_ptr<engine::Subject<UiButton*>> m_clickStream;
    std::unique_ptr<engine::Subject<UiButton*>> m_streamStream;
    std::unique_ptr<engine::Subject<UiButton*>> m_streamEndStream;
};

} // namespace korvane::Framework::Ui

namespace korvane {
using Framework::Ui::UiButton;
} // namespace korvane
