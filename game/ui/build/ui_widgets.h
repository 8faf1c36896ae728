#pragma once
// The nodes of the screen kit: one factory per widget, each a node carrying the widget's
// components and the children it needs, wired by name when built. Sizes are in canvas units
// (1080 x 1920 for a portrait screen); anchors are fractions of the parent.

#include <string>
#include <vector>

#include "engine/ui/list_view/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/build/ui_node.h"

namespace korvane::ui {

// --- containers ---
// A rectangle of the engine's default size, centred on its parent.
Node Rect(std::string name, std::vector<Node> children = {});
// A rectangle stretched over its parent.
Node Panel(std::string name, std::vector<Node> children = {});
// A canvas with a raycaster; under a parent it sorts by its own order.
Node Canvas(std::string name, int sortingOrder, std::vector<Node> children = {});
// A full-screen popup root that takes the touches behind it and lies over the screen it opens on,
// built hidden so it wakes when first shown; the popup's class comes as its Controller.
Node Popup(std::string name, std::vector<Node> children = {});
// A stretched area that takes every touch over it (busy indicators, screen-wide taps).
Node TouchBlocker(std::string name, std::vector<Node> children = {});

// --- the engine's layout groups ---
Node VerticalLayout(std::string name, std::vector<Node> children = {});
Node HorizontalLayout(std::string name, std::vector<Node> children = {});
Node GridLayout(std::string name, engine::Vector2 cellSize, std::vector<Node> children = {});

// --- graphics and texts ---
// A label of 600 x 80 that lets touches through.
Node Text(std::string name, std::string text = {});
// An image of the sprite at a "Sprite/..." address (none: a plain coloured rectangle).
Node Image(std::string name, std::string spriteAddress = {});

// --- controls ---
// A clickable rectangle (its own area takes the touch); Label adds its text.
Node Button(std::string name, std::vector<Node> children = {});
// A toggle showing on while it is on and off while it is off.
Node Toggle(std::string name, Node on, Node off);
// A tab bar: its tabs are its children, made with Tab.
Node TabGroup(std::string name, std::vector<Node> tabs);
Node Tab(std::string name, Node selected, Node unselected);
// A horizontal pager: a scroll view whose pages are the content's children.
Node Pager(std::string name, std::vector<Node> pages);
// A scroll view: its viewport ("Viewport", masked) holds content, the node that scrolls.
template <class TScroll = engine::ScrollRect> Node ScrollView(std::string name, Node content, bool vertical = true);
// A recycling list over a scroll view. Its cells are templates registered on their own (a list
// copies cells from stored templates); the controller that fills it binds its cell template with
// CellTemplate(address, &Controller::field) and is the list's data source.
Node ScrollList(std::string name, engine::EListDirection direction = engine::EListDirection::VERTICAL);

// --- values ---
// The player's amount of an item, with its icon and its change text.
Node Currency(std::string name, std::string itemKey);
// A price: an amount and its money icon.
Node Price(std::string name);
// A gauge filled to a fraction, and a slider with its value text.
Node Gauge(std::string name);
Node Slider(std::string name);
// A bar filled through a mask of its size, with its progress text (txtProgress).
Node MaskedBar(std::string name, engine::Vector2 size, engine::Color track, engine::Color fill);

// --- marks ---
Node OnOff(std::string name, Node on, Node off);
Node Lock(std::string name, Node unlocked, Node locked);
// The red dot a controller shows while something waits for the player.
Node RedDot(std::string name, Node dot);
// A cell of a list or grid, carrying its cell view class.
template <class TCell> Node CellView(std::string name, std::vector<Node> children = {})
{
    return Rect(std::move(name), std::move(children)).template With<TCell>();
}

namespace detail {
// A scroll view whose scroll rect addScroll adds: wired to its masked "Viewport" child and the
// content inside it once they are built.
Node ScrollFrame(std::string name, Node content, bool vertical, Node::Step addScroll);
} // namespace detail

template <class TScroll> Node ScrollView(std::string name, Node content, bool vertical)
{
    return detail::ScrollFrame(std::move(name), std::move(content), vertical,
                               [](BuildContext&, engine::GameObject& object) { object.AddComponent<TScroll>(); });
}

} // namespace korvane::ui
