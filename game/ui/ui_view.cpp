/*
 * Keeps views in one list for the whole process, its last entry being the one on top, and switches
 * between them by activating and deactivating their game objects. ShowView and HideView manage the
 * list and call Show and Hide, which change a single view and emit the shared signals. A covered
 * view keeps its entry, which is how HideView finds it again.
 */
#include "game/ui/ui_view.h"

#include "engine/core/game_object.h"

namespace korvane {

engine::Signal<UiView*>& UiView::onShow()
{
    static engine::Signal<UiView*> signal;
    return signal;
}

engine::Signal<UiView*>& UiView::onHide()
{
    static engine::Signal<UiView*> signal;
    return signal;
}

std::vector<engine::Ref<UiView>>& UiView::Stack()
{
    static std::vector<engine::Ref<UiView>> stack;
    return stack;
}

void UiView::Initialize() { Stack().clear(); }

UiView* UiView::Top() { return Stack().empty() ? nullptr : Stack().back().Get(); }

std::size_t UiView::StackSize() { return Stack().size(); }

void UiView::ShowView(UiView* view, const ViewData& data)
{
    if (!view)
        return;
    if (UiView* top = Top(); top && top != view)
        top->Hide();
    view->Show(data);
    // Pushed only after Show, so handlers that run during Show still get the previous view from
    // Top().
    Stack().emplace_back(view);
}

void UiView::HideView(UiView* view)
{
    if (!view)
        return;
    view->Hide();
    if (Stack().empty() || Stack().back().Get() != view)
        return;
    Stack().pop_back();
    if (UiView* next = Top())
        next->OnForceShow();
}

void UiView::Show(const ViewData& data)
{
    if (GetGameObject()->ActiveInHierarchy()) {
        OnShow(data);
        onShow().Emit(this);
        return;
    }
    // The data goes first: activating runs the view's enabling, which draws it.
    OnShowWhenEnable(data);
    GetGameObject()->SetActive(true);
}

void UiView::Hide()
{
    GetGameObject()->SetActive(false);
    OnHide();
    onHide().Emit(this);
}

} // namespace korvane
