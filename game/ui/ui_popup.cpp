/*
 * Shows and hides popups on layers, each with one current popup and a stack of those to bring
 * back. ShowPopup makes the popup current through PopupActivated and then calls Show; HidePopup
 * hides it, tells the listeners and lets PopupHided bring back the next. The layers, the pausing
 * popup, the shared signals and the back-key frame sit in one process-wide state beside
 * RestoreTimeScale. Show and Hide on their own switch the object and its input but leave the
 * layers as they were, so a change of the current popup has to go through the static methods.
 */
#include "game/ui/ui_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "game/core/input/input_select_controller.h"
#include "game/core/time/time_system.h"
#include "game/ui/drag_detection.h"

namespace korvane {

namespace {

struct PopupState {
    // Unset until EnsureLayers runs and again after ClearAll, so readers test it first.
    std::optional<std::map<EPopupLayer, UiPopup::PopupLayer>> layers;
    engine::Ref<UiPopup> pausePopup;
    engine::Signal<> onHideAll;
    engine::Signal<UiPopup*> onHided;
    // Emitted just before onHided, and not disconnected when Initialize resets the state.
    engine::Signal<UiPopup*> keptOnHided;
    std::int64_t backKeyFrame = -1;
};

PopupState& State()
{
    static auto* state = new PopupState(); // outlives the popups destroyed at shut-down
    return *state;
}

constexpr EPopupLayer kLayerOrder[] = {EPopupLayer::DEFAULT, EPopupLayer::MIDDLE, EPopupLayer::FLOATING,
                                       EPopupLayer::INFO,    EPopupLayer::TOAST,  EPopupLayer::SYSTEM};

void EnsureLayers()
{
    PopupState& state = State();
    if (state.layers)
        return;
    state.layers.emplace();
    // The map is walked by enum value, whatever the order of kLayerOrder; HideActivePopup picks
    // its popup in that order.
    for (EPopupLayer layer : kLayerOrder)
        (*state.layers)[layer].Layer = static_cast<int>(layer);
}

void ResetState(bool keepToastHandler)
{
    PopupState& state = State();
    UiPopup::RestoreTimeScale = 1.0f;
    state.onHideAll.DisconnectAll();
    state.onHided.DisconnectAll();
    // Initialize runs at every scene change and must leave this handler connected; only ClearAll
    // drops it.
    if (!keepToastHandler)
        state.keptOnHided.DisconnectAll();
    state.pausePopup.Reset();
}

// The input a shown popup suspends: the global drag detector for every view type but FULL, the
// pointer selection for SYSTEM and OVERLAY too.
void SuspendInput(EPopupViewType viewType, bool suspend)
{
    if (viewType == EPopupViewType::FULL)
        return;
    if (DragDetection* detector = DragDetection::Existing())
        detector->SetEnableDetection(!suspend);
    if (viewType == EPopupViewType::OVERLAY || viewType == EPopupViewType::SYSTEM)
        InputSelectController::SetEnable(!suspend);
}

} // namespace

// --- PopupLayer ------------------------------------------------------------------------------

void UiPopup::PopupLayer::PopupActivated(UiPopup* popup)
{
    if (UiPopup* current = CurPopup.Get()) {
        current->Hide();
        // Only a popup last shown as modal, with EnableStack set, will come back; any other is
        // just hidden.
        if (current->IsModal && current->EnableStack)
            Stack.emplace_back(current);
    }
    CurPopup = popup;
}

void UiPopup::PopupLayer::PopupHided(UiPopup* popup, bool current)
{
    if (!current) {
        // The popup was not the current one, so CurPopup stays and only its stack entries go.
        std::erase_if(Stack, [popup](const engine::Ref<UiPopup>& stacked) { return stacked.Get() == popup; });
        return;
    }
    while (!Stack.empty()) {
        UiPopup* next = Stack.back().Get();
        Stack.pop_back();
        // Skips destroyed popups and the one being hidden, which is also in the stack if it was
        // shown again while it waited there. With the stack [A, destroyed] and B being hidden, the
        // top entry is dropped, A becomes current and the stack ends empty.
        if (!next || next == popup)
            continue;
        CurPopup = next;
        // InternalShow instead of Show, so OnShow and onShow do not run a second time for a popup
        // that merely returns; OnForceActivate tells it instead.
        next->InternalShow(next->IsModal);
        next->OnForceActivate(true);
        return;
    }
    CurPopup.Reset();
}

void UiPopup::PopupLayer::HideAll(const std::function<bool(const UiPopup*)>& keep)
{
    auto kept = [&keep](const UiPopup* popup) { return keep && keep(popup); };
    UiPopup* current = CurPopup.Get();
    if (current && !kept(current)) {
        // Hide and not HidePopup: nothing is brought back from the stack and the shared signals
        // stay silent.
        current->Hide();
        current = nullptr;
    }
    CurPopup = current;
    // Stacked popups stay only under a current popup that stays.
    const bool keepStack = current != nullptr;
    std::vector<engine::Ref<UiPopup>> stack;
    // Taken out first, because Hide runs handlers that may change Stack while the loop walks it.
    // With A current, the stack [B, C] and a test that accepts A and B, C is hidden and [B]
    // remains; were A refused, all three would be hidden.
    stack.swap(Stack);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (UiPopup* stacked = it->Get(); stacked && !(keepStack && kept(stacked)))
            stacked->Hide();
    if (keepStack)
        for (const engine::Ref<UiPopup>& stacked : stack)
            if (stacked && kept(stacked.Get()))
                Stack.push_back(stacked);
}

// --- process-wide state ----------------------------------------------------------------------

engine::Signal<>& UiPopup::onHideAll() { return State().onHideAll; }
engine::Signal<UiPopup*>& UiPopup::onHided() { return State().onHided; }

engine::Connection UiPopup::ConnectKeptOnHided(std::function<void(UiPopup*)> handler)
{
    return State().keptOnHided.Connect(std::move(handler));
}

void UiPopup::Initialize(const std::function<bool(const UiPopup*)>& keep)
{
    ResetState(true);
    PopupState& state = State();
    // Fresh layers hold no popup, so the first call has nothing to hide.
    if (!state.layers) {
        EnsureLayers();
        return;
    }
    for (auto& [layer, popups] : *state.layers)
        popups.HideAll(keep);
}

// Hides no popup; the layers go with their handles, and LayerOf makes empty ones when next asked.
void UiPopup::ClearAll()
{
    ResetState(false);
    State().layers.reset();
}

void UiPopup::InternalShowPopupProcess(UiPopup* popup, bool pause, bool hideActives)
{
    // Comes before the scale is read, because DeActiveAll puts a paused time scale back and the
    // new pause must save the running one.
    if (hideActives)
        DeActiveAll();
    const float scale = TimeSystem::timeScale().Value();
    // A second pausing popup does not take over. If A pauses at scale 1.5, 1.5 is saved; B then
    // finds the scale at 0, A stays the pausing popup, and hiding A restores 1.5.
    if (pause && scale != 0.0f) {
        State().pausePopup = popup;
        RestoreTimeScale = scale;
        TimeSystem::SetTimeScale(0.0f);
    }
    if (PopupLayer* layer = LayerOf(popup))
        layer->PopupActivated(popup);
}

void UiPopup::ShowPopup(UiPopup* popup, bool modal, bool pause, bool hideActives)
{
    if (!popup)
        return;
    // Must precede Show: hiding the previous popup switches input back on, and Show then switches
    // it off for the new one.
    InternalShowPopupProcess(popup, pause, hideActives);
    popup->Show(modal);
}

UiPopup* UiPopup::HidePopup(UiPopup* popup)
{
    if (!popup)
        return nullptr;
    PopupState& state = State();
    if (RestoreTimeScale != 0.0f && state.pausePopup.Get() == popup) {
        TimeSystem::SetTimeScale(RestoreTimeScale);
        state.pausePopup.Reset();
    }
    // A handler below may destroy the popup; the handle then makes the result nullptr instead of a
    // stale pointer.
    engine::Ref<UiPopup> alive(popup);
    // Asked before the handlers run: one may send the popup back to its pool (a toast), which
    // ends the layer's handle to it.
    const PopupLayer* before = LayerOf(popup);
    const bool current = before && before->CurPopup.Get() == popup;
    popup->Hide();
    state.keptOnHided.Emit(popup);
    state.onHided.Emit(popup);
    if (PopupLayer* layer = LayerOf(popup)) {
        // The layer is looked up again after the handlers; the earlier answer counts only if it is
        // still the same one.
        layer->PopupHided(popup, current && layer == before);
        const PopupLayer* first = GetLayer(EPopupLayer::DEFAULT);
        // Needs this popup's layer and the DEFAULT layer to have no current popup; the other
        // layers are not asked.
        if (!layer->CurPopup && first && !first->CurPopup)
            state.onHideAll.Emit();
    }
    return alive.Get();
}

void UiPopup::DeActiveAll()
{
    if (RestoreTimeScale != 0.0f)
        TimeSystem::SetTimeScale(RestoreTimeScale);
    // Goes through HideAll, so the stacks are emptied and onHided and onHideAll are not emitted.
    if (State().layers)
        for (auto& [layer, popups] : *State().layers)
            popups.HideAll();
}

bool UiPopup::PopupActivating()
{
    if (!State().layers)
        return false;
    return std::any_of(State().layers->begin(), State().layers->end(),
                       [](const auto& entry) { return static_cast<bool>(entry.second.CurPopup); });
}

void UiPopup::HideActivePopup()
{
    if (!State().layers)
        return;
    for (auto& [layer, popups] : *State().layers)
        if (UiPopup* current = popups.CurPopup.Get()) {
            HidePopup(current);
            // One popup per call; returning also ends the walk before changes made by the handlers
            // could affect it.
            return;
        }
}

const UiPopup::PopupLayer* UiPopup::GetLayer(EPopupLayer layer)
{
    if (!State().layers)
        return nullptr;
    const auto it = State().layers->find(layer);
    return it == State().layers->end() ? nullptr : &it->second;
}

UiPopup::PopupLayer* UiPopup::LayerOf(const UiPopup* popup)
{
    // Makes the layers when they are missing, unlike GetLayer, which answers nullptr then.
    EnsureLayers();
    const auto it = State().layers->find(popup->Layer());
    return it == State().layers->end() ? nullptr : &it->second;
}

UiPopup* UiPopup::PausePopup() { return State().pausePopup.Get(); }

bool UiPopup::IsOnLayer(const UiPopup* popup)
{
    if (!popup || !State().layers)
        return false;
    for (const auto& [layer, popups] : *State().layers) {
        if (popups.CurPopup.Get() == popup)
            return true;
        for (const engine::Ref<UiPopup>& stacked : popups.Stack)
            if (stacked.Get() == popup)
                return true;
    }
    return false;
}

bool UiPopup::BackKeyUsedThisFrame() { return State().backKeyFrame == engine::Time::FrameCount(); }

// --- instance --------------------------------------------------------------------------------

void UiPopup::Show(bool modal)
{
    // First, so that OnShow and the listeners find the object active and IsModal set.
    InternalShow(modal);
    OnShow();
    onShow.Emit(this);
}

void UiPopup::InternalShow(bool modal)
{
    SuspendInput(ViewType, true);
    IsModal = modal;
    m_shownFrame = engine::Time::FrameCount();
    GetGameObject()->SetActive(true);
}

void UiPopup::Hide()
{
    SuspendInput(ViewType, false);
    // A popup that was never shown has nothing of its own to drop yet.
    if (m_initialized)
        OnHide();
    GetGameObject()->SetActive(false);
    onHide.Emit(this);
}

// Shows the popup again with its last modal flag, without touching the layers or emitting onShow.
void UiPopup::ForceActivate()
{
    InternalShow(IsModal);
    OnForceActivate(true);
}

void UiPopup::OnClickBack() { HidePopup(this); }

void UiPopup::OnPointerClick(engine::PointerEventData& eventData)
{
    // An empty mask accepts every click; otherwise the object where the press began must carry one
    // of the listed graphics.
    if (!RaycastTargetMask.empty()) {
        const engine::GameObject* pressed = eventData.pointerPressRaycast.gameObject.Get();
        const bool onMask =
            std::any_of(RaycastTargetMask.begin(), RaycastTargetMask.end(), [pressed](const auto& graphic) {
                return graphic && pressed && graphic.Get()->GetGameObject() == pressed;
            });
        if (!onMask)
            return;
    }
    if (HideWhenClick)
        HidePopup(this);
    else
        OnPointerClickProcess();
}

void UiPopup::Awake()
{
    m_initialized = true;
    OnAwakeInit();
}

void UiPopup::OnDestroy()
{
    if (m_initialized)
        Dispose();
}

bool UiPopup::BackKeyCloses()
{
    return engine::Application::Platform() != engine::EPlatformKind::IOS &&
        engine::Input::GetKeyDown(engine::EKeyCode::ESCAPE);
}

void UiPopup::Update()
{
    // A popup that came up in this frame (brought back from its stack by this very press, or
    // opened by it) waits for the next press.
    if (BlockEscKey || m_shownFrame == engine::Time::FrameCount() || !BackKeyCloses())
        return;
    // Recorded before the hide, so a handler that asks BackKeyUsedThisFrame already learns that
    // the press is spent.
    State().backKeyFrame = engine::Time::FrameCount();
    HidePopup(this);
}

} // namespace korvane
