/*
 * Describes the title and the loading canvas as node trees, which the scene builders turn into
 * objects. The names in the title's tree are the keys of the reference table, through which the
 * entry controller's fields are filled after the build, so a name must change in both places
 * together.
 */
#include "game/startup/entry_screen.h"

#include "engine/ui/graphic.h"
#include "game/services/scenes/loading_canvas.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_panel_terms.h"

namespace korvane {

namespace {

// Far above the main canvas's order of 0, so the loading canvas covers it.
constexpr int kLoadingCanvasOrder = 800;
// The loading bar's placeholder colours until its art exists.
constexpr engine::Color kLoadingTrackColor{0.22f, 0.22f, 0.26f, 1.0f};
constexpr engine::Color kLoadingFillColor{0.24f, 0.62f, 0.93f, 1.0f};

} // namespace

ui::Node EntryScreen()
{
    using ui::Button;
    using ui::Text;
    // txtTouch, txtTerms and btnOk have no entry in the reference table, so the entry controller
    // gets no field for them.
    return ui::Panel(
        "goEntry",
        {
            Text("txtVersion").Anchor({0.85f, 0.03f}),
            Button("goTouchScreen", {Text("txtTouch", "Touch to start").Anchor({0.5f, 0.25f})})
                .Anchor({0.5f, 0.5f})
                .Size({1080.0f, 1920.0f}),
            Button("btnReconnect").Label("Reconnect").Anchor({0.5f, 0.3f}).Size({400.0f, 120.0f}),
            // The bar: a track, and the fill seen through a mask of the track's size.
            ui::MaskedBar("loadingBar", {900.0f, 60.0f}, kLoadingTrackColor, kLoadingFillColor).Anchor({0.5f, 0.1f}),
            ui::Panel("uiPanelTerms",
                      {
                          Text("txtTerms", "Terms of service and privacy policy").Anchor({0.5f, 0.6f}),
                          Button("btnOk").Label("OK").Anchor({0.5f, 0.3f}).Size({300.0f, 120.0f}),
                      })
                .With<engine::NonDrawingGraphic>()
                .Controller<UiPanelTerms>(),
        });
}

const ui::References<EntryController::Fields>& EntryScreenReferences()
{
    using Fields = EntryController::Fields;
    // Pairs each node name with a member pointer, so one table, built on the first call, serves
    // any Fields object. EntryCanvasAnim is absent because the scene builder sets it before
    // binding.
    static const ui::References<Fields> references{
        {"uiPanelTerms", &Fields::uiPanelTerms}, {"goTouchScreen", &Fields::goTouchScreen},
        {"btnReconnect", &Fields::btnReconnect}, {"txtVersion", &Fields::txtVersion},
        {"loadingBar", &Fields::loadingBar},
    };
    return references;
}

ui::Node LoadingCanvasScreen()
{
    // LoadingCanvas must sit on this root node, since the scene builder fetches it from the built
    // root with GetComponent.
    return ui::Canvas("LoadingCanvas", kLoadingCanvasOrder, {ui::Text("txtLoading", "Loading").Anchor({0.5f, 0.5f})})
        .With<engine::NonDrawingGraphic>()
        .Controller<LoadingCanvas>()
        .Hidden();
}

} // namespace korvane
