// The templates of the UI core, written in the screen kit: the persistent toast and overlay
// canvases, the shared popups, the toast and the reward cell, and the main canvas each scene
// builds. Popup roots are built inactive, so each wakes (OnAwakeInit) when it is first shown.
// Buttons are wired here, as a template's own bindings would be.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane {

namespace {

// Toasts sort above the overlay canvas, so a message stays visible over whatever the overlay
// shows. The gap between 500 and 900 leaves room for canvases in between.
constexpr int kOverlaySortingOrder = 500;
constexpr int kToastSortingOrder = 900;
constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};
// Anchors are fractions of the parent: the message sits at 0.6 of the height and the buttons of
// these popups at 0.4, so the two rows stay apart.
constexpr engine::Vector2 kMessageAnchor{0.5f, 0.6f};

// The node name btnOk is fixed here because each popup that uses this button wires its click by
// that name.
ui::Node OkButton(engine::Vector2 anchor) { return ui::Button("btnOk").Label("OK").Anchor(anchor).Size(kButtonSize); }

// A message whose text is a localisation key.
ui::Node LocalisedText(const char* name) { return ui::Text(name).Anchor(kMessageAnchor).With<Localizer>(); }

// The message is literal text on a plain label without a Localizer, unlike the notice and error
// popups. Cancel goes to the general back handler of UiPopup, while OK goes to the confirm popup's
// own handler.
ui::Node QuitPopupTemplate()
{
    return ui::Popup("popup_quit",
                     {
                         ui::Text("txtMessage", "Quit the game?").Anchor(kMessageAnchor),
                         OkButton({0.65f, 0.4f}),
                         ui::Button("btnCancel").Label("Cancel").Anchor({0.35f, 0.4f}).Size(kButtonSize),
                     })
        .Controller<UiConfirmPopup>()
        .OnClick("btnOk", &UiConfirmPopup::OnClickOk)
        .OnClick("btnCancel", &UiPopup::OnClickBack);
}

// The notice and the error popups answer through their callbacks only (continue, quit): the
// back key and a tap beside the button leave them on screen.
template <class TPopup> void AnswerByButtonOnly(TPopup& popup)
{
    popup.BlockEscKey = true;
    popup.HideWhenClick = false;
}

// The string txtMessage appears twice, as the node's name and as the key in the reference table
// that ties the node to localContent; rename both together. The same holds for every reference
// table below.
ui::Node NoticePopupTemplate()
{
    return ui::Popup("popup_notice", {LocalisedText("txtMessage"), OkButton({0.5f, 0.4f})})
        .Controller<UiNoticePopup>({{"txtMessage", &UiNoticePopup::localContent}}, AnswerByButtonOnly<UiNoticePopup>)
        .OnClick("btnOk", &UiNoticePopup::OnClickOk);
}

// Laid out like the notice popup but with its own controller, so its OK button and its text
// reference lead to the error popup's members.
ui::Node ErrorPopupTemplate()
{
    return ui::Popup("popup_error", {LocalisedText("txtMessage"), OkButton({0.5f, 0.4f})})
        .Controller<UiErrorPopup>({{"txtMessage", &UiErrorPopup::localError}}, AnswerByButtonOnly<UiErrorPopup>)
        .OnClick("btnOk", &UiErrorPopup::OnClickOk);
}

// The states are built on the first call and kept in a local static, so every toast shares one
// controller. A failed parse is kept as well: it is logged once, and later calls return the same
// null without another try.
std::shared_ptr<engine::AnimatorController> ToastStates()
{
    static std::shared_ptr<engine::AnimatorController> states = [] {
        // The name of the second state is spliced in from UiToastPopup::kActiveState, the constant
        // RefreshUi plays, so the table and the call cannot drift apart. With the value "active"
        // the entry reads name "active", length 0.3. The text goes in unescaped, so the constant
        // must not hold a quote or a backslash.
        const std::string table = R"({"defaultState": "idle", "states": [{"name": "idle", "length": 0.0}, {"name": ")" +
            std::string(UiToastPopup::kActiveState) + R"(", "length": 0.3}]})";
        engine::codec::JsonReadError error;
        auto controller = engine::AnimatorController::FromJsonText("ToastPopup", table, error);
        if (!controller)
            engine::Log::Error("toast states: " + error.Describe());
        return controller;
    }();
    return states;
}

// Starts from a plain Rect rather than ui::Popup, so the inactive start is asked for with Hidden.
// The animator is part of the template because the toast looks it up on its own object in
// OnAwakeInit.
ui::Node ToastPopupTemplate()
{
    return ui::Rect("toast_popup", {ui::Text("txtInfo").Anchor({0.5f, 0.5f})})
        .Anchor({0.5f, 0.2f})
        .Size({800.0f, 120.0f})
        .With<RaycastCollider>()
        .With<UiLiesOver>()
        .With<engine::Animator>(
            [](engine::Animator& animator) { animator.SetRuntimeAnimatorController(ToastStates()); })
        .Controller<UiToastPopup>({{"txtInfo", &UiToastPopup::txtInfo}})
        .Hidden();
}

// The Content row is built empty and only the scroll view is bound to the controller. At the 200
// width of RewardCellTemplate and a spacing of 20, four cells take 4 * 200 + 3 * 20 = 860 and fit
// the 900 wide view; a fifth makes 1080 and has to be scrolled to.
ui::Node RewardPopupTemplate()
{
    return ui::Popup(
               "reward_popup",
               {
                   ui::ScrollView("Scroll",
                                  ui::HorizontalLayout("Content").Stretch().Spacing(20.0f).ExpandChildren(false, true),
                                  false)
                       .Anchor({0.5f, 0.5f})
                       .Size({900.0f, 300.0f}),
               })
        .Controller<UiRewardPopup>({{"Scroll", &UiRewardPopup::Scroll}});
}

// In a cell 240 high the anchors put the key at 0.65 * 240 = 156 and the value at 0.3 * 240 = 72,
// which leaves 84 units between the two lines.
ui::Node RewardCellTemplate()
{
    return ui::Rect("uireward_cell",
                    {
                        ui::Text("txtKey").Anchor({0.5f, 0.65f}),
                        ui::Text("txtValue").Anchor({0.5f, 0.3f}),
                    })
        .Anchor({0.5f, 0.5f})
        .Size({200.0f, 240.0f})
        .Controller<UiRewardCell>({{"txtKey", &UiRewardCell::txtKey}, {"txtValue", &UiRewardCell::txtValue}});
}

// The fitter sits on a panel inside the canvas, not on the canvas itself. UiToastCanvas hangs its
// toasts under that panel, so they keep within the safe area.
ui::Node ToastCanvasTemplate()
{
    return ui::Canvas("UiToastCanvas", kToastSortingOrder, {ui::Panel("safeArea").With<engine::SafeAreaFitter>()})
        .Controller<UiToastCanvas>({{"safeArea", &UiToastCanvas::safeArea}});
}

// popupRoot lies inside SafeArea, so popups keep clear of the screen's cut-outs, while goNetwork
// is a sibling of SafeArea and is not held to that area. It is listed last so that it lies over
// the popups. In the table "." is the canvas node itself, and a nested node is named by its path
// from there.
ui::Node OverlayCanvasTemplate()
{
    return ui::Canvas("UiOverlayCanvas", kOverlaySortingOrder,
                      {
                          ui::Panel("SafeArea", {ui::Panel("popupRoot")}).With<engine::SafeAreaFitter>(),
                          // The busy indicator takes every touch while it shows.
                          ui::TouchBlocker("goNetwork").Hidden(),
                      })
        .Controller<UiOverlayCanvas>({{".", &UiOverlayCanvas::canvas},
                                      {"SafeArea", &UiOverlayCanvas::SafeArea},
                                      {"goNetwork", &UiOverlayCanvas::goNetwork},
                                      {"SafeArea/popupRoot", &UiOverlayCanvas::popupRoot}});
}

} // namespace

// Hands over the builder functions themselves, not finished nodes. A new template needs its own
// address and a line here.
void UiController::RegisterTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(ui_address::kToastCanvas), ToastCanvasTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kOverlayCanvas), OverlayCanvasTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kQuitPopup), QuitPopupTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kNoticePopup), NoticePopupTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kErrorPopup), ErrorPopupTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kToastPopup), ToastPopupTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kRewardPopup), RewardPopupTemplate);
    ui::RegisterTemplate(store, std::string(ui_address::kRewardCell), RewardCellTemplate);
}

// Unlike the registered templates, this canvas is built at once and returned live. The three roots
// are listed from full to system, so later siblings lie over earlier ones. The caller picks the
// sorting order; a value below kOverlaySortingOrder keeps the scene's popups under the overlay.
MainCanvas* UiController::BuildMainCanvas(int sortingOrder)
{
    return ui::BuildAs<MainCanvas>(
        ui::Canvas(std::string(kMainCanvasName), sortingOrder,
                   {ui::Panel("RootFullPopup"), ui::Panel("RootMiddlePopup"), ui::Panel("RootSystemPopup")})
            .Controller<MainCanvas>({{"RootFullPopup", &MainCanvas::RootFullPopup},
                                     {"RootMiddlePopup", &MainCanvas::RootMiddlePopup},
                                     {"RootSystemPopup", &MainCanvas::RootSystemPopup}}));
}

} // namespace korvane
