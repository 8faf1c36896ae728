// The game's executable. With a display it opens a window to play in; headless (or with
// --headless) it prints what a player would see, one line each with the game time, and without
// options plays a first start: it accepts the terms and touches the title, each a second after it
// showed, waits until the lobby is on screen and exits.
#include "app/korvane/game_session.h"
#include "app/korvane/options.h"

int main(int argc, char** argv)
{
    korvane::app::Options options;
    switch (korvane::app::ParseOptions(argc, argv, options)) {
    case korvane::app::EParse::HELP:
        return 0;
    case korvane::app::EParse::BAD_USAGE:
        return 2;
    case korvane::app::EParse::RUN:
        break;
    }
    korvane::app::GameSession session(std::move(options));
    while (!session.Finished())
        session.StepFrame();
    return session.Finish();
}
