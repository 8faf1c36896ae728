#pragma once
// The sliced frames the screens' controls wear when their template names no picture for them,
// chosen here for every template the kit builds:
// - a button that draws nothing of its own (its touch area is all it has) gets the blue button
//   frame, unless it is a touch area over the whole screen or, with no label of its own, over
//   its whole parent, or an image stretched over it already is its body;
// - a button's body image ("imgBtn") gets the plain button frame, a panel image ("imgPanel",
//   "imgBg", "imgCell", "imgCard", "ClearPanel", "DefeatPanel", "panelPurchase", "PanelCaution")
//   the panel frame, or the popup frame when it is the panel of a popup (its parent lies over the
//   screen it opens on; stretched over all of the popup it is a background and keeps its look);
//   a tab's selected and unselected images get the tab frames, and the on and off looks of a
//   toggle (or of an on/off mark that takes touches) stretched over it the plain button frame.
//   These keep their colour, which tints the light frame.
// - a red dot's plain image gets the round mark (drawn whole, not sliced), tinted by its colour.
// An image that shows a picture, draws filled or tiled, or is fully transparent keeps its look,
// and so do dimmers and backdrops: only the names above are framed.

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace korvane::ui {

inline constexpr std::string_view kFrameButton = "Atlas/ui.spriteatlas[frame_button]";
inline constexpr std::string_view kFrameButtonPlain = "Atlas/ui.spriteatlas[frame_button_plain]";
inline constexpr std::string_view kFramePanel = "Atlas/ui.spriteatlas[frame_panel]";
inline constexpr std::string_view kFramePopup = "Atlas/ui.spriteatlas[frame_popup]";
inline constexpr std::string_view kFrameTabOn = "Atlas/ui.spriteatlas[frame_tab_on]";
inline constexpr std::string_view kFrameTabOff = "Atlas/ui.spriteatlas[frame_tab_off]";
// Small whole pictures, light and neutral so that their image's colour tints them.
inline constexpr std::string_view kMarkDot = "Atlas/ui.spriteatlas[mark_dot]";
inline constexpr std::string_view kMarkDiamond = "Atlas/ui.spriteatlas[mark_diamond]";

// Gives the frames to the tree under root (root included); a second pass changes nothing.
void ApplyFrames(engine::GameObject& root);

} // namespace korvane::ui
