/*
 * Builds the popup that holds a titled scroll list and the frame that surrounds each reward row's
 * content. Both return node descriptions whose child names serve as lookup keys, so renaming a
 * child means changing the references bound to it as well. The frame and the row view's fallback
 * height share one row size.
 */
#include "game/screens/widgets/ui_titled_list.h"

#include "engine/ui/rect_transform.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

constexpr engine::Vector2 kRowSize{1000.0f, 208.0f};
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
const engine::Color kRowColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kHighlightColor{0.95f, 0.8f, 0.3f, 0.35f};
const engine::Color kDotColor{0.9f, 0.2f, 0.2f, 1.0f};

} // namespace

ui::Node TitledListPopup(std::string name, std::string titleKey, EReceiveAll receiveAll)
{
    const bool withReceiveAll = receiveAll == EReceiveAll::YES;
    // The list is 1420 high when the receive-all button needs room below it, and otherwise 1640
    // high and centred slightly lower.
    std::vector<ui::Node> children{
        ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
        LocText("txtTitle", std::move(titleKey), 48.0f)
            .Anchor({0.5f, 0.96f})
            .Size({600.0f, 80.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        LocButton("btnBack", "lobby_btn_back", {0.12f, 0.96f}, {200.0f, 90.0f}),
        withReceiveAll ? ui::ScrollList("Scroll").Anchor({0.5f, 0.5f}).Size({1020.0f, 1420.0f})
                       : ui::ScrollList("Scroll").Anchor({0.5f, 0.48f}).Size({1020.0f, 1640.0f}),
    };
    if (withReceiveAll)
        children.push_back(LocButton("btnReceiveAll", "mission_btn_receive_all", {0.5f, 0.06f}, {400.0f, 100.0f}));
    return ui::Popup(std::move(name), std::move(children));
}

float UiRewardRowView::GetSize() const
{
    // Reads the current rectangle, so a resized row reports its new height.
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    return rect ? rect->SizeDelta().y : kRowSize.y;
}

ui::Node RewardRowFrame(std::string name, std::vector<ui::Node> content)
{
    // Goes in front of the other children so that it is drawn behind them. With raycasts off it
    // does not catch touches meant for the row button.
    content.insert(content.begin(), ui::Image("imgCell").Stretch().Color(kRowColor).Raycast(false));
    // The canvas group covers PanelMain alone; the highlight and the red dot are its siblings, so
    // fading the content leaves them as they are.
    return ui::Button(std::move(name),
                      {ui::Rect("PanelMain", std::move(content)).Stretch().With<engine::CanvasGroup>(),
                       ui::Image("ImgHighLight").Stretch().Color(kHighlightColor).Raycast(false).With<UiLiesOver>(),
                       ui::RedDot("RedDot", ui::Image("dot").Stretch().Color(kDotColor))
                           .Anchor({0.97f, 0.86f})
                           .Size({32.0f, 32.0f})})
        .Size(kRowSize);
}

} // namespace korvane
