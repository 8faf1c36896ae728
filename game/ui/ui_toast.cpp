/*
 * Runs a toast from pool to screen and back. UiToastCanvas takes one and shows it through UiPopup,
 * RefreshUi starts its text, animation and timer, and AutoHide closes it with HidePopup. The
 * canvas hears of the closing in OnPopupHided and releases the object. m_lastToast marks the toast
 * that non-stacking messages reuse, so it has to be dropped before that toast returns to the pool.
 */
#include "game/ui/ui_toast.h"

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

// --- UiToastPopup ------------------------------------------------------------------------------

void UiToastPopup::OnAwakeInit()
{
    if (UiText* text = txtInfo.Get())
        text->Set(std::string());
    m_anim = GetComponent<engine::Animator>();
}

void UiToastPopup::RefreshUi()
{
    // Activation comes first: a toast not yet awake finds its animator only in OnAwakeInit.
    GetGameObject()->SetActive(true);
    if (UiText* text = txtInfo.Get())
        text->Set(Message());
    if (engine::Animator* anim = m_anim.Get())
        anim->Play(kActiveState);
    // The old timer must go, or a text replaced after 1.5 s would vanish 0.5 s later instead of
    // getting the full 2 s.
    StopRoutine(m_autoHide);
    m_autoHide = StartRoutine(AutoHide());
}

engine::Routine UiToastPopup::AutoHide()
{
    co_await engine::WaitForSeconds(showDur);
    HidePopup(this);
}

// The first return sets m_cameBack and shows the toast again; the next one closes it. If B covers
// A and closes, A shows again; if C then covers A and closes, A hides.
void UiToastPopup::OnForceActivate(bool active)
{
    if (!active)
        return;
    if (m_cameBack) {
        HidePopup(this);
        return;
    }
    m_cameBack = true;
    RefreshUi();
}

void UiToastPopup::Clear()
{
    StopAllRoutines();
    if (engine::Animator* anim = m_anim.Get())
        anim->Rebind();
}

void UiToastPopup::RefreshMsg(const std::string& msg)
{
    Clear();
    m_data = std::make_shared<std::string>(msg);
    // A replaced text counts as a new message, so it may come back once itself.
    m_cameBack = false;
    RefreshUi();
}

const std::string& UiToastPopup::Message() const
{
    // Static, so the returned reference stays valid when there is no data.
    static const std::string kNone;
    return m_data ? *m_data : kNone;
}

void UiToastPopup::CollectReferences(References& out) const { out.emplace_back("txtInfo", txtInfo.Get()); }

// --- UiToastCanvas -----------------------------------------------------------------------------

void UiToastCanvas::Awake() { m_canvas = GetComponent<engine::Canvas>(); }

void UiToastCanvas::Start()
{
    m_hided = UiPopup::ConnectKeptOnHided(engine::BindLive(this, &UiToastCanvas::OnPopupHided));
}

void UiToastCanvas::OnDestroy() { m_hided.Disconnect(); }

void UiToastCanvas::Initialize(engine::Camera* camera)
{
    if (engine::Canvas* canvas = m_canvas.Get())
        canvas->SetWorldCamera(camera);
}

void UiToastCanvas::OnActiveSceneChange(engine::Scene, engine::Scene next)
{
    // The canvas outlives the scene, so it needs the new scene's main camera.
    if (next.IsValid())
        Initialize(engine::Camera::Main());
}

UiToastPopup* UiToastCanvas::TakeToast()
{
    ResourceController* pools = ResourceController::instance();
    engine::RectTransform* root = safeArea.Get();
    return pools ? pools->Get<UiToastPopup>(kToastAddress, root ? root->GetTransform() : GetTransform(), false)
                 : nullptr;
}

void UiToastCanvas::ShowToast(const std::string& msg, bool canStack)
{
    if (canStack) {
        if (UiToastPopup* toast = TakeToast())
            UiPopup::ShowPopup(toast, std::make_shared<std::string>(msg), true, false, false);
        return;
    }
    if (UiToastPopup* last = m_lastToast.Get()) {
        last->RefreshMsg(msg);
        return;
    }
    if (UiToastPopup* toast = TakeToast()) {
        // Remembered before showing, so a toast closed during ShowPopup is still recognised and
        // cleared by OnPopupHided.
        m_lastToast = toast;
        UiPopup::ShowPopup(toast, std::make_shared<std::string>(msg), false, false, false);
    }
}

// Hears every popup kind, not only toasts, hence the comparison with m_lastToast.
void UiToastCanvas::OnPopupHided(UiPopup* popup)
{
    if (!popup)
        return;
    if (m_lastToast.Get() == popup)
        m_lastToast.Reset();
    // Without pools nothing was taken from one: the popup is only put out of sight.
    if (ResourceController::HasInstance())
        ResourceController::instance()->Release(popup);
    else
        popup->GetGameObject()->SetActive(false);
}

void UiToastCanvas::DropHiddenToasts()
{
    // An inactive toast still on the layer is only covered and will return, so it is kept.
    for (UiToastPopup* toast : GetComponentsInChildren<UiToastPopup>(true))
        if (!toast->GetGameObject()->ActiveSelf() && !UiPopup::IsOnLayer(toast))
            engine::Object::Destroy(toast->GetGameObject());
}

std::vector<UiToastPopup*> UiToastCanvas::Toasts() const { return GetComponentsInChildren<UiToastPopup>(); }

void UiToastCanvas::CollectReferences(References& out) const { out.emplace_back("safeArea", safeArea.Get()); }

} // namespace korvane
