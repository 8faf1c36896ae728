#pragma once
// The popups every screen and several services share, and their data records:
//   UiConfirmPopup  yes/no (SYSTEM layer): OK answers CallBack(true) and closes; closing it any
//                   other way answers nothing. The global drag detector is off while it has data.
//   UiNoticePopup   one OK (FLOATING layer): shows the localised ContentKey; OK runs CallBack,
//                   when there is one, and closes.
//   UiErrorPopup    the network layer's error (SYSTEM layer): shows the localised Key; OK (and a
//                   click on its body when the template turns HideWhenClick off) answers
//                   CallBack(true) and leaves it open, since that answer quits.
//   UiInfoPopup, UiInfoPopupSimple  tooltip-like (INFO layer), never stacked; the simple one
//                   scales in when shown and any UI click anywhere closes it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace korvane {

class GameControls;
class Localizer;

struct ConfirmInfo {
    std::function<void(bool)> CallBack;
};

struct NoticeInfo {
    std::string ContentKey;
    std::function<void()> CallBack; // may be empty
};

struct ErrorInfo {
    std::string Key;
    std::function<void(bool)> CallBack;
};

class UiConfirmPopup : public UiPopupDatabased<ConfirmInfo> {
public:
    EPopupLayer Layer() const override { return EPopupLayer::SYSTEM; }
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override;
    void PurgeCurrentData() override {}
    void OnClickOk();
};

class UiNoticePopup : public UiPopupDatabased<NoticeInfo> {
public:
    engine::Ref<Localizer> localContent;

    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}
    void OnClickOk();

    void CollectReferences(References& out) const override;
};

class UiErrorPopup : public UiPopupDatabased<ErrorInfo> {
public:
    engine::Ref<Localizer> localError;

    EPopupLayer Layer() const override { return EPopupLayer::SYSTEM; }
    void ReloadData() override {}
    void RefreshUi() override;
    void Clear() override {}
    void PurgeCurrentData() override {}
    void OnClickOk();
    void OnPointerClickProcess() override { OnClickOk(); }

    void CollectReferences(References& out) const override;
};

class UiInfoPopup : public UiPopup {
public:
    EPopupLayer Layer() const override { return EPopupLayer::INFO; }
    void OnAwakeInit() override;
    void OnShow() override;

protected:
    GameControls* m_input = nullptr; // an input wrapper of the screen's, or none
};

class UiInfoPopupSimple : public UiInfoPopup {
public:
    engine::Ref<UiText> Text;
    float twDur = 0.15f;
    engine::EEase twEaseType = engine::EEase::OUT_BACK;
    engine::Vector2 twStartScale{0.4f, 0.2f};
    engine::Vector2 twDestScale{1.0f, 1.0f};

    UiInfoPopupSimple();
    ~UiInfoPopupSimple() override;

    void OnAwakeInit() override;
    void OnShow() override;
    void OnHide() override;
    void Dispose() override;
    void OnForceActivate(bool active) override;
    void OnAnyClicked();

protected:
    void OnEnable() override;

private:
    std::unique_ptr<GameControls> m_ownInput;
    engine::ScopedConnection m_click;
    engine::Tween m_scaleTween;
};

} // namespace korvane
