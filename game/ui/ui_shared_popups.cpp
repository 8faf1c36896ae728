/*
 * Implements the button, show and hide steps of the shared popups on top of the base life cycle.
 * The data popups read their record through Data() and answer through its callback, which may
 * itself close or destroy the popup. The simple info popup owns its input wrapper: it is created
 * in OnAwakeInit, enabled again whenever the object is enabled, disabled in OnHide and disposed of
 * in Dispose.
 */
#include "game/ui/ui_shared_popups.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "game/core/input/game_controls.h"
#include "game/services/media/localizer.h"
#include "game/ui/drag_detection.h"

namespace korvane {

namespace {

void SetGlobalDetection(bool enable)
{
    if (DragDetection* detector = DragDetection::Existing())
        detector->SetEnableDetection(enable);
}

} // namespace

// --- UiConfirmPopup ----------------------------------------------------------------------------

void UiConfirmPopup::ReloadData() { SetGlobalDetection(false); }
// A new data object runs Clear and then ReloadData, so detection ends up off while the popup is
// shown; OnHide and Dispose also come through here and turn it back on.
void UiConfirmPopup::Clear() { SetGlobalDetection(true); }

void UiConfirmPopup::OnClickOk()
{
    // The callback may destroy this popup, so the reference is tested before HidePopup touches it.
    engine::Ref<UiConfirmPopup> self(this);
    // The local shared pointer keeps the record, and the callback being run, alive even if the
    // callback makes the popup drop or replace its data.
    if (const std::shared_ptr<ConfirmInfo> info = Data(); info && info->CallBack)
        info->CallBack(true);
    if (self)
        HidePopup(this);
}

// --- UiNoticePopup -----------------------------------------------------------------------------

void UiNoticePopup::ReloadData()
{
    if (Localizer* content = localContent.Get())
        content->SetKey(Data() ? Data()->ContentKey : std::string());
}

void UiNoticePopup::OnClickOk()
{
    const std::shared_ptr<NoticeInfo> info = Data();
    engine::Ref<UiNoticePopup> self(this);
    if (info && info->CallBack)
        info->CallBack();
    if (self)
        HidePopup(this);
}

void UiNoticePopup::CollectReferences(References& out) const { out.emplace_back("localContent", localContent.Get()); }

// --- UiErrorPopup ------------------------------------------------------------------------------

void UiErrorPopup::RefreshUi()
{
    if (Localizer* error = localError.Get())
        error->SetKey(Data() ? Data()->Key : std::string());
}

void UiErrorPopup::OnClickOk()
{
    if (const std::shared_ptr<ErrorInfo> info = Data(); info && info->CallBack)
        info->CallBack(true);
}

void UiErrorPopup::CollectReferences(References& out) const { out.emplace_back("localError", localError.Get()); }

// --- info popups -------------------------------------------------------------------------------

void UiInfoPopup::OnAwakeInit() { EnableStack = false; }

void UiInfoPopup::OnShow()
{
    if (m_input)
        m_input->Enable();
    GetGameObject()->SetActive(true);
}

UiInfoPopupSimple::UiInfoPopupSimple() = default;
// Defined here, where GameControls is a complete type, because the unique_ptr member needs that to
// delete it and the header only declares the class.
UiInfoPopupSimple::~UiInfoPopupSimple() = default;

void UiInfoPopupSimple::OnAwakeInit()
{
    // The base OnAwakeInit is not called, so stacking is turned off again here.
    EnableStack = false;
    m_ownInput = std::make_unique<GameControls>();
    if (engine::InputAction* click = m_ownInput->Ui().Click())
        m_click = click->Performed().Connect(
            engine::BindLive(this, [](UiInfoPopupSimple& popup, const auto&) { popup.OnAnyClicked(); }));
    m_ownInput->Enable();
    // The object stays off until OnShow activates it, and that activation runs OnEnable, which
    // starts the scale tween.
    GetGameObject()->SetActive(false);
}

void UiInfoPopupSimple::OnEnable()
{
    // A tween left from the previous show would otherwise write the same scale as the new one.
    m_scaleTween.Kill();
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale({twStartScale.x, twStartScale.y, 0.0f});
    engine::Ref<engine::Transform> target(transform);
    // With the defaults the scale runs from (0.4, 0.2) to (1, 1) in 0.15 s, and OUT_BACK passes
    // the target briefly before settling. The lambdas hold a reference to the transform instead of
    // the popup and test it, so a step after its destruction writes nothing.
    m_scaleTween = engine::TweenManager::Default()
                       .To<engine::Vector3>([target] { return target ? target->LocalScale() : engine::Vector3::One(); },
                                            [target](engine::Vector3 scale) {
                                                if (target)
                                                    target->SetLocalScale(scale);
                                            },
                                            engine::Vector3(twDestScale.x, twDestScale.y, 0.0f), twDur)
                       .SetEase(twEaseType)
                       .SetTarget(this)
                       .SetLink(this);
    // OnHide disabled the input, so each new show has to enable it again.
    if (m_ownInput)
        m_ownInput->Enable();
}

void UiInfoPopupSimple::OnShow() { GetGameObject()->SetActive(true); }

void UiInfoPopupSimple::OnForceActivate(bool active) { GetGameObject()->SetActive(active); }

void UiInfoPopupSimple::OnAnyClicked()
{
    // The input is already enabled in OnAwakeInit, before the object is shown, so a click can
    // arrive while the popup is inactive and must not close it.
    if (GetGameObject()->ActiveInHierarchy())
        HidePopup(this);
}

void UiInfoPopupSimple::OnHide()
{
    if (m_ownInput)
        m_ownInput->Disable();
}

void UiInfoPopupSimple::Dispose()
{
    m_scaleTween.Kill();
    // The click handler is disconnected before the controls that own its action are disposed of.
    m_click.Disconnect();
    if (m_ownInput)
        m_ownInput->Dispose();
}

} // namespace korvane
