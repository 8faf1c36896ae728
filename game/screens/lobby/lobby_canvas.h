#pragma once
// The lobby scene's frame.
//
//   LobbyManager  starts the lobby: localisation and the player when it is created; then, one step
//                 per frame boundary, the settings, the sound controller and the lobby music, the
//                 lobby canvas, two frame ends, the rewarded ads to their end and the tutorial. The
//                 back key asks whether to quit.
//   LobbyCanvas   the account level with its experience bar and level-reward button, two red dots,
//                 the gold and dia counters, and the main tabs (EMainMenu) paged by the scroller.
//                 Each tab view gets its system at entry and at every selection of its tab; the tab
//                 area hides while a full-screen popup is attached and comes back once every popup
//                 is closed.

#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/enum_names.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/core/events/subscriber.h"
#include "game/core/singleton/singleton.h"
#include "game/ui/e_popup.h"

#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
} // namespace engine

namespace korvane {

class KorvanePlayer;
class MainCanvas;
class RedDotBehaviour;
class UiCurrency;
class UiPopup;
class UiTab;
class UiTabGroup;
class UiTabViewScroller;

// The lobby's main tabs; each tab's key is the member name.
ENGINE_ENUM(EMainMenu, SPECIAL_ABILITY = 0, DICE = 1, HOME = 2, CHALLENGE = 3, SHOP = 4);

namespace lobby_address {
inline constexpr std::string_view kLobbyCanvas = "UiPrefab/Lobby/lobby_canvas.prefab";
inline constexpr std::string_view kLevelRewardPopup = "UiPrefab/level_reward_popup.prefab";
inline constexpr std::string_view kLobbyAnimator = "Animator/lobby_canvas.controller";
inline constexpr std::string_view kBgm = "Sound/bgm_ready_1.mp3";
} // namespace lobby_address

// Data handed to a view that shows an object the player owns for the whole run: the view holds it
// without owning it (the same object gives the same data).
template <class T> std::shared_ptr<T> Unowned(T* object) { return std::shared_ptr<T>(std::shared_ptr<void>(), object); }

class LobbyCanvas : public SceneSingleton<LobbyCanvas> {
public:
    static constexpr float kExpTweenSeconds = 0.18f;

    engine::Ref<UiTabGroup> TabMenu;
    engine::Ref<UiTabViewScroller> TabMenuScroller;
    engine::Ref<engine::GameObject> PanelTabView;
    engine::Ref<engine::GameObject> PanelTabBtn;
    engine::Ref<UiCurrency> UiGold;
    engine::Ref<UiCurrency> UiDia;
    engine::Ref<UiButton> BtnLevel;
    engine::Ref<UiText> TxtLevel;
    engine::Ref<UiText> TxtLevelExp;
    engine::Ref<UiText> TxtFxLevelExp;
    engine::Ref<engine::Slider> SliderLevel;
    engine::Ref<engine::Animator> AnimLvExp;
    engine::Ref<RedDotBehaviour> RedDotAccountLevel;
    engine::Ref<RedDotBehaviour> RedDotGrade;

    void Initialize(KorvanePlayer* player);
    // The tab group over EMainMenu with HOME selected, and the pager over it (Initialize's tab
    // steps; the screen gallery shows the canvas with them alone).
    void InitializeTabs();
    void OnSelectTabGroup(UiTab* tab);
    void OnAttachPopup(UiPopup* popup, EPopupViewType viewType);
    void OnAttachedFullPopup(UiPopup* popup);
    void OnHideFullPopup(UiPopup* popup);
    void OnHideAllPopup();
    void OnClickUiCurrency(UiCurrency* currency);
    void OnClickLevel();

    KorvanePlayer* Player() const { return _player; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelExp();

    engine::Ref<engine::Animator> _anim;
    engine::Ref<MainCanvas> _mainCanvas;
    KorvanePlayer* _player = nullptr;
    std::unique_ptr<Subscriber> _subscriber;
    engine::ScopedConnection _attached;
    engine::ScopedConnection _hideAll;
    engine::Tween _expTween;
};

class LobbyManager : public engine::Behaviour {
public:
    engine::Ref<LobbyCanvas> lobbyCanvas;
    std::string bgmAddr = std::string(lobby_address::kBgm);

    // What the last step of the start-up starts (the tutorial controller's initialisation); a
    // lobby without a tutorial has none.
    static inline std::function<void()> initializeTutorial;

    bool Started() const { return m_started; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartLobby();

    bool m_started = false;
};

} // namespace korvane
