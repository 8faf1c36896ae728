// The lobby of a new player, reached as the game reaches it: the terms agreed before, the title
// touched, then the lobby scene with its canvas set up.
#pragma once

#include "engine/core/game_object.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "tests/game/startup/startup_fixture.h"

namespace korvane::testing {

class LobbyFixture : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        AcceptTermsBeforehand();
        Boot();
        ASSERT_TRUE(StepUntil(TitleShown));
        ASSERT_TRUE(ui->Tap("goTouchScreen"));
        ASSERT_TRUE(StepUntil([] { return LobbyManagerOf() && LobbyManagerOf()->Started(); }));
        Step();
    }

    static LobbyManager* LobbyManagerOf() { return engine::Object::FindObjectOfType<LobbyManager>(); }
    static LobbyCanvas& Canvas() { return *LobbyCanvas::instance(); }
    static KorvanePlayer& Player() { return *KorvanePlayer::Player(); }
    static UiTabGroup& Tabs() { return *Canvas().TabMenu.Get(); }
    static UiTabViewScroller& Pager() { return *Canvas().TabMenuScroller.Get(); }
    // The keys of the tabs that are pages of the pager, in order.
    static std::vector<std::string> PageKeys()
    {
        std::vector<std::string> keys;
        for (const auto& tab : Pager().ActiveTabs())
            if (tab)
                keys.push_back(tab->Data.key);
        return keys;
    }
    template <class T> static T* Find(const char* nameOrPath)
    {
        engine::GameObject* object = engine::GameObject::Find(nameOrPath);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace korvane::testing
