#pragma once
// The lobby's line of the account: level, experience ("40/150", or "MAX") and grade, kept up to
// date while the lobby shows. When the lobby wakes it makes sure the player is loaded, so a lobby
// started without the entry scene still has one (KorvanePlayer::LocalLoad).

#include <string>

#include "engine/core/behaviour.h"
#include "game/core/events/subscriber.h"

namespace korvane {

class KorvanePlayer;

class LobbyAccountLine : public engine::Behaviour {
public:
    // "Level 7  40/150  Grade C3"
    static std::string Describe(const KorvanePlayer& player);

protected:
    void Awake() override;
    void OnDestroy() override { m_subscriber.Clear(); }

private:
    void Refresh();

    Subscriber m_subscriber;
};

} // namespace korvane
