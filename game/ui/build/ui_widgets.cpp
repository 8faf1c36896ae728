/*
 * Composes the kit's ready-made controls out of plain nodes. The widget functions return a Node by
 * value, so callers go on chaining and no object exists until the build. Components that need no
 * children are queued as early steps, while controllers that look up children by name are queued
 * as late steps. Where a widget takes finished nodes, it reads their names before moving them into
 * the tree, because binding finds them again by those names. A caller's later calls run after the
 * widget's own steps of the same phase and so can override its defaults.
 */
#include "game/ui/build/ui_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_text.h"
#include "game/ui/ui_toggle.h"

namespace korvane::ui {

namespace {

// Starting size of a text; a later Size or Stretch in the chain replaces it.
constexpr engine::Vector2 kTextSize{600.0f, 80.0f};

// A control whose touch area is its own rectangle, drawn by nothing.
template <class TControl> Node& TouchControl(Node& node)
{
    return node.Do([](BuildContext&, engine::GameObject& object) {
        // The area is added first because the control takes it as its target graphic. Both are
        // early steps, so late steps such as Label or BindRefs find the control in place.
        auto* area = object.AddComponent<RaycastCollider>();
        object.AddComponent<TControl>()->SetTargetGraphic(area);
    });
}

engine::RectTransform* ChildRect(engine::GameObject& object, std::string_view name)
{
    engine::Transform* child = object.GetTransform()->Find(name);
    return child ? engine::RectTransform::Of(child->GetGameObject()) : nullptr;
}

// A slider whose fill is the "Fill" child, stretched over it and cut by the value.
Node SliderFrame(std::string name, std::vector<Node> extra)
{
    // The fill comes first among the children, ahead of the extras a caller passes.
    std::vector<Node> children{Image("Fill").Stretch()};
    for (Node& child : extra)
        children.push_back(std::move(child));
    Node node = Rect(std::move(name), std::move(children));
    // The slider is added early but wired late: the fill's rectangle exists only once the children
    // are built. This late step is queued before the controller of Gauge or Slider, so their
    // controllers bind to a slider that already has its fill.
    node.With<engine::Slider>().After([](BuildContext& context, engine::GameObject& object) {
        auto* slider = object.GetComponent<engine::Slider>();
        engine::RectTransform* fill = ChildRect(object, "Fill");
        if (!fill) {
            context.Fail(EResult::FAIL_NOT_EXIST,
                         MissingReference(context.TemplateName(), context.CurrentPath() + "/Fill", "RectTransform"));
            return;
        }
        slider->SetFillRect(fill);
    });
    return node;
}

} // namespace

namespace detail {

// Builds the name / "Viewport" / content nesting, with the viewport stretched over the frame and
// clipping the content. addScroll must add an engine::ScrollRect or a type derived from it;
// otherwise the Configure step fails the build.
Node ScrollFrame(std::string name, Node content, bool vertical, Node::Step addScroll)
{
    // Read before content is moved away in the next statement. A content node named "Content"
    // gives "Viewport/Content".
    const std::string contentPath = "Viewport/" + content.Name();
    Node node = Rect(std::move(name), {Panel("Viewport", {std::move(content)}).With<engine::RectMask2D>()});
    // Queued ahead of Configure, which looks for the component this step adds.
    node.Do(std::move(addScroll));
    node.Configure<engine::ScrollRect>(
        [vertical](engine::ScrollRect& scroll) {
            // Exactly one axis scrolls: the horizontal flag is the opposite of the vertical one.
            scroll.SetVertical(vertical);
            scroll.SetHorizontal(!vertical);
        },
        "scroll");
    node.After([contentPath](BuildContext& context, engine::GameObject& object) {
        // A local struct can own references as well as a component can, which gives this step the
        // same path and type errors as a controller's binding.
        struct Parts {
            engine::RectTransform* viewport = nullptr;
            engine::RectTransform* content = nullptr;
        } parts;
        const References<Parts> references{{"Viewport", &Parts::viewport}, {contentPath, &Parts::content}};
        Node::BindInto(context, object, parts, references);
        if (context.Failed())
            return;
        // Needs no null check: without a ScrollRect the Configure step would have failed the
        // build, and late steps are skipped after a failure.
        auto* scroll = object.GetComponent<engine::ScrollRect>();
        scroll->SetViewport(parts.viewport);
        scroll->SetContent(parts.content);
    });
    return node;
}

} // namespace detail

Node& Node::Label(std::string text, std::string labelName)
{
    // The first three characters are dropped whatever they are, so "btnOk" gives "txtOk" and
    // "play" gives "txty". A name of three characters or fewer is kept whole: "Go" gives "txtGo".
    if (labelName.empty())
        labelName = "txt" + (m_name.size() > 3 ? m_name.substr(3) : m_name);
    // Spread over the button and centred in it, whatever size the button is given.
    Child(ui::Text(labelName, std::move(text)).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
    // Runs late because the text child must exist before the button can point to it.
    return After([labelName](BuildContext& context, engine::GameObject& object) {
        struct Parts {
            UiText* label = nullptr;
        } parts;
        Node::BindInto(context, object, parts, References<Parts>{{labelName, &Parts::label}});
        auto* button = object.GetComponent<UiButton>();
        // Label works only on a node that carries a UiButton. If the binding above has failed too,
        // its error is the one kept.
        if (!button)
            context.FailNeeds("label", "UiButton");
        if (context.Failed())
            return;
        button->text = parts.label;
    });
}

UiButton* Node::BindButton(BuildContext& context, engine::GameObject& object, const std::string& path)
{
    struct Parts {
        UiButton* button = nullptr;
    } parts;
    // Does nothing when the context has already failed, as when OnClick found no target; the null
    // returned then makes OnClick skip the connection.
    BindInto(context, object, parts, References<Parts>{{path, &Parts::button}});
    return context.Failed() ? nullptr : parts.button;
}

Node Rect(std::string name, std::vector<Node> children) { return Node(std::move(name), std::move(children)); }

Node Panel(std::string name, std::vector<Node> children)
{
    // The stretch is queued first, so anchors or a size chained by the caller replace it.
    return Rect(std::move(name), std::move(children)).Stretch();
}

Node Canvas(std::string name, int sortingOrder, std::vector<Node> children)
{
    return Rect(std::move(name), std::move(children))
        .Do([sortingOrder](BuildContext&, engine::GameObject& object) {
            auto* canvas = object.AddComponent<engine::Canvas>();
            canvas->SetSortingOrder(sortingOrder);
            // A canvas nested under another sorts by its own order only when it overrides the
            // parent's; one at the top needs no override.
            if (object.GetTransform()->Parent())
                canvas->SetOverrideSorting(true);
        })
        .With<engine::GraphicRaycaster>();
}

Node Popup(std::string name, std::vector<Node> children)
{
    // The collider spans the stretched panel, so the popup's whole area takes touches. The popup
    // is built inactive, and whoever shows it has to activate it.
    return Panel(std::move(name), std::move(children)).With<RaycastCollider>().With<UiLiesOver>().Hidden();
}

Node TouchBlocker(std::string name, std::vector<Node> children)
{
    // Like Popup, but active from the start and without UiLiesOver.
    return Panel(std::move(name), std::move(children)).With<RaycastCollider>();
}

Node VerticalLayout(std::string name, std::vector<Node> children)
{
    // The group is queued at once, so Padding, Spacing or ChildAlignment chained by the caller
    // find it.
    return Rect(std::move(name), std::move(children)).With<engine::VerticalLayoutGroup>();
}

Node HorizontalLayout(std::string name, std::vector<Node> children)
{
    return Rect(std::move(name), std::move(children)).With<engine::HorizontalLayoutGroup>();
}

Node GridLayout(std::string name, engine::Vector2 cellSize, std::vector<Node> children)
{
    return Rect(std::move(name), std::move(children))
        .With<engine::GridLayoutGroup>([cellSize](engine::GridLayoutGroup& grid) { grid.SetCellSize(cellSize); });
}

Node Text(std::string name, std::string text)
{
    return Rect(std::move(name)).Size(kTextSize).With<UiText>([text = std::move(text)](UiText& label) {
        // Keeps a label from taking the touches meant for the control it lies on; Raycast(true)
        // later in the chain turns them back on.
        label.SetRaycastTarget(false);
        label.Set(text);
    });
}

Node Image(std::string name, std::string spriteAddress)
{
    return Rect(std::move(name)).With<engine::Image>([address = std::move(spriteAddress)](engine::Image& image) {
        // With an empty address no sprite is set, and the image keeps its default look.
        if (!address.empty())
            image.SetSprite(address);
    });
}

Node Button(std::string name, std::vector<Node> children)
{
    Node node = Rect(std::move(name), std::move(children));
    return TouchControl<UiButton>(node);
}

Node Toggle(std::string name, Node on, Node off)
{
    // The names are read before the nodes are moved below, since a moved-from node no longer holds
    // its name. The two must differ, or both fields would be bound to the same child.
    const std::string onName = on.Name();
    const std::string offName = off.Name();
    Node node = Rect(std::move(name), {std::move(on), std::move(off)});
    // Adds UiToggle as an early step; BindRefs needs it there, as it binds into an existing
    // component and adds none.
    TouchControl<UiToggle>(node);
    return node.BindRefs<UiToggle>({{onName, &UiToggle::goActive}, {offName, &UiToggle::goDisable}});
}

Node TabGroup(std::string name, std::vector<Node> tabs)
{
    // The group is added after the tabs are built, so their UiTab components already exist when it
    // arrives.
    return Rect(std::move(name), std::move(tabs)).Controller<UiTabGroup>();
}

Node Tab(std::string name, Node selected, Node unselected)
{
    const std::string selectedName = selected.Name();
    const std::string unselectedName = unselected.Name();
    Node node = Rect(std::move(name), {std::move(selected), std::move(unselected)});
    // Only the touch area is added early. Unlike UiToggle, UiTab itself arrives with the late
    // Controller step, so early steps such as Configure<UiTab> would not find it.
    node.With<RaycastCollider>();
    return node.Controller<UiTab>({{selectedName, &UiTab::goSelect}, {unselectedName, &UiTab::goUnSelect}});
}

Node Pager(std::string name, std::vector<Node> pages)
{
    // Pages are stretched to the full height but not in width, so each page's width has to come
    // from the page itself.
    Node content = HorizontalLayout("Content", std::move(pages)).Stretch().ExpandChildren(false, true);
    return ScrollView<UiScrollRect>(std::move(name), std::move(content), false).Controller<UiTabViewScroller>();
}

Node ScrollList(std::string name, engine::EListDirection direction)
{
    const bool vertical = direction == engine::EListDirection::VERTICAL;
    // The scroll axis and the list's direction both come from the one argument, so they agree. The
    // content panel starts without children.
    return ScrollView<UiScrollRect>(std::move(name), Panel("Content"), vertical)
        .Controller<engine::ListView>({}, [direction](engine::ListView& list) { list.SetDirection(direction); });
}

Node Currency(std::string name, std::string itemKey)
{
    // Anchors are fractions of the 320 by 90 box: the icon's centre is at 0.15 * 320 = 48 units,
    // so its 80 units span 8 to 88. The two texts share one anchor and lie on the same spot.
    return Rect(std::move(name),
                {Image("imgIcon").Anchor({0.15f, 0.5f}).Size({80.0f, 80.0f}), Text("txtValue").Anchor({0.6f, 0.5f}),
                 Text("txtAnimValue").Anchor({0.6f, 0.5f})})
        .Size({320.0f, 90.0f})
        .Controller<UiCurrency>({{"imgIcon", &UiCurrency::ImgIcon},
                                 {"txtValue", &UiCurrency::TxtValue},
                                 {"txtAnimValue", &UiCurrency::TxtAnimValue}},
                                [key = std::move(itemKey)](UiCurrency& currency) { currency.KeyName = key; });
}

Node Price(std::string name)
{
    // The same arrangement as Currency in a smaller box: the icon's centre is at 0.15 * 260 = 39
    // units, so it spans 9 to 69.
    return Rect(std::move(name),
                {Image("iconMoney").Anchor({0.15f, 0.5f}).Size({60.0f, 60.0f}), Text("txtPrice").Anchor({0.6f, 0.5f})})
        .Size({260.0f, 80.0f})
        .Controller<UiPrice>({{"iconMoney", &UiPrice::iconMoney}, {"txtPrice", &UiPrice::txtPrice}});
}

// "." makes the gauge bind to the slider on its own object, added earlier by SliderFrame.
Node Gauge(std::string name) { return SliderFrame(std::move(name), {}).Controller<UiGauge>({{".", &UiGauge::Gauge}}); }

Node Slider(std::string name)
{
    // The field name and path must stay in step with the child: renaming "txtValue" here without
    // the reference below fails the build.
    return SliderFrame(std::move(name), {Text("txtValue")})
        .Controller<UiSlider>({{".", &UiSlider::Slider}, {"txtValue", &UiSlider::TxtValue}});
}

Node MaskedBar(std::string name, engine::Vector2 size, engine::Color track, engine::Color fill)
{
    // Mask, fill and track all take the same size, so the unmoved fill covers the mask exactly and
    // whatever leaves that rectangle is clipped. A size chained by the caller changes only the
    // outer track.
    return Rect(std::move(name),
                {Rect("Mask", {Image("Fill").Anchor({0.5f, 0.5f}).Size(size).Color(fill)})
                     .Anchor({0.5f, 0.5f})
                     .Size(size)
                     .With<engine::RectMask2D>(),
                 Text("txtProgress").Anchor({0.5f, 0.5f})})
        .Size(size)
        .With<engine::Image>([track](engine::Image& image) { image.SetColor(track); })
        .After([](BuildContext& context, engine::GameObject& object) {
            struct Parts {
                engine::RectTransform* fill = nullptr;
                UiText* label = nullptr;
            } parts;
            // The bar takes its parts through setters, not fields, so they are bound into a local
            // struct first.
            Node::BindInto(context, object, parts,
                           References<Parts>{{"Mask/Fill", &Parts::fill}, {"txtProgress", &Parts::label}});
            if (context.Failed())
                return;
            // Added only once both parts are found, so the bar is never left half wired.
            auto* bar = object.AddComponent<UiSliderMasked>();
            bar->SetFill(parts.fill);
            bar->SetLabel(parts.label);
        });
}

Node OnOff(std::string name, Node on, Node off)
{
    // Read before the moves, as in Toggle. No touch area is added here, so a mark that should take
    // touches needs one from the caller.
    const std::string onName = on.Name();
    const std::string offName = off.Name();
    return Rect(std::move(name), {std::move(on), std::move(off)})
        .Controller<UiOnOff>({{onName, &UiOnOff::On}, {offName, &UiOnOff::Off}});
}

Node Lock(std::string name, Node unlocked, Node locked)
{
    const std::string unlockedName = unlocked.Name();
    const std::string lockedName = locked.Name();
    // Both arguments are plain nodes, so swapping them compiles and only exchanges the two looks:
    // the unlocked one comes first.
    return Rect(std::move(name), {std::move(unlocked), std::move(locked)})
        .Controller<UiLock>({{unlockedName, &UiLock::UnLock}, {lockedName, &UiLock::Lock}});
}

Node RedDot(std::string name, Node dot)
{
    const std::string dotName = dot.Name();
    // The behaviour sits on the outer object and the dot is its child, so the dot can be switched
    // off without deactivating the behaviour.
    return Rect(std::move(name), {std::move(dot)}).Controller<RedDotBehaviour>({{dotName, &RedDotBehaviour::goRedDot}});
}

} // namespace korvane::ui
