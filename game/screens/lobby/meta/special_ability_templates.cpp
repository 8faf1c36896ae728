// The special-ability tab's templates. The tab shows the trophy counter at the top and the board
// in a scroll view below it; the board has a layer of lines under a layer of slots and separators,
// and holds the info panel. A slot is a square with one frame per tier, the icon, the dim cover
// and the badge; a separator is a band across the board with the level it waits for; the info
// panel stacks the description over the cost and master button.
#include <string>
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/screens/lobby/meta/ui_special_ability.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/effects/ui_effect_motion.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"

namespace korvane {

namespace {

// Besides sizing the slot, this puts the slot's lineRoot at its centre, 100 units in and up, and
// gives the board its slot width and height, so the three change together.
constexpr float kSlotSize = 200.0f;
constexpr engine::Vector2 kBoardMinSize{1080.0f, 1400.0f};
constexpr engine::Vector2 kInfoSize{600.0f, 440.0f};
const engine::Color kBoardColor{0.1f, 0.12f, 0.17f, 1.0f};
const engine::Color kPanelColor{0.16f, 0.18f, 0.26f, 1.0f};
const engine::Color kButtonColor{0.25f, 0.55f, 0.35f, 1.0f};
const engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};
const engine::Color kDotColor{0.9f, 0.15f, 0.15f, 1.0f};
const engine::Color kLineColor{0.3f, 0.32f, 0.4f, 1.0f};
const engine::Color kFillColor{0.95f, 0.8f, 0.3f, 1.0f};
// The slot builds one frame per colour, but the 3 is written out in both loops of SlotTemplate and
// in the board's tierMax. A further tier needs a colour here and all of those raised; a build loop
// that ran past this array would read beyond its end.
const engine::Color kTierColors[] = {
    {0.45f, 0.5f, 0.6f, 1.0f},
    {0.3f, 0.55f, 0.85f, 1.0f},
    {0.7f, 0.4f, 0.85f, 1.0f},
};

// A pivot set once the children are built keeps them where their anchors put them.
ui::Node::Step PivotAfterChildren(engine::Vector2 pivot)
{
    // The pivot is copied into the step, since the step runs after this function has returned.
    // With anchor and pivot both at the lower left, a position names the piece's own lower left
    // corner: a slot placed at 40, 40 covers 40 to 240 on both axes.
    return [pivot](ui::BuildContext&, engine::GameObject& object) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(&object))
            rect->SetPivot(pivot);
    };
}

ui::Node SlotTemplate()
{
    using T = UiSpecialAbilitySlot;
    // The frames fill the same area, and rtIconRoot is added after them so that the icon lies over
    // whichever is shown. Its inset of 24 on each side leaves the icon a square of 200 - 48 = 152
    // units.
    std::vector<ui::Node> enable;
    for (int i = 0; i < 3; ++i)
        enable.push_back(ui::Image("imgTier" + std::to_string(i)).Stretch().Color(kTierColors[i]).Raycast(false));
    enable.push_back(ui::Rect("rtIconRoot").Stretch({24, 24, 24, 24}));
    return ui::Rect("ui_special_ability_slot",
                    {
                        ui::Image("imgBg").Stretch().Color(kPanelColor).Raycast(false),
                        ui::Rect("goEnable", std::move(enable)).Stretch(),
                        ui::Image("imgDim").Stretch().Color(kDimColor).Raycast(false).With<UiLiesOver>(),
                        ui::RedDot("redDot", ui::Image("dot").Stretch().Color(kDotColor))
                            .Anchor({0.9f, 0.9f})
                            .Size({36.0f, 36.0f}),
                        ui::Rect("lineRoot")
                            .Anchor({0.0f, 0.0f})
                            .Size({0.0f, 0.0f})
                            .Position({kSlotSize * 0.5f, kSlotSize * 0.5f}),
                    })
        .Anchor({0.0f, 0.0f})
        .After(PivotAfterChildren({0.0f, 0.0f}))
        .Size({kSlotSize, kSlotSize})
        .With<RaycastCollider>()
        .Controller<T>({{"goEnable", &T::goEnable},
                        {"goEnable/rtIconRoot", &T::rtIconRoot},
                        {"imgDim", &T::imgDim},
                        {"redDot", &T::redDot},
                        {"lineRoot", &T::lineRoot}})
        .After([](ui::BuildContext&, engine::GameObject& object) {
            auto* slot = object.GetComponent<UiSpecialAbilitySlot>();
            if (!slot)
                return;
            slot->imgTier.clear();
            // Fills imgTier in colour order, so index 1 is the frame in kTierColors[1]. The lookup
            // relies on the names given when the frames were built, and a frame that is not found
            // is left out, which would shift the ones after it.
            for (int i = 0; i < 3; ++i)
                if (engine::Transform* tier = object.GetTransform()->Find("goEnable/imgTier" + std::to_string(i)))
                    slot->imgTier.emplace_back(tier->GetGameObject()->GetComponent<engine::Image>());
        });
}

// A line from its own place along its root's width; the fill grows from the start.
ui::Node LineTemplate()
{
    // The root is a point without size, placed where the line starts. lineRoot hangs from it by
    // the middle of its left edge, so widening it moves the far end alone and turning it swings it
    // about the start. A width of 300 reaches from 0 to 300, with 8 units to either side of the
    // axis.
    return ui::Rect("ui_line_linked",
                    {ui::Rect("lineRoot",
                              {ui::Image("imgLine").Stretch().Color(kLineColor).Raycast(false),
                               ui::Image("imgFill")
                                   .Stretch()
                                   .Color(kFillColor)
                                   .Raycast(false)
                                   .Configure<engine::Image>([](engine::Image& image) {
                                       image.SetType(engine::EImageType::FILLED);
                                       image.SetFillMethod(engine::EFillMethod::HORIZONTAL);
                                       image.SetFillAmount(0.0f);
                                   })})
                         .Anchor({0.0f, 0.5f})
                         .After(PivotAfterChildren({0.0f, 0.5f}))
                         .Size({0.0f, 16.0f})})
        .Anchor({0.0f, 0.0f})
        .Size({0.0f, 0.0f})
        .With<UiLiesOver>()
        .Controller<UiLineLinked>(
            {{"lineRoot", &UiLineLinked::lineRoot}, {"lineRoot/imgFill", &UiLineLinked::imgFill}});
}

ui::Node SeparatorTemplate()
{
    // The texts are placed by fractions of the 1080 wide band: the fixed Lv. covers about 25 to
    // 105 and the value 112 to 212. The controller is given txtValue alone, as the prefix does not
    // change.
    return ui::Rect("ui_special_ability_seperator",
                    {ui::Image("imgBand").Stretch().Color({0.55f, 0.2f, 0.2f, 0.6f}).Raycast(false),
                     ui::Text("txtLv", "Lv.").Font(30.0f).Anchor({0.06f, 0.5f}).Size({80.0f, 50.0f}),
                     ui::Text("txtValue").Font(30.0f).Anchor({0.15f, 0.5f}).Size({100.0f, 50.0f})})
        .Anchor({0.0f, 0.0f})
        .After(PivotAfterChildren({0.0f, 0.0f}))
        .Size({kBoardMinSize.x, 56.0f})
        .Controller<UiSeperator>({{"txtValue", &UiSeperator::txtValue}});
}

ui::Node InfoPanelNode()
{
    using T = UiSpecialAbilityInfoPopup;
    ui::Node desc = ui::Rect("panelDesc",
                             {ui::Image("imgBg").Stretch().Color(kPanelColor).Raycast(false),
                              LocText("localName", "", 36.0f)
                                  .Anchor({0.5f, 0.85f})
                                  .Size({560.0f, 56.0f})
                                  .Align(engine::ETextAnchor::MIDDLE_CENTER),
                              LocText("localDesc", "", 26.0f)
                                  .Anchor({0.5f, 0.5f})
                                  .Size({560.0f, 110.0f})
                                  .Align(engine::ETextAnchor::MIDDLE_CENTER),
                              ui::Text("txtRequire")
                                  .Font(24.0f)
                                  .Color({1.0f, 0.45f, 0.4f, 1.0f})
                                  .Anchor({0.5f, 0.13f})
                                  .Size({560.0f, 44.0f})
                                  .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                        .LayoutSize(kInfoSize.x, 280.0f);
    ui::Node button = ui::Rect("panelBtn",
                               {ui::Image("imgBg").Stretch().Color(kPanelColor).Raycast(false),
                                ui::Rect("currencyCost",
                                         {ui::Image("ImgIcon").Anchor({0.2f, 0.5f}).Size({50.0f, 50.0f}).Raycast(false),
                                          ui::Text("TxtValue").Font(30.0f).Anchor({0.65f, 0.5f}).Size({140.0f, 56.0f})})
                                    .Anchor({0.24f, 0.5f})
                                    .Size({240.0f, 70.0f})
                                    .Controller<UiCurrencyCost>({{"ImgIcon", &UiCurrencyCost::ImgIcon},
                                                                 {"TxtValue", &UiCurrencyCost::TxtValue}}),
                                ui::Button("btnMaster",
                                           {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                                            LocText("txtMaster", "special_ability_btn_master", 32.0f)
                                                .Stretch()
                                                .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                                    .Anchor({0.72f, 0.5f})
                                    .Size({260.0f, 90.0f})})
                          .LayoutSize(kInfoSize.x, 160.0f);
    // Children stretch in width but not in height, so the 280 of panelDesc and the 160 of panelBtn
    // add up to the panel's 440 and must change along with kInfoSize. The pivot in the middle of
    // the bottom edge makes the panel stand on the point it is placed at: at x = 540 it covers 240
    // to 840. The path "." binds the layout group on the panel's own node.
    return ui::VerticalLayout("uiSpecialAbilityInfo", {std::move(desc), std::move(button)})
        .Anchor({0.0f, 0.0f})
        .After(PivotAfterChildren({0.5f, 0.0f}))
        .Size(kInfoSize)
        .ExpandChildren(true, false)
        .With<RaycastCollider>()
        .With<UiLiesOver>()
        .With<UiScaleTweenAnim>([](UiScaleTweenAnim& anim) {
            // The panel grows from 0.8 of its size, 480 by 352, upwards from its bottom pivot.
            // OUT_BACK runs a little past 1.0 before it settles.
            anim.AnimWhenActive = false;
            anim.easeType = engine::EEase::OUT_BACK;
            anim.startScale = {0.8f, 0.8f};
            anim.destScale = {1.0f, 1.0f};
        })
        .Controller<T>({{"panelDesc/localName", &T::localName},
                        {"panelDesc/localDesc", &T::localDesc},
                        {"panelDesc/txtRequire", &T::txtRequire},
                        {"panelBtn/currencyCost", &T::currencyCost},
                        {"panelBtn/btnMaster", &T::btnMaster},
                        {"panelDesc", &T::panelDesc},
                        {"panelBtn", &T::panelBtn},
                        {".", &T::layoutGroup}})
        .OnClick("panelBtn/btnMaster", &T::OnClickActivation);
}

ui::Node BoardNode()
{
    using T = UiSpecialAbilityBoard;
    // The order of the children sets the layers: lineRoot before slotRoot keeps lines under slots,
    // and the info panel comes last to lie over both. As a child of the board, the panel scrolls
    // along with the slots.
    return ui::Rect("board",
                    {ui::Image("imgBoard").Stretch().Color(kBoardColor).Raycast(false), ui::Panel("lineRoot"),
                     ui::Panel("slotRoot"), InfoPanelNode()})
        .Anchor({0.0f, 0.0f})
        .After(PivotAfterChildren({0.0f, 0.0f}))
        .Size(kBoardMinSize)
        .With<RaycastCollider>()
        .With<UiLiesOver>()
        .Controller<T>({{"lineRoot", &T::lineRoot}, {"slotRoot", &T::slotRoot}}, [](T& board) {
            // tierMax has to match the three frames a slot holds. With the sizes below, three
            // columns take 40 + 3 * 200 + 2 * 140 + 40 = 960 units and fit the board's 1080, while
            // four would take 1300. The top padding of 460 is the info panel's height of 440 and
            // 20 more.
            board.tierMax = 3;
            board.slotWidth = kSlotSize;
            board.slotHeight = kSlotSize;
            board.paddingLeft = 40.0f;
            board.paddingRight = 40.0f;
            // Room over the top row for the info panel of its abilities.
            board.paddingTop = 460.0f;
            board.paddingBottom = 40.0f;
            board.spacingHorz = 140.0f;
            board.spacingVert = 120.0f;
        });
}

} // namespace

// The tab is returned as a node to be placed in a screen, not registered under an address. The
// field paths start below its root, so they hold for any name passed in.
ui::Node SpecialAbilityTabNode(std::string name)
{
    using T = UiTabViewSpecialAbility;
    ui::Node view = ui::ScrollView<UiScrollRect>("scroll", BoardNode())
                        .Stretch({0, 0, 130, 0})
                        .Configure<engine::ScrollRect>(
                            [](engine::ScrollRect& scroll) {
                                scroll.SetHorizontal(true);
                                scroll.SetVertical(true);
                            },
                            "both axes")
                        .With<UiControlScrollRect>();
    // The path viewRoot/scroll is listed twice because scroll and controlScrollRect are separate
    // components on one node. The board is the scroll view's content, hence the Viewport step in
    // its path.
    return ui::Rect(
               std::move(name),
               {ui::Panel("viewRoot",
                          {ui::Currency("UiTrophy", "special_ability_trophy").Anchor({0.5f, 0.96f}), std::move(view)})})
        .LayoutSize(1080.0f, -1.0f)
        .Controller<T>({{"viewRoot/scroll/Viewport/board", &T::board},
                        {"viewRoot/scroll", &T::scroll},
                        {"viewRoot/UiTrophy", &T::UiTrophy},
                        {"viewRoot/scroll", &T::controlScrollRect}},
                       [](T& view) { view.KeepActivation = true; });
}

// Slots, lines and separators have addresses so that they can be built apart from the tab. The
// board and its info panel need none, as SpecialAbilityTabNode builds them in place.
void RegisterSpecialAbilityTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(special_ability_address::kSlot), SlotTemplate);
    ui::RegisterTemplate(store, std::string(special_ability_address::kLine), LineTemplate);
    ui::RegisterTemplate(store, std::string(special_ability_address::kSeparator), SeparatorTemplate);
}

} // namespace korvane
