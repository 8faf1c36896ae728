#pragma once
// UiPopup: the base of every popup, with the process-wide popup state: one PopupLayer per
// EPopupLayer (each shows one popup and stacks the modal, stacking popups it covers), the popup
// that paused game time, and the events screens listen to.
//
// Showing (ShowPopup): hide everything first when asked; pause game time when asked and the time
// scale is not 0 already (that popup alone restores it when it closes); the popup's layer hides
// its current popup (stacking it when it was shown modal with EnableStack) and takes the new one;
// then the popup is shown (Show, or ShowWithData for the data forms).
// Closing (HidePopup): restore the paused time scale when it is this popup's; Hide; onHided; then
// the layer: the current popup closing brings back the next stacked popup that still exists and
// is not itself (InternalShow and OnForceActivate(true)); a popup that is not the layer's current
// one only leaves the layer's stack. onHideAll follows when this layer and DEFAULT are both empty.
// The back key closes every shown popup that does not block it (one press: the current popup of
// each layer), except on iPhone; a click on the popup's own area closes it or, with HideWhenClick
// off, runs OnPointerClickProcess.
//
// Popup templates are built inactive: OnAwakeInit runs when the popup is first shown. A subclass
// that overrides Update calls UiPopup::Update (the back key).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/ui/e_popup.h"
#include "game/ui/ui_component.h"
#include "game/ui/view_data.h"

namespace engine {
class Graphic;
} // namespace engine

namespace korvane {

class UiPopup : public UiComponent, public engine::IPointerClickHandler {
public:
    class PopupLayer {
    public:
        int Layer = 0;
        std::vector<engine::Ref<UiPopup>> Stack; // the top is the back
        engine::Ref<UiPopup> CurPopup;

        void PopupActivated(UiPopup* popup);
        // current: whether the popup was the layer's current one when its closing began.
        void PopupHided(UiPopup* popup, bool current);
        // Hides the current and every stacked popup that still exists (kept ones stay in place)
        // and forgets them; no event is raised and the time scale is not restored.
        void HideAll(const std::function<bool(const UiPopup*)>& keep = {});
    };

    // --- template values and per-show state ---
    // With entries, only clicks pressed on one of these graphics count as clicks on the popup.
    std::vector<engine::Ref<engine::Graphic>> RaycastTargetMask;
    engine::Signal<UiPopup*> onShow;
    engine::Signal<UiPopup*> onHide;
    EPopupViewType ViewType = EPopupViewType::ORIGIN; // written by the screen controller
    bool HideWhenClick = true;
    bool IsModal = false;
    bool EnableStack = true;
    bool BlockEscKey = false;

    // --- process-wide state ---
    // The time scale the pausing popup gives back.
    static inline float RestoreTimeScale = 1.0f;
    // A popup closed and left both its layer and DEFAULT empty.
    static engine::Signal<>& onHideAll();
    // Every popup closed through HidePopup.
    static engine::Signal<UiPopup*>& onHided();
    // A handler of onHided that the resets keep (the toast canvas's, from its start to its end);
    // it runs before the others.
    static engine::Connection ConnectKeptOnHided(std::function<void(UiPopup*)> handler);

    // Resets the state (time scale to restore 1, the events' handlers except the kept one, no
    // pausing popup); makes the layers on first use, otherwise hides every layer's popups except
    // those keep answers true for. The time scale itself is not touched.
    static void Initialize(const std::function<bool(const UiPopup*)>& keep = {});
    // The same resets with every handler dropped, then forgets the layers.
    static void ClearAll();
    static void ShowPopup(UiPopup* popup, bool modal, bool pause, bool hideActives);
    template <class TData>
    static void ShowPopup(UiPopup* popup, std::shared_ptr<TData> data, bool modal, bool pause, bool hideActives)
    {
        if (!popup)
            return;
        InternalShowPopupProcess(popup, pause, hideActives);
        popup->ShowWithData(ViewData(std::move(data)), modal);
    }
    static UiPopup* HidePopup(UiPopup* popup);
    // Restores RestoreTimeScale unless it is 0 (the pausing popup is kept), then hides every layer.
    static void DeActiveAll();
    // Whether any layer shows a popup.
    static bool PopupActivating();
    // Closes the current popup of the first layer, in layer order, that has one.
    static void HideActivePopup();
    // The layer's state, or nullptr before Initialize / after ClearAll.
    static const PopupLayer* GetLayer(EPopupLayer layer);
    static UiPopup* PausePopup();
    // Whether the popup is a layer's current popup or on a layer's stack.
    static bool IsOnLayer(const UiPopup* popup);
    // Whether the back key closed a popup in this frame (a screen's own back handling then
    // leaves the press alone).
    static bool BackKeyUsedThisFrame();

    // --- instance operations ---
    void Show(bool modal);
    // Suspends input as the view type says, stores IsModal and activates the popup.
    void InternalShow(bool modal);
    void Hide();
    void ForceActivate();
    // HidePopup(this), for close controls.
    void OnClickBack();
    // The template address the screen controller made the popup from (empty for others).
    const std::string& Address() const { return m_address; }
    void SetAddress(std::string address) { m_address = std::move(address); }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The steps of a popup's life; each does nothing unless a popup has something of its own to
    // do there. A popup sits on the default layer unless it names another.
    virtual void OnAwakeInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Dispose() {}
    virtual EPopupLayer Layer() const { return EPopupLayer::DEFAULT; }
    virtual void OnForceActivate(bool active) { (void)active; }
    virtual void OnPointerClickProcess() {}
    // The data show; a popup that is not data-bound ignores it (and stays hidden).
    virtual void ShowWithData(const ViewData& data, bool modal)
    {
        (void)data;
        (void)modal;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static void InternalShowPopupProcess(UiPopup* popup, bool pause, bool hideActives);
    static PopupLayer* LayerOf(const UiPopup* popup);
    static bool BackKeyCloses();

    bool m_initialized = false; // OnAwakeInit ran
    std::int64_t m_shownFrame = -1;
    std::string m_address;
};

} // namespace korvane
