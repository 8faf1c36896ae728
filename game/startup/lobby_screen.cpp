#include "game/startup/lobby_screen.h"

#include "game/startup/lobby_account_line.h"
#include "game/startup/stage_launch.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

// The home tab's play button: the pending chapter stage, else the first stage.
void OnClickPlay() { StartStage(StageForPlayButton()); }

} // namespace

std::vector<ui::Node> LobbyScreen()
{
    return {
        ui::Text("txtAccount").Anchor({0.5f, 0.95f}).With<LobbyAccountLine>(),
        ui::Button("btnPlay")
            .Label("Play")
            .Anchor({0.5f, 0.7f})
            .Size({400.0f, 140.0f})
            .Configure<UiButton>([](UiButton& play) { play.onClick.Connect([](UiButton*) { OnClickPlay(); }); }),
    };
}

} // namespace korvane
