#pragma once
// UiView: a generic screen view on one static navigation stack. ShowView hides the view on top,
// shows the new one and pushes it; HideView hides a view and, when it was the one on top, pops it
// and brings back the view under it (OnForceShow). Show on a view that is not active in the scene
// activates it and hands the data over first (OnShowWhenEnable), so the view draws it as it
// enables. The static onShow and onHide events name the view.
//
// UiViewDataBased<T> keeps the data object as T (none for data of another class) and redraws it
// (RefreshUi) when shown, or at its next enabling when it was shown while inactive.
//
// No screen of the game uses these yet; its screens are popups and tab views.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/ui_component.h"
#include "game/ui/view_data.h"

namespace korvane {

class UiView : public UiComponent {
public:
    static engine::Signal<UiView*>& onShow();
    static engine::Signal<UiView*>& onHide();

    // Empties the stack.
    static void Initialize();
    static void ShowView(UiView* view, const ViewData& data);
    static void HideView(UiView* view);
    // The view on top of the stack (a destroyed one reads as nullptr).
    static UiView* Top();
    static std::size_t StackSize();

    void Show(const ViewData& data);
    void Hide();
    void ForceShow() { OnForceShow(); }

    virtual void OnAwake() = 0;
    virtual void OnShow(const ViewData& data) = 0;
    virtual void OnShowWhenEnable(const ViewData& data) = 0;
    virtual void OnForceShow() = 0;
    virtual void OnHide() = 0;

protected:
    void Awake() override { OnAwake(); }

private:
    static std::vector<engine::Ref<UiView>>& Stack();
};

template <class T> class UiViewDataBased : public UiView {
public:
    const std::shared_ptr<T>& Data() const { return m_data; }

    void OnShow(const ViewData& data) override
    {
        m_data = data.As<T>();
        RefreshUi();
    }
    void OnShowWhenEnable(const ViewData& data) override
    {
        m_data = data.As<T>();
        m_refreshOnEnable = true;
    }
    void OnForceShow() override
    {
        if (GetGameObject()->ActiveInHierarchy()) {
            RefreshUi();
            return;
        }
        m_refreshOnEnable = true;
        GetGameObject()->SetActive(true);
    }

    virtual void RefreshUi() = 0;

protected:
    void OnEnable() override
    {
        if (m_refreshOnEnable) {
            m_refreshOnEnable = false;
            RefreshUi();
        }
        onShow().Emit(this);
    }

    std::shared_ptr<T> m_data;

private:
    bool m_refreshOnEnable = false;
};

} // namespace korvane
