/*
 * Shows one button of the list and moves to the next when a button in it is clicked.
 */
#include "game/ui/ui_button_group.h"

#include "engine/core/bind_live.h"

namespace korvane {

void UiButtonGroup::Initialize(int initSelect)
{
    // The collected list stays set, so later calls reuse it and do not search the children again.
    if (!Buttons) {
        Buttons.emplace();
        for (UiButton* button : GetComponentsInChildren<UiButton>(true))
            Buttons->emplace_back(button);
    }
    // Old subscriptions go first; otherwise a second Initialize would make one click advance two
    // steps.
    m_subscriber.Clear();
    m_curActiveIndex = initSelect;
    ShowOnly(m_curActiveIndex);
    for (const engine::Ref<UiButton>& button : *Buttons)
        if (UiButton* live = button.Get())
            m_subscriber.Add(
                live->OnClickAsObservable().Subscribe(engine::BindLive(this, &UiButtonGroup::OnBtnClicked)));
}

void UiButtonGroup::OnBtnClicked(UiButton*)
{
    const int count = Buttons ? static_cast<int>(Buttons->size()) : 0;
    if (count == 0)
        return;
    // With three buttons, index 2 becomes (2 + 1) % 3 = 0.
    m_curActiveIndex = (m_curActiveIndex + 1) % count;
    ShowOnly(m_curActiveIndex);
}

void UiButtonGroup::ShowOnly(int index)
{
    if (!Buttons)
        return;
    // An index outside the list matches no button and hides them all.
    for (std::size_t i = 0; i < Buttons->size(); ++i)
        if (UiButton* button = (*Buttons)[i].Get())
            button->GetGameObject()->SetActive(static_cast<int>(i) == index);
}

} // namespace korvane
