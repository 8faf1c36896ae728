/*
 * Places popups under the canvas roots and keeps the canvases supplied with a camera. Both
 * canvases attach through PutUnder, which makes the newest popup the last sibling. MainCanvas
 * chooses a root by view type and then announces the popup, while UiOverlayCanvas has a single
 * root and is initialized again when the active scene changes.
 */
#include "game/ui/ui_canvases.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "game/ui/ui_popup.h"

namespace korvane {

namespace {

void PutUnder(UiPopup* popup, engine::RectTransform* root)
{
    // A missing popup or an unset root leaves everything where it was.
    if (!popup || !root)
        return;
    popup->GetRectTransform()->SetParent(root->GetTransform(), false);
    popup->GetTransform()->SetAsLastSibling(); // over the popups attached before it
}

} // namespace

// Moving each root to the end in turn leaves them as full, middle, system, so system popups draw
// on top.
void MainCanvas::Awake()
{
    // The roots go over the scene's own content, in the order their popups draw.
    for (const engine::Ref<engine::RectTransform>& root : {RootFullPopup, RootMiddlePopup, RootSystemPopup})
        if (engine::RectTransform* rect = root.Get())
            rect->GetTransform()->SetAsLastSibling();
    m_canvas = GetComponent<engine::Canvas>();
    m_raycaster = GetComponent<engine::GraphicRaycaster>();
    if (engine::GraphicRaycaster* raycaster = m_raycaster.Get())
        raycaster->SetEnabled(true);
}

void MainCanvas::Start()
{
    // A camera already set on the canvas is kept; the main camera only fills a gap.
    if (engine::Canvas* canvas = m_canvas.Get(); canvas && !canvas->WorldCamera())
        canvas->SetWorldCamera(engine::Camera::Main());
}

void MainCanvas::AttachPopup(UiPopup* popup, EPopupViewType viewType)
{
    switch (viewType) {
    case EPopupViewType::SYSTEM:
        PutUnder(popup, RootSystemPopup.Get());
        break;
    case EPopupViewType::MIDDLE:
        PutUnder(popup, RootMiddlePopup.Get());
        break;
    case EPopupViewType::FULL:
        PutUnder(popup, RootFullPopup.Get());
        break;
    default:
        break;
    }
    // Emitted after the move, so listeners find the popup in place. It is also emitted when
    // PutUnder had nothing to do.
    onPopupAttached.Emit(popup, viewType);
}

void MainCanvas::CollectReferences(References& out) const
{
    out.emplace_back("RootFullPopup", RootFullPopup.Get());
    out.emplace_back("RootMiddlePopup", RootMiddlePopup.Get());
    out.emplace_back("RootSystemPopup", RootSystemPopup.Get());
}

void UiOverlayCanvas::Initialize(engine::Camera* camera)
{
    if (engine::Canvas* own = canvas.Get())
        own->SetWorldCamera(camera);
    // Since a scene change comes through here too, a busy indicator left on by the previous scene
    // is switched off.
    ActiveNetWorking(false);
}

void UiOverlayCanvas::AttachPopup(UiPopup* popup) { PutUnder(popup, popupRoot.Get()); }

void UiOverlayCanvas::ActiveNetWorking(bool busy)
{
    if (engine::GameObject* indicator = goNetwork.Get())
        indicator->SetActive(busy);
}

// The handle is tested before it is used, so an unset or destroyed indicator reads as not busy.
// ActiveSelf is the object's own flag, whatever its parents' state.
bool UiOverlayCanvas::IsNetWorking() const { return goNetwork && goNetwork.Get()->ActiveSelf(); }

void UiOverlayCanvas::OnActiveSceneChange(engine::Scene, engine::Scene next)
{
    // An invalid next scene changes neither the camera nor the indicator.
    if (next.IsValid())
        Initialize(engine::Camera::Main());
}

void UiOverlayCanvas::CollectReferences(References& out) const
{
    out.emplace_back("canvas", canvas.Get());
    out.emplace_back("SafeArea", SafeArea.Get());
    out.emplace_back("goNetwork", goNetwork.Get());
    out.emplace_back("popupRoot", popupRoot.Get());
}

void Loading::Awake() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

void RaycastCollider::Awake()
{
    engine::NonDrawingGraphic::Awake();
    m_rect = GetRectTransform();
}

} // namespace korvane
