/*
 * Shows the account values in the text component beside it. Awake gets the player loaded and
 * subscribes one refresh to three values, so a change in any of them rebuilds the whole line
 * through Describe.
 */
#include "game/startup/lobby_account_line.h"

#include "game/player/korvane_player.h"
#include "game/ui/ui_text.h"

namespace korvane {

std::string LobbyAccountLine::Describe(const KorvanePlayer& player)
{
    return "Level " + std::to_string(player.Level().Value()) + "  " + player.LevelExpStr() + "  Grade " +
        std::string(engine::EnumName(player.Grade().Value()));
}

void LobbyAccountLine::Awake()
{
    // Without a player or a successful load nothing is subscribed, and the text stays as it was
    // built.
    KorvanePlayer* player = KorvanePlayer::instance();
    if (!player || !IsSuccess(player->LocalLoad()))
        return;
    auto refresh = [this](const auto&) { Refresh(); };
    // The callback captures this, so the subscriptions go into m_subscriber, which OnDestroy
    // clears.
    m_subscriber.Add(player->Level().Subscribe(refresh));
    m_subscriber.Add(player->LevelExp().Subscribe(refresh));
    m_subscriber.Add(player->Grade().Subscribe(refresh));
}

void LobbyAccountLine::Refresh()
{
    const KorvanePlayer* player = KorvanePlayer::Player();
    UiText* text = GetComponent<UiText>();
    if (player && text)
        text->Set(Describe(*player));
}

} // namespace korvane
