#include "game/ui/ui_popup.h"

#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "game/core/time/time_system.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"

namespace korvane {

void UiPopup::Show(EPopupViewType viewType, bool pauseGame)
{
    m_viewType = viewType;
    GetGameObject()->SetActive(true);
    GetGameObject()->GetTransform()->SetAsLastSibling();
    if (pauseGame && !m_pausing && TimeSystem::timeScale().Value() != 0.0f) {
        m_savedScale = TimeSystem::timeScale().Value();
        m_pausing = true;
        TimeSystem::SetTimeScale(0.0f);
    }
    OnShown();
}

void UiPopup::Hide()
{
    if (!IsShown())
        return;
    GetGameObject()->SetActive(false);
    if (m_pausing) {
        m_pausing = false;
        TimeSystem::SetTimeScale(m_savedScale);
    }
    onHidden.Emit();
}

void UiPopup::OnDestroy()
{
    if (m_pausing) {
        m_pausing = false;
        TimeSystem::SetTimeScale(m_savedScale);
    }
}

bool UiPopup::IsShown() const
{
    return GetGameObject() && GetGameObject()->ActiveSelf() && !GetGameObject()->IsDestroyed();
}

void UiMessagePopup::Awake()
{
    engine::Ref<UiMessagePopup> self(this);
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) {
        if (button->GetGameObject()->Name() == "btnOk")
            m_ok = button->OnClick().Connect([self] {
                if (UiMessagePopup* popup = self.Get())
                    popup->OnClickOk();
            });
        else if (button->GetGameObject()->Name() == "btnCancel")
            m_cancel = button->OnClick().Connect([self] {
                if (UiMessagePopup* popup = self.Get())
                    popup->OnClickCancel();
            });
    }
}

void UiMessagePopup::Setup(std::string messageKey, std::function<void()> onConfirm)
{
    m_messageKey = std::move(messageKey);
    m_onConfirm = std::move(onConfirm);
    if (UiText* label = GetComponentInChildren<UiText>(true))
        label->Set(MessageText());
}

std::string UiMessagePopup::MessageText() const
{
    return m_messageKey.empty() ? std::string() : LocalizeController::ToLocalize(m_messageKey);
}

void UiMessagePopup::OnClickOk()
{
    auto confirm = m_onConfirm; // the callback may open this popup again with a new one
    Hide();
    if (confirm)
        confirm();
}

void UiToastPopup::SetMessage(std::string message)
{
    m_message = std::move(message);
    if (UiText* label = GetComponentInChildren<UiText>(true))
        label->Set(m_message);
    if (m_expire.IsRunning())
        StopRoutine(m_expire);
    if (GetGameObject()->ActiveInHierarchy())
        m_expire = StartRoutine(Expire());
}

engine::Routine UiToastPopup::Expire()
{
    co_await engine::WaitForSecondsRealtime(kDisplaySeconds);
    if (ResourceController* pools = ResourceController::instance())
        pools->Release(this);
    else
        GetGameObject()->SetActive(false);
}

} // namespace korvane
