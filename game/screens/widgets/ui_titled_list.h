#pragma once
// The lobby's titled lists of rewards and trials:
//
//   TitledListPopup  a popup over the whole screen: its backdrop, the title "txtTitle" at the top
//                    with the back button "btnBack" at its left and the list "Scroll" below; with
//                    a receive-all, the button "btnReceiveAll" sits under a shorter list.
//   RewardRowNode    one reward row: a button of the row size whose "PanelMain" holds the row's
//                    backdrop "imgCell" and its content (faded as a whole), the highlight
//                    "ImgHighLight" over it and the badge "RedDot" in its corner; the view binds
//                    those and its own references, and a touch on the row runs its OnPointerClick.
//   UiRewardRowView  what every reward row's view has there, and the row's height;
//   ListRows         the rows of a list on screen that are views of one class.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/ui/build/ui_node.h"
#include "game/ui/ui_cell_view.h"

namespace korvane {

enum class EReceiveAll : bool { NO, YES };

ui::Node TitledListPopup(std::string name, std::string titleKey, EReceiveAll receiveAll);

class UiRewardRowView : public UiCellView {
public:
    engine::Ref<engine::CanvasGroup> PanelMain;
    engine::Ref<engine::Image> ImgHighLight;
    engine::Ref<RedDotBehaviour> RedDot;

    // The row's height (208 without a rectangle).
    float GetSize() const;

    void OnAwakeInit() override {}
};

// The row's frame around its content (the kit's part of RewardRowNode).
ui::Node RewardRowFrame(std::string name, std::vector<ui::Node> content);

template <class T> ui::Node RewardRowNode(std::string name, std::vector<ui::Node> content, ui::References<T> own)
{
    ui::References<T> references{
        {"PanelMain", static_cast<engine::Ref<engine::CanvasGroup> T::*>(&UiRewardRowView::PanelMain)},
        {"ImgHighLight", static_cast<engine::Ref<engine::Image> T::*>(&UiRewardRowView::ImgHighLight)},
        {"RedDot", static_cast<engine::Ref<RedDotBehaviour> T::*>(&UiRewardRowView::RedDot)}};
    references.insert(references.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    return RewardRowFrame(std::move(name), std::move(content))
        .Controller<T>(std::move(references))
        .OnClick(".", &T::OnPointerClick);
}

template <class TRow> std::vector<TRow*> ListRows(const engine::ListView* list)
{
    std::vector<TRow*> rows;
    if (list)
        for (engine::ListCellView* cell : list->ActiveCellViews())
            if (auto* row = dynamic_cast<TRow*>(cell))
                rows.push_back(row);
    return rows;
}

} // namespace korvane
