// The shop's templates. A product card is a panel with the product's name over its icon, the
// description under it and the buy button with the price at the bottom; the bonus mark sits in the
// top corner and the lock overlay, when the card has one, covers the whole card. A group cell has
// its title over a grid of cards, three to a row; the daily group adds the reroll row under it.
#include "game/screens/lobby/shop/shop_templates.h"

#include <array>

#include "engine/anim/timeline_asset.h"
#include "engine/anim/timeline_director.h"
#include "engine/assets/asset_store.h"
#include "engine/render/particle_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/progression/features/feature.h"
#include "game/screens/lobby/shop/ui_gacha.h"
#include "game/screens/lobby/shop/ui_remove_ads.h"
#include "game/screens/lobby/shop/ui_shop.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"
#include "game/ui/ui_toggle.h"

namespace korvane {

namespace {

// A reference of a card or cell class to a field its base declares.
template <class T, class F, class B> ui::Reference<T> R(std::string path, F B::*field)
{
    // Writing &TCard::localName gives a pointer to a member of whichever class declares localName,
    // so B is deduced as that class, not as the card. The cast turns it into a member of T, the
    // type ui::Reference<T> is built on. It holds as long as B is T itself or an unambiguous,
    // non-virtual base of T.
    return ui::Reference<T>(std::move(path), static_cast<F T::*>(field));
}

// The group cells and the tab itself both take this width, so a cell fills the page from side to
// side.
constexpr float kPageWidth = 1080.0f;
// The width is tied to the page: a group's grid has 1080 - 30 - 30 = 1020 units, which is exactly
// three cards of 330 and two gaps of 15. A card even slightly wider would leave room for only two
// in a row.
constexpr engine::Vector2 kCardSize{330.0f, 385.0f};
const engine::Color kCardColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kTitleColor{0.14f, 0.16f, 0.23f, 1.0f};
const engine::Color kButtonColor{0.25f, 0.55f, 0.35f, 1.0f};
// Besides the ad button this colours the daily group's reroll button and the legend card's second
// buy button, so a change here reaches those as well.
const engine::Color kAdColor{0.55f, 0.35f, 0.75f, 1.0f};
// The 0.7 alpha lets 30 percent of what lies beneath show through. The lock cover, the sold-out
// overlays and the popup backdrops share it.
const engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.7f};
const engine::Color kBonusColor{0.85f, 0.5f, 0.1f, 1.0f};

// A currency cost: the currency's icon and the amount.
ui::Node CostNode(std::string name, engine::Vector2 size)
{
    // Both parts scale with the size given. For {270, 70} the icon is 49 units square and spans 16
    // to 65 across, and the text is 183.6 wide and spans about 76 to 259, so the two stay apart.
    // The child names are the paths the UiCurrencyCost references look up, so a rename has to be
    // made in both places.
    return ui::Rect(std::move(name),
                    {ui::Image("ImgIcon").Anchor({0.15f, 0.5f}).Size({size.y * 0.7f, size.y * 0.7f}).Raycast(false),
                     ui::Text("TxtValue").Font(30.0f).Anchor({0.62f, 0.5f}).Size({size.x * 0.68f, size.y})})
        .Size(size)
        .Controller<UiCurrencyCost>({{"ImgIcon", &UiCurrencyCost::ImgIcon}, {"TxtValue", &UiCurrencyCost::TxtValue}});
}

// A card's bonus badge in its upper right corner: the bonus item's icon and amount.
ui::Node BonusBadge()
{
    // On a 330 by 385 card the badge spans 199 to 329 across and about 275 to 325 upwards, just
    // inside the right edge and just below the name. It overlaps the icon's right side, so it has
    // to come after the icon among the children. The node name goBunus is part of the paths in
    // AddBadgeAndLockRefs and must keep this spelling there too.
    return ui::Rect("goBunus",
                    {ui::Image("imgBonusBg").Stretch().Color(kBonusColor).Raycast(false),
                     ui::Image("imgBonusIcon").Anchor({0.22f, 0.5f}).Size({40.0f, 40.0f}).Raycast(false),
                     ui::Text("txtBonusAmount").Font(24.0f).Anchor({0.66f, 0.5f}).Size({80.0f, 44.0f})})
        .Anchor({0.8f, 0.78f})
        .Size({130.0f, 50.0f});
}

// A card's lock cover: the dim over the whole card with the condition that opens it.
ui::Node LockCover()
{
    // imgDim keeps its raycasts, unlike the decorative images, so while the cover is shown it
    // takes the touches that would otherwise reach the buy button under it. The condition text
    // starts with an empty key, and BindDim hands its Localizer to the UiProductDim component.
    return ui::Rect("dimLock",
                    {ui::Image("imgDim").Stretch().Color(kDimColor),
                     LocText("txtCondition", "", 28.0f)
                         .Anchor({0.5f, 0.5f})
                         .Size({300.0f, 80.0f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Stretch()
        .With<UiProductDim>()
        .With<UiLiesOver>();
}

// What every card's view binds of the badge and the lock cover.
template <class TCard> void AddBadgeAndLockRefs(ui::References<TCard>& refs)
{
    // The paths start at the card's root and repeat the node names from BonusBadge and LockCover.
    // R is used throughout because TCard may inherit these fields rather than declare them.
    refs.push_back(R<TCard>("goBunus", &TCard::goBunus));
    refs.push_back(R<TCard>("goBunus/imgBonusIcon", &TCard::imgBonusIcon));
    refs.push_back(R<TCard>("goBunus/txtBonusAmount", &TCard::txtBonusAmount));
    refs.push_back(R<TCard>("dimLock", &TCard::dimLock));
}

// What every card shows; extra holds the card's own parts, between the icon and the buttons.
std::vector<ui::Node> CardParts(bool costWidget, std::vector<ui::Node> extra)
{
    // Heights are fractions of the card counted from the bottom. With 385 units the icon spans
    // about 189 to 319, the description 123 to 189 and the buy button 10 to 90. The strip between
    // 90 and 123 is where the limit line of the limited and daily cards goes, so enlarging the
    // description or the button eats into it.
    std::vector<ui::Node> parts = {
        ui::Image("imgBg").Stretch().Color(kCardColor).Raycast(false),
        LocText("txtName", "", 30.0f)
            .Anchor({0.5f, 0.92f})
            .Size({300.0f, 48.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        ui::Rect("iconRoot", {ui::Image("imgIcon").Stretch().Raycast(false)})
            .Anchor({0.5f, 0.66f})
            .Size({130.0f, 130.0f}),
        LocText("txtDesc", "", 17.0f)
            .Anchor({0.5f, 0.405f})
            .Size({310.0f, 66.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
    };
    ui::Node buy = ui::Button("btnBuy", {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false)})
                       .Anchor({0.5f, 0.13f})
                       .Size({290.0f, 80.0f});
    // The flag picks what the button holds: one currencyCost node, or a separate iconPrice and
    // txtPrice. CardRefs must be given the same value, since it binds the price pair only when the
    // flag is false. A card that passes true binds btnBuy/currencyCost among its own references,
    // as DailyCard does.
    if (costWidget)
        buy.Child(CostNode("currencyCost", {270.0f, 70.0f}).Anchor({0.5f, 0.5f}));
    else
        buy.Add({ui::Image("iconPrice").Anchor({0.15f, 0.5f}).Size({50.0f, 50.0f}).Raycast(false),
                 ui::Text("txtPrice").Font(30.0f).Anchor({0.6f, 0.5f}).Size({200.0f, 70.0f})});
    // The button is moved into the list only after its price parts are attached, because the local
    // node is not to be used after the move.
    parts.push_back(std::move(buy));
    // The card's own parts follow the button, so a stretched one such as goSoldOut lies over the
    // name, the icon and the button.
    for (ui::Node& node : extra)
        parts.push_back(std::move(node));
    // The badge and then the lock cover go last, which puts the cover above everything else, the
    // sold-out overlay included. Neither is hidden at this point, in contrast to the badge of a
    // gacha card.
    parts.push_back(BonusBadge());
    parts.push_back(LockCover());
    return parts;
}

// Builds the references that go with CardParts: the shared fields first, then the card's own.
// costWidget has to match the value given to CardParts, or the list would name price nodes that
// the card does not have, or leave out ones it does.
template <class TCard> ui::References<TCard> CardRefs(bool costWidget, ui::References<TCard> own)
{
    // These go through R because the shared fields may sit in a base of the card's class. The
    // card's own fields in the own list can mostly be written as a plain path and member pair.
    ui::References<TCard> refs{R<TCard>("txtName", &TCard::localName), R<TCard>("txtDesc", &TCard::localDesc),
                               R<TCard>("iconRoot", &TCard::iconRoot), R<TCard>("btnBuy", &TCard::btnBuy)};
    AddBadgeAndLockRefs(refs);
    if (!costWidget) {
        refs.push_back(R<TCard>("btnBuy/txtPrice", &TCard::txtPrice));
        refs.push_back(R<TCard>("btnBuy/iconPrice", &TCard::iconPrice));
    }
    for (auto& ref : own)
        refs.push_back(std::move(ref));
    return refs;
}

// The lock overlay's condition text.
void BindDim(ui::BuildContext&, engine::GameObject& card)
{
    // The card's references fill fields of the card's controller, while localCondition belongs to
    // the UiProductDim component on a child, so it is set here by looking the nodes up. Each
    // lookup is checked, and a card without the cover, its component or its text is simply left as
    // it is.
    engine::Transform* dim = card.GetTransform()->Find("dimLock");
    auto* overlay = dim ? dim->GetGameObject()->GetComponent<UiProductDim>() : nullptr;
    engine::Transform* text = dim ? dim->Find("txtCondition") : nullptr;
    if (overlay && text)
        overlay->localCondition = text->GetGameObject()->GetComponent<Localizer>();
}

// The limited flag decides two things that belong together: whether the limit line and the
// sold-out overlay are built, and whether the controller is the class with fields for them. Both
// kinds show a price text rather than a currency cost.
ui::Node PackageCard(std::string name, bool limited)
{
    // Stays empty for an unlimited card, which then has just the common parts.
    std::vector<ui::Node> extra;
    // The limit line is centred at 0.28 of 385, about 108 units up, and so fills the strip between
    // the description and the buy button. The sold-out overlay stretches over the card and starts
    // hidden; goSoldOut is bound to the controller as one node, so the dim and its text are
    // switched together.
    if (limited)
        extra = {LocText("txtLimit", "shop_limit", 24.0f)
                     .Anchor({0.5f, 0.28f})
                     .Size({300.0f, 36.0f})
                     .Align(engine::ETextAnchor::MIDDLE_CENTER),
                 ui::Rect("goSoldOut",
                          {ui::Image("imgSoldOut").Stretch().Color(kDimColor),
                           LocText("txtSoldOut", "shop_sold_out", 36.0f)
                               .Anchor({0.5f, 0.5f})
                               .Size({300.0f, 60.0f})
                               .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                     .Stretch()
                     .Hidden()
                     .With<UiLiesOver>()};
    ui::Node card = ui::Rect(std::move(name), CardParts(false, std::move(extra))).Size(kCardSize).After(BindDim);
    // A separate controller class is needed here because the references below name localLimit and
    // goSoldOut, whose nodes this card does not have.
    if (!limited)
        return card.Controller<UiDiceProductPackage>(CardRefs<UiDiceProductPackage>(false, {}));
    return card.Controller<UiDiceProductLimitPackage>(CardRefs<UiDiceProductLimitPackage>(
        false,
        {{"txtLimit", &UiDiceProductLimitPackage::localLimit}, {"goSoldOut", &UiDiceProductLimitPackage::goSoldOut}}));
}

// Differs from the limited package cards in three ways: it costs a currency instead of showing a
// price text, its sold-out overlay also has a restock time, and it has a back surface.
ui::Node DailyCard()
{
    // Sold-out text and restock time share one overlay without touching: on a 385-unit card the
    // first spans 201 to 261 upwards and the second 129 to 179. rtBackSurface is opaque and comes
    // after goSoldOut, so when shown it hides the card's face, the sold-out state included. Both
    // start hidden.
    std::vector<ui::Node> extra = {
        LocText("txtLimit", "shop_limit", 24.0f)
            .Anchor({0.5f, 0.28f})
            .Size({300.0f, 36.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        ui::Rect("goSoldOut",
                 {ui::Image("imgSoldOut").Stretch().Color(kDimColor),
                  LocText("txtSoldOut", "shop_sold_out", 36.0f)
                      .Anchor({0.5f, 0.6f})
                      .Size({300.0f, 60.0f})
                      .Align(engine::ETextAnchor::MIDDLE_CENTER),
                  ui::Text("txtTimeFillStock")
                      .Font(28.0f)
                      .Anchor({0.5f, 0.4f})
                      .Size({300.0f, 50.0f})
                      .Align(engine::ETextAnchor::MIDDLE_CENTER)})
            .Stretch()
            .Hidden()
            .With<UiLiesOver>(),
        ui::Image("rtBackSurface").Stretch().Color(kTitleColor).Hidden().With<UiLiesOver>(),
    };
    // The true passed to CardParts and the true passed to CardRefs are one choice and have to
    // change together. With it, CardRefs adds no price references, and the cost node is bound in
    // the list below instead.
    return ui::Rect("product_random_daily", CardParts(true, std::move(extra)))
        .Size(kCardSize)
        .After(BindDim)
        .Controller<UiProductDaily>(
            CardRefs<UiProductDaily>(true,
                                     {{"btnBuy/currencyCost", &UiProductDaily::CurrencyCost},
                                      {"txtLimit", &UiProductDaily::localLimit},
                                      {"goSoldOut", &UiProductDaily::goSoldOut},
                                      {"goSoldOut/txtTimeFillStock", &UiProductDaily::txtTimeFillStock},
                                      {"rtBackSurface", &UiProductDaily::rtBackSurface}}));
}

// A product group's cell: the title, the grid of cards and, for the daily group, the reroll row.
template <class TGroup> ui::Node GroupCell(std::string name, std::string titleKey, bool reroll)
{
    // The title bar is anchored to both sides, so its width is an offset from the cell's: 0 means
    // the full 1080, and the text's -60 means 1020, in line with the grid. The grid keeps 110
    // units free at the top for the 100-unit title, and 110 at the bottom for the 90-unit reroll
    // row. The bottom space is kept even in groups without that row. The grid starts without
    // cards.
    std::vector<ui::Node> parts = {
        // The cell's own area takes the touches that scroll the list.
        ui::Image("imgCell").Stretch().Color({0.0f, 0.0f, 0.0f, 0.0f}),
        ui::Image("imgTitle")
            .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
            .Pivot({0.5f, 1.0f})
            .Size({0.0f, 100.0f})
            .Color(kTitleColor)
            .Raycast(false),
        LocText("TxtCategory", std::move(titleKey), 40.0f)
            .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
            .Pivot({0.5f, 1.0f})
            .Size({-60.0f, 100.0f})
            .Align(engine::ETextAnchor::MIDDLE_LEFT),
        ui::GridLayout("Grid", kCardSize)
            .Stretch({30, 30, 110, 110})
            .Spacing(15.0f)
            .ChildAlignment(engine::EChildAlignment::UPPER_CENTER),
    };
    ui::References<TGroup> refs{R<TGroup>("Grid", &TGroup::Grid), R<TGroup>("TxtCategory", &TGroup::TxtCategory)};
    // This is an ordinary if, so the block is compiled for every TGroup, including those built
    // with reroll false. Each group class therefore needs the four fields named below, declared or
    // inherited, even when nothing is bound to them.
    if (reroll) {
        // Both parts of the row stand on the cell's bottom edge, since their pivot is at the
        // bottom. The button spans 596 to 916 across and the text beside it 120 to 420. Inside the
        // button the cost takes 12 to 212 and the remaining count 232 to 312.
        parts.push_back(ui::Button("BtnChangeDisplay",
                                   {ui::Image("imgBtn").Stretch().Color(kAdColor).Raycast(false),
                                    CostNode("CostChangeDisplay", {200.0f, 70.0f}).Anchor({0.35f, 0.5f}),
                                    ui::Text("TxtRemainChange").Font(30.0f).Anchor({0.85f, 0.5f}).Size({80.0f, 70.0f})})
                            .Anchors({0.7f, 0.0f}, {0.7f, 0.0f})
                            .Pivot({0.5f, 0.0f})
                            .Size({320.0f, 90.0f}));
        parts.push_back(ui::Text("TxtRemainNextCharge")
                            .Font(30.0f)
                            .Anchors({0.25f, 0.0f}, {0.25f, 0.0f})
                            .Pivot({0.5f, 0.0f})
                            .Size({300.0f, 90.0f}));
        // The cost and the count are children of the button, so their paths go through it; the
        // charge text is a sibling of the button and is bound by its name alone.
        refs.push_back(R<TGroup>("BtnChangeDisplay", &TGroup::BtnChangeDisplay));
        refs.push_back(R<TGroup>("BtnChangeDisplay/CostChangeDisplay", &TGroup::CostChangeDisplay));
        refs.push_back(R<TGroup>("BtnChangeDisplay/TxtRemainChange", &TGroup::TxtRemainChange));
        refs.push_back(R<TGroup>("TxtRemainNextCharge", &TGroup::TxtRemainNextCharge));
    }
    // Copied before name is moved into the cell on the next line. The step given to Do captures
    // its own copy, so it does not depend on anything local to this function.
    const std::string identifier = name;
    // The height fits one row: 615 less 110 above and below leaves 395 for a card of 385. A second
    // row would need 785 for the grid. The word template before BindRefs is required because the
    // type of the expression depends on TGroup.
    return ui::CellView<TGroup>(std::move(name), std::move(parts))
        .Size({kPageWidth, 615.0f})
        .template BindRefs<TGroup>(std::move(refs))
        .Do([identifier](ui::BuildContext&, engine::GameObject& object) {
            // Six groups are built from the same class UiBasicProductGroup, so the type alone
            // cannot tell their cells apart. The identifier is the node's name, for example
            // product_group_dice.
            if (auto* cell = object.GetComponent<TGroup>())
                cell->SetCellIdentifier(identifier);
        });
}

// Holds views and pointers only. The table below is constexpr, so they refer to text with static
// lifetime, and a copy of a row stays valid inside a stored function.
struct GroupInfo {
    std::string_view address;
    const char* name;
    const char* titleKey;
};

// A row here is enough to register another group that has no reroll row. The count must be changed
// with it: too many rows do not compile, while a count larger than the rows leaves entries with a
// null name, from which GroupCell could not build a string.
constexpr std::array<GroupInfo, 6> kPlainGroups = {{
    {shop_address::kGroupDice, "product_group_dice", "shop_group_dice"},
    {shop_address::kGroupDiceLegend, "product_group_dice_legend", "shop_group_dice_legend"},
    {shop_address::kGroupNewbie, "product_group_newbie", "shop_group_newbie"},
    {shop_address::kGroupPackageDia, "product_group_package_dia", "shop_group_package_dia"},
    {shop_address::kGroupPackageWeekly, "product_group_package_weekly", "shop_group_package_weekly"},
    {shop_address::kGroupPackageMonthly, "product_group_package_monthly", "shop_group_package_monthly"},
}};

// ---- the gacha ----

// A half-width buy button holding a currency cost.
ui::Node CostButton(std::string name, std::string costName, float x, engine::Color color)
{
    // Two of these fit side by side on a 330-unit card: at x 0.26 the button spans about 11 to
    // 161, and at 0.74 about 169 to 319. Their height and level are those of the full-width buy
    // button on the other cards. The cost node is named by the caller so that two on one card have
    // different names.
    return ui::Button(std::move(name),
                      {ui::Image("imgBtn").Stretch().Color(color).Raycast(false),
                       CostNode(std::move(costName), {140.0f, 70.0f}).Anchor({0.5f, 0.5f})})
        .Anchor({x, 0.13f})
        .Size({150.0f, 80.0f});
}

// The parts of a gacha card: name, probability button, icon, the two buttons and the texts above them.
std::vector<ui::Node> GachaParts(std::vector<ui::Node> extra)
{
    // The name is shifted right and narrowed to make room for the probability button: the button
    // spans 8 to 58 across and the name about 66 to 316. There is no description node, which
    // leaves the space under the icon to the pity texts. The buy button takes just the left half,
    // and the right half is for the button in extra.
    std::vector<ui::Node> parts = {
        ui::Image("imgBg").Stretch().Color(kCardColor).Raycast(false),
        LocText("txtName", "", 30.0f)
            .Anchor({0.58f, 0.92f})
            .Size({250.0f, 48.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        ui::Button("btnProbability",
                   {ui::Image("imgInfo").Stretch().Color(kTitleColor).Raycast(false),
                    ui::Text("txtInfo", "?").Font(30.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
            .Anchor({0.1f, 0.92f})
            .Size({50.0f, 50.0f}),
        ui::Rect("iconRoot", {ui::Image("imgIcon").Stretch().Raycast(false)})
            .Anchor({0.5f, 0.66f})
            .Size({130.0f, 130.0f}),
        CostButton("btnBuy", "currencyCost", 0.26f, kButtonColor),
    };
    for (ui::Node& node : extra)
        parts.push_back(std::move(node));
    // The badge starts hidden on gacha cards, so it appears only if something turns it on. The
    // lock cover is not hidden and again comes last, over the parts from extra.
    parts.push_back(BonusBadge().Hidden());
    parts.push_back(LockCover());
    return parts;
}

// One style for the small lines of the gacha cards; the width is passed in because a line is
// either 300 units, across the card, or 150, the width of the button beneath it.
ui::Node GachaText(std::string name, std::string key, engine::Vector2 anchor, float width)
{
    return LocText(std::move(name), std::move(key), 22.0f)
        .Anchor(anchor)
        .Size({width, 34.0f})
        .Align(engine::ETextAnchor::MIDDLE_CENTER);
}

// The counterpart of CardRefs for GachaParts. It has no path for a description or a price text,
// since gacha cards have neither node; the cost widgets are bound in each card's own list.
template <class TCard> ui::References<TCard> GachaRefs(ui::References<TCard> own)
{
    ui::References<TCard> refs{R<TCard>("txtName", &TCard::localName), R<TCard>("iconRoot", &TCard::iconRoot),
                               R<TCard>("btnBuy", &TCard::btnBuy)};
    AddBadgeAndLockRefs(refs);
    for (auto& ref : own)
        refs.push_back(std::move(ref));
    return refs;
}

// The right half holds the ad button, with the number of ads left inside it and the reset time
// directly above: the time spans about 91 to 125 upwards and the button ends at 90.
ui::Node GachaDiceCard()
{
    using T = UiDiceGachaDiceProduct;
    std::vector<ui::Node> extra = {
        GachaText("txtPity", "shop_pity_epic", {0.5f, 0.38f}, 300.0f),
        ui::Button("btnAd",
                   {ui::Image("imgBtn").Stretch().Color(kAdColor).Raycast(false),
                    LocText("txtAd", "shop_ad", 26.0f).Anchor({0.27f, 0.5f}).Size({66.0f, 60.0f}),
                    ui::Text("txtAdRemain").Font(24.0f).Anchor({0.73f, 0.5f}).Size({74.0f, 60.0f})})
            .Anchor({0.74f, 0.13f})
            .Size({150.0f, 80.0f}),
        ui::Text("txtRemainTimeResetAd")
            .Font(22.0f)
            .Anchor({0.74f, 0.28f})
            .Size({150.0f, 34.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
    };
    // btnProbability has no reference among the fields; its click is connected by path straight to
    // the controller's method. BindDim is needed here too, because GachaParts adds the same lock
    // cover as CardParts.
    return ui::Rect("product_dice", GachaParts(std::move(extra)))
        .Size(kCardSize)
        .After(BindDim)
        .Controller<T>(GachaRefs<T>({{"btnBuy/currencyCost", &T::currencyCost},
                                     {"txtPity", &T::localPityDesc},
                                     R<T>("btnAd", &T::btnAd),
                                     {"btnAd/txtAdRemain", &T::txtAdRemain},
                                     {"txtRemainTimeResetAd", &T::txtRemainTimeResetAd}}))
        .OnClick("btnProbability", &T::OnClickProbabilityInfo);
}

// In place of the ad button this card has a second cost button for a multiple purchase, with the
// amount above it, and two pity lines instead of one.
ui::Node GachaLegendCard()
{
    using T = UiDiceGachaLegend;
    std::vector<ui::Node> extra = {
        GachaText("txtEpicPity", "shop_pity_epic", {0.5f, 0.44f}, 300.0f),
        GachaText("txtLegendPity", "shop_pity_legend", {0.5f, 0.37f}, 300.0f),
        CostButton("btnMultipleGacha", "multipleCost", 0.74f, kAdColor),
        GachaText("txtMultipleAmount", "shop_multiple_amount", {0.74f, 0.28f}, 150.0f),
    };
    // The path btnMultipleGacha appears twice on purpose: two fields of the controller, one of
    // them bound through R, refer to the same node. Renaming the node means changing both entries
    // and the path of multipleCost under it.
    return ui::Rect("product_dice_legend", GachaParts(std::move(extra)))
        .Size(kCardSize)
        .After(BindDim)
        .Controller<T>(GachaRefs<T>({{"btnBuy/currencyCost", &T::currencyCost},
                                     {"btnMultipleGacha", &T::btnMultipleGacha},
                                     R<T>("btnMultipleGacha", &T::btnBuyMultiple),
                                     {"btnMultipleGacha/multipleCost", &T::multipleCost},
                                     {"txtMultipleAmount", &T::localMultipleGachaAmount},
                                     {"txtEpicPity", &T::localEpicPityDesc},
                                     {"txtLegendPity", &T::localLegendPityDesc}}))
        .OnClick("btnProbability", &T::OnClickProbabilityInfo);
}

// A timeline director over its parts, playing the timeline at address.
ui::Node Director(std::string name, std::string_view address, engine::EDirectorWrapMode wrap,
                  std::vector<ui::Node> parts)
{
    // The configuring function keeps address as a view, so the text must outlive the node; the
    // callers pass shop_address constants. The timeline comes from AssetStore::Main(), whichever
    // store the template itself was registered in, so it has to be available there when the
    // component is configured.
    return ui::Rect(std::move(name), std::move(parts))
        .Stretch()
        .With<engine::TimelineDirector>([address, wrap](engine::TimelineDirector& director) {
            director.SetWrapMode(wrap);
            director.SetAsset(engine::TimelineAsset::Load(engine::AssetStore::Main(), address));
        });
}

// The normal and the epic popup are the same tree and differ only in the root's name and the
// capsule's colour.
ui::Node ResultsPopup(std::string name, engine::Color capsuleColor)
{
    using T = UiGachaDiceResultsPopup;
    // The popup has two stages, each under its own director: idle loops with the hint to pull the
    // handle, and reveal runs without wrapping. The capsule belongs to reveal but is not hidden,
    // so it can be seen and its handle pressed during idle. The twinkle, the content root, the OK
    // button and the skip toggle start hidden. rootContent is an empty holder of 480 by 520, the
    // same size as a card from RewardDiceCard.
    return ui::Popup(
               std::move(name),
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   Director("idle", shop_address::kIdleTimeline, engine::EDirectorWrapMode::LOOP,
                            {LocText("goHandleHint", "shop_pull_handle", 36.0f)
                                 .Anchor({0.5f, 0.3f})
                                 .Size({800.0f, 70.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)}),
                   Director(
                       "reveal", shop_address::kRevealTimeline, engine::EDirectorWrapMode::NONE,
                       {
                           ui::Rect("gachaCapsule",
                                    {ui::Image("imgCapsule").Stretch().Color(capsuleColor).Raycast(false),
                                     ui::Rect("particle")
                                         .Stretch()
                                         .With<engine::ParticleSystem>([](engine::ParticleSystem& burst) {
                                             // The system neither starts by itself nor repeats,
                                             // and with a rate of zero it emits nothing as time
                                             // passes. Particles have to be requested explicitly,
                                             // which makes it suitable for a single burst.
                                             burst.SetPlayOnAwake(false);
                                             burst.SetLoop(false);
                                             burst.SetRateOverTime(0.0f);
                                             burst.SetStartLifetime(1.0f);
                                         }),
                                     ui::Button("btnHandle",
                                                {ui::Image("imgHandle").Stretch().Color(kTitleColor).Raycast(false)})
                                         .Anchor({0.5f, 0.15f})
                                         .Size({160.0f, 90.0f})})
                               .Anchor({0.5f, 0.55f})
                               .Size({400.0f, 400.0f})
                               .Controller<UiGachaCapsule>(
                                   {{"imgCapsule", &UiGachaCapsule::imgCapsule}},
                                   [](UiGachaCapsule& capsule) {
                                       // particle is a list and cannot be filled by a path and
                                       // member reference like imgCapsule, so the node is looked
                                       // up and added in code. If it is missing, the list stays
                                       // empty.
                                       if (engine::Transform* burst = capsule.GetTransform()->Find("particle"))
                                           capsule.particle.emplace_back(burst->GetGameObject());
                                       // EPIC is the plain size, with RARE at 0.8 of it and LEGEND
                                       // at 1.25. Other grades have no entry, so a new grade needs
                                       // a line here and one in scaleTwinkle below.
                                       capsule.scaleParticle = {{EDiceGrade::RARE, {0.8f, 0.8f, 0.8f}},
                                                                {EDiceGrade::EPIC, {1.0f, 1.0f, 1.0f}},
                                                                {EDiceGrade::LEGEND, {1.25f, 1.25f, 1.25f}}};
                                   }),
                           ui::Image("fxTwinkle")
                               .Anchor({0.5f, 0.55f})
                               .Size({520.0f, 520.0f})
                               .Color({1.0f, 0.95f, 0.6f, 0.25f})
                               .Raycast(false)
                               .Hidden()
                               .With<UiLiesOver>(),
                           ui::Rect("rootContent").Anchor({0.5f, 0.55f}).Size({480.0f, 520.0f}).Hidden(),
                           LocButton("btnOk", "txtOk", "shop_ok", {0.5f, 0.14f}, {300.0f, 100.0f}, 40.0f, kButtonColor)
                               .Hidden(),
                           ui::Toggle("toggleSkipFx", ui::Image("on").Stretch().Color(kButtonColor),
                                      ui::Image("off").Stretch().Color(kTitleColor))
                               .Child(
                                   LocText("txtSkip", "shop_skip_fx", 28.0f).Anchor({2.2f, 0.5f}).Size({200.0f, 60.0f}))
                               .Anchor({0.1f, 0.05f})
                               .Size({60.0f, 60.0f})
                               .Hidden(),
                       }),
               })
        .Controller<T>({{"idle", &T::IdleTimeline},
                        {"reveal", &T::FxTimeline},
                        {"reveal/gachaCapsule", &T::gachaCapsule},
                        {"reveal/fxTwinkle", &T::fxTwinkle},
                        {"reveal/rootContent", &T::rootContent},
                        {"reveal/btnOk", &T::btnOk},
                        {"reveal/toggleSkipFx", &T::toggleSkipFx}},
                       [](T& popup) {
                           // Set for this popup alone; the other popups built here leave the flag
                           // as it is. This one has its own controls to press, the handle and the
                           // OK button.
                           popup.HideWhenClick = false;
                           // The same values as the capsule's scaleParticle, but kept in a
                           // separate table on another controller, so changing one does not change
                           // the other.
                           popup.scaleTwinkle = {{EDiceGrade::RARE, {0.8f, 0.8f, 0.8f}},
                                                 {EDiceGrade::EPIC, {1.0f, 1.0f, 1.0f}},
                                                 {EDiceGrade::LEGEND, {1.25f, 1.25f, 1.25f}}};
                       })
        .OnClick("reveal/gachaCapsule/btnHandle", &T::OnClickHandle);
}

// Its size equals rootContent in ResultsPopup, so a card placed there fills it exactly. The rare,
// epic and legend cards differ only in name and background colour. The tier, level and rank texts
// are empty here and are bound for the controller to fill.
ui::Node RewardDiceCard(std::string name, engine::Color color)
{
    return ui::Rect(std::move(name),
                    {ui::Image("imgBg").Stretch().Color(color).Raycast(false),
                     LocText("txtTier", "", 40.0f)
                         .Anchor({0.5f, 0.9f})
                         .Size({440.0f, 70.0f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER),
                     IconDiceNode("uiDiceActor", 280.0f).Anchor({0.5f, 0.52f}),
                     ui::Text("txtLv").Font(36.0f).Anchor({0.3f, 0.12f}).Size({200.0f, 60.0f}),
                     ui::Text("txtRankExp").Font(36.0f).Anchor({0.72f, 0.12f}).Size({200.0f, 60.0f})})
        .Size({480.0f, 520.0f})
        .Controller<UiRewardDice>({{"txtLv", &UiRewardDice::txtLv},
                                   {"txtRankExp", &UiRewardDice::txtRankExp},
                                   {"uiDiceActor", &UiRewardDice::uiDiceActor},
                                   {"txtTier", &UiRewardDice::localTier}});
}

// The popup does not contain its rows. CellTemplate binds _cellPrefab by address, so the list's
// rows come from the template registered under kProbabilityCell, and that address has to be
// registered as well for the popup to work.
ui::Node ProbabilityPopupTemplate()
{
    return ui::Popup(
               "popup_probability_info",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({900.0f, 1100.0f}).Color(kCardColor).Raycast(false),
                   LocText("txtTitle", "shop_probability_title", 44.0f)
                       .Anchor({0.5f, 0.78f})
                       .Size({800.0f, 80.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::ScrollList("scroller").Anchor({0.5f, 0.48f}).Size({820.0f, 900.0f}),
               })
        .Controller<UiProbabilityInfoPopup>(
            {{"scroller", &UiProbabilityInfoPopup::scroller},
             ui::CellTemplate(std::string(shop_address::kProbabilityCell), &UiProbabilityInfoPopup::_cellPrefab)});
}

// The row is 820 wide, the same as the popup's scroller. Its background is inset by 4 at the top
// and bottom, which leaves 62 of the 70 units and an 8-unit gap between neighbouring rows. The
// icon ends at about 79, the name spans 124 to 564 and the probability 597 to 797.
ui::Node ProbabilityCellTemplate()
{
    using T = UiProbabilityInfoCell;
    return ui::CellView<T>("ui_probability_info_cell",
                           {ui::Image("imgBg").Stretch({0, 0, 4, 4}).Raycast(false),
                            IconDiceNode("iconDice", 60.0f).Anchor({0.06f, 0.5f}),
                            LocText("txtName", "", 30.0f).Anchor({0.42f, 0.5f}).Size({440.0f, 60.0f}),
                            ui::Text("txtProbability").Font(30.0f).Anchor({0.85f, 0.5f}).Size({200.0f, 60.0f})})
        .Size({820.0f, 70.0f})
        .BindRefs<T>({{"iconDice", &T::iconDice},
                      {"txtName", &T::localName},
                      {"txtProbability", &T::txtProbability},
                      {"imgBg", &T::imgBg}});
}

// ---- the remove-ads popup ----

ui::Node RemoveAdsCard()
{
    using T = UiProductRemoveAds;
    // This card is built without CardParts: it has no description, badge or lock cover, so BindDim
    // is not used either. The name has a fixed key and no reference, so the controller gets no
    // field for it. The bonus mark here is a plain square named goBonus, a different spelling and
    // a different node from the badge of the other cards.
    return ui::Rect("product_home_product_remove_ads",
                    {ui::Image("imgBg").Stretch().Color(kCardColor).Raycast(false),
                     LocText("txtName", "shop_remove_ads_name", 30.0f)
                         .Anchor({0.5f, 0.85f})
                         .Size({300.0f, 48.0f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER),
                     ui::Rect("iconRoot", {ui::Image("imgIcon").Stretch().Raycast(false)})
                         .Anchor({0.5f, 0.55f})
                         .Size({120.0f, 120.0f}),
                     ui::Button("btnBuy",
                                {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                                 ui::Text("txtPrice")
                                     .Font(30.0f)
                                     .Anchor({0.5f, 0.5f})
                                     .Size({260.0f, 70.0f})
                                     .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                         .Anchor({0.5f, 0.15f})
                         .Size({290.0f, 80.0f}),
                     ui::Image("goBonus").Anchor({0.85f, 0.85f}).Size({50.0f, 50.0f}).Color(kBonusColor).Hidden()})
        .Size(kCardSize)
        .Controller<T>({R<T>("iconRoot", &T::iconRoot),
                        R<T>("btnBuy", &T::btnBuy),
                        {"btnBuy/txtPrice", &T::txtPrice},
                        {"goBonus", &T::goBonus}});
}

// layoutGroup is empty in the template and receives its cards later. At 330 units each with gaps
// of 20, two cards take 680 of the 800 units, while three would need 1030. goRemain is bound along
// with its two texts, so the remaining time can be shown or hidden as a whole.
ui::Node RemoveAdsPopupTemplate()
{
    using T = UiRemoveAdsPopup;
    return ui::Popup(
               "popup_ad_remove",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({900.0f, 900.0f}).Color(kTitleColor).Raycast(false),
                   LocText("txtTitle", "shop_remove_ads_title", 44.0f)
                       .Anchor({0.5f, 0.7f})
                       .Size({800.0f, 80.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::Rect("goRemain",
                            {LocText("txtRemainDay", "shop_remain_day", 32.0f)
                                 .Anchor({0.3f, 0.5f})
                                 .Size({300.0f, 60.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER),
                             LocText("txtRemainHour", "shop_remain_hour", 32.0f)
                                 .Anchor({0.7f, 0.5f})
                                 .Size({300.0f, 60.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.5f, 0.63f})
                       .Size({800.0f, 70.0f}),
                   // The cards side by side at their own size.
                   ui::HorizontalLayout("layoutGroup")
                       .Anchor({0.5f, 0.45f})
                       .Size({800.0f, 400.0f})
                       .Spacing(20.0f)
                       .ExpandChildren(false, false)
                       .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
                       .Configure<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
                           // With child control off, the row only places the cards and leaves
                           // their size alone. Otherwise it would resize them, and the anchors
                           // inside a card are laid out for 330 by 385.
                           row.SetChildControlWidth(false);
                           row.SetChildControlHeight(false);
                       }),
               })
        .Controller<T>({{"goRemain/txtRemainDay", &T::localRemainDay},
                        {"goRemain/txtRemainHour", &T::localRemainHour},
                        {"layoutGroup", &T::layoutGroup},
                        {"goRemain", &T::goRemain}});
}

// Only the scroll view is bound; the reward cells go into its Content grid, which starts empty. In
// the 960-unit width four cells of 200 with gaps of 20 take 860, and a fifth would need 1080.
// After the 20 units of top padding, three full rows fit in the height of 700.
ui::Node PurchaseResultPopupTemplate()
{
    return ui::Popup("purchase_result_popup",
                     {
                         ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                         LocText("txtTitle", "shop_purchase_result", 56.0f)
                             .Anchor({0.5f, 0.75f})
                             .Size({900.0f, 100.0f})
                             .Align(engine::ETextAnchor::MIDDLE_CENTER),
                         ui::ScrollView("Scroll",
                                        // The room above the first row keeps a cell's pop-in,
                                        // which swings past its size, inside the view.
                                        ui::GridLayout("Content", {200.0f, 200.0f})
                                            .Spacing(20.0f)
                                            .Padding({0, 0, 20, 0})
                                            .ChildAlignment(engine::EChildAlignment::UPPER_CENTER)
                                            .Stretch(),
                                        true)
                             .Anchor({0.5f, 0.5f})
                             .Size({960.0f, 700.0f}),
                         LocText("txtTouch", "shop_touch_to_close", 32.0f)
                             .Anchor({0.5f, 0.22f})
                             .Size({900.0f, 60.0f})
                             .Align(engine::ETextAnchor::MIDDLE_CENTER),
                     })
        .Controller<UiPurchaseResultPopup>({{"Scroll", &UiPurchaseResultPopup::Scroll}});
}

} // namespace

ui::Node ShopTabNode(std::string name)
{
    // The list sits under viewRoot, and the reference path includes that level. The tab fixes its
    // width in the layout to the width of the group cells and passes -1 for the height.
    // KeepActivation is set on the controller when the node is built, so it holds from the start.
    return ui::Rect(
               std::move(name),
               {ui::Panel("viewRoot",
                          {ui::ScrollList("scrollShop").Stretch().Configure<UiScrollRect>([](UiScrollRect& scroll) {
                              // The flag belongs to UiScrollRect, the game's own scroll component,
                              // so the list has to be configured as that type to reach it.
                              scroll.CaptureInput = true;
                          })})})
        .LayoutSize(kPageWidth, -1.0f)
        .Controller<UiTabViewShop>({{"viewRoot/scrollShop", &UiTabViewShop::Scroller}},
                                   [](UiTabViewShop& shop) { shop.KeepActivation = true; });
}

// Each address is paired with a function that builds the node tree, not with a finished tree. The
// registrations must be in place before something asks for one of these addresses, and the
// functions must not rely on anything local to this call.
void RegisterShopTemplates(engine::AssetStore& store)
{
    RegisterRewardViewTemplates(store);
    // group is a reference to a table row, and the capture copies that row, so the stored function
    // keeps its own name and title key.
    for (const GroupInfo& group : kPlainGroups)
        ui::RegisterTemplate(store, std::string(group.address),
                             [group] { return GroupCell<UiBasicProductGroup>(group.name, group.titleKey, false); });
    // The one group with a reroll row, hence its own controller class and the true at the end.
    ui::RegisterTemplate(store, std::string(shop_address::kGroupRandomDaily), [] {
        return GroupCell<UiDailyRandomProductGroup>("product_group_random_daily", "shop_group_random_daily", true);
    });
    // The one package card without a limit; the newbie, weekly and monthly cards below pass true
    // and get the limit line, the sold-out overlay and the other controller.
    ui::RegisterTemplate(store, shop_address::kCardPackageDia,
                         [] { return PackageCard("product_package_dia", false); });
    ui::RegisterTemplate(store, shop_address::kCardNewbie, [] { return PackageCard("product_package_newbie", true); });
    ui::RegisterTemplate(store, shop_address::kCardWeekly, [] { return PackageCard("product_package_weekly", true); });
    ui::RegisterTemplate(store, shop_address::kCardMonthly,
                         [] { return PackageCard("product_package_monthly", true); });
    ui::RegisterTemplate(store, shop_address::kCardRandomDaily, DailyCard);
    ui::RegisterTemplate(store, std::string(shop_address::kPurchaseResultPopup), PurchaseResultPopupTemplate);
    ui::RegisterTemplate(store, shop_address::kCardDice, GachaDiceCard);
    ui::RegisterTemplate(store, std::string(shop_address::kCardRemoveAds), RemoveAdsCard);
    // This address is defined by FeatureRemoveAds rather than in shop_address, so the popup's
    // template and the feature share a single constant.
    ui::RegisterTemplate(store, std::string(FeatureRemoveAds::kPopupAddress), RemoveAdsPopupTemplate);
    ui::RegisterTemplate(store, shop_address::kCardDiceLegend, GachaLegendCard);
    // There are two capsule popups but three reward cards below, so the popup's kind and the grade
    // of the dice do not match one to one. Both popups carry scales for all three grades.
    ui::RegisterTemplate(store, std::string(shop_address::kResultsNormal), [] {
        return ResultsPopup("gacha_dice_results_normal_popup", {0.45f, 0.6f, 0.9f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(shop_address::kResultsEpic), [] {
        return ResultsPopup("gacha_dice_results_epic_popup", {0.7f, 0.4f, 0.9f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(shop_address::kRewardDiceRare), [] {
        return RewardDiceCard("reward_dice_rare", {0.25f, 0.4f, 0.7f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(shop_address::kRewardDiceEpic), [] {
        return RewardDiceCard("reward_dice_epic", {0.5f, 0.3f, 0.7f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(shop_address::kRewardDiceLegend), [] {
        return RewardDiceCard("reward_dice_legend", {0.75f, 0.55f, 0.15f, 1.0f});
    });
    // ProbabilityPopupTemplate refers to the cell by the same constant used in the next
    // registration, so the two have to stay together.
    ui::RegisterTemplate(store, std::string(shop_address::kProbabilityPopup), ProbabilityPopupTemplate);
    ui::RegisterTemplate(store, std::string(shop_address::kProbabilityCell), ProbabilityCellTemplate);
}

} // namespace korvane
