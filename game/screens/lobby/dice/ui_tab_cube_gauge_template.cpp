// The bonus gauge of a cube side: a row of parts and the bonus value beside it, and the part the
// gauge makes its parts from.

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/screens/lobby/dice/ui_tab_cube_gauge.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

// One part of the row, 28 by 40 units. The size is given twice: Size sets the rect itself and
// LayoutSize is for the row that holds it, as partRoot does not expand its children.
ui::Node GaugePartTemplate()
{
    return ui::Rect("ui_bonus_gage_part",
                    {ui::Image("imgPart").Stretch().Color({0.3f, 0.3f, 0.35f, 1.0f}).Raycast(false)})
        .Size({28.0f, 40.0f})
        .LayoutSize(28.0f, 40.0f)
        .Controller<UiBonusGaugePart>({{"imgPart", &UiBonusGaugePart::ImgPart}});
}

} // namespace

// partRoot is built empty. At a width of 400 and a spacing of 6 it has room for 11 parts (11 * 28
// + 10 * 6 = 368), while a twelfth would need 402. The binding list finds its fields by node name,
// so partRoot and statTxt must be spelled alike in both places.
ui::Node BonusGaugeTemplate()
{
    return ui::Rect("ui_cube_bonus_gauge",
                    {ui::HorizontalLayout("partRoot")
                         .Anchor({0.38f, 0.5f})
                         .Size({400.0f, 50.0f})
                         .Spacing(6.0f)
                         .ExpandChildren(false, false)
                         .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT),
                     StatTextNode("statTxt", EStat::HP, {170.0f, 50.0f}, 30.0f)
                         .Anchor({0.86f, 0.5f})
                         .Align(engine::ETextAnchor::MIDDLE_LEFT)})
        .Size({600.0f, 60.0f})
        .Controller<UiCubeBonusGauge>(
            {{"partRoot", &UiCubeBonusGauge::PartRoot}, {"statTxt", &UiCubeBonusGauge::StatTxt}});
}

void RegisterCubeGaugeTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(cube_address::kBonusGaugePart), GaugePartTemplate);
    ui::RegisterTemplate(store, std::string(cube_address::kBonusGauge), BonusGaugeTemplate);
}

} // namespace korvane
