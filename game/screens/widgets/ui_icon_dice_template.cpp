// The dice icon: a square background in the grade's colour, the body over it and the level dots
// along its bottom edge. Touches pass through it to the cell that holds it.
#include "engine/assets/asset_store.h"
#include "engine/ui/image.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

ui::Node IconDiceNode(std::string name, float size)
{
    const int inset = static_cast<int>(size * 0.12f);
    return ui::Rect(std::move(name))
        .Size({size, size})
        .Add({
            ui::Image("imgBg").Stretch().Color({0.3f, 0.3f, 0.35f, 1.0f}).Raycast(false),
            ui::Image("imgBody").Stretch({inset, inset, inset, inset}).Raycast(false),
            ui::Image("imgDots")
                .Anchor({0.5f, 0.18f})
                .Size({20.0f, 20.0f})
                .Color({0.1f, 0.1f, 0.1f, 1.0f})
                .Raycast(false),
        })
        .Controller<UiIconDice>(
            {{"imgBody", &UiIconDice::imgBody}, {"imgDots", &UiIconDice::imgDots}, {"imgBg", &UiIconDice::imgBg}});
}

void RegisterDiceWidgetTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(widget_address::kIconDice),
                         [] { return IconDiceNode("ui_icon_dice", 94.0f); });
}

} // namespace korvane
