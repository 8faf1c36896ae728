#pragma once
// The cube page of the dice detail popup: the kind's three cube sides, each a stack of planes lit
// up to its step with the side's stat value and bonus, the total steps against the maximum, and
// the roll (one "cube_coin") and reset (the rank row's fee, after a confirmation) buttons.
//
// A side picture remembers the step it drew last: a redraw with a larger step lights the new
// planes one after another, and a redraw after the picture was hidden plays its "onshow" again.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/tween/tween.h"
#include "game/player/dice/cube_system.h"
#include "game/services/palette/game_palette_asset.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class AssetStore;
class Image;
} // namespace engine

namespace korvane {

class UiCurrencyCost;
class UiStatText;

namespace ui {
class Node;
} // namespace ui

namespace cube_address {
inline constexpr std::string_view kResetPopup = "UiPrefab/Popup/popup_cube_reset.prefab";
} // namespace cube_address

ENGINE_ENUM(EPlaneGroupElementState, ACTIVE = 0, INACTIVE = 1);

// One plane of a side.
class UiCubeSideElement : public UiComponent {
public:
    static constexpr float kStepTweenSeconds = 0.25f;

    engine::Ref<engine::Image> ImgPlane; // the image on the object or its children when not set
    EPlaneGroupElementState State = EPlaneGroupElementState::INACTIVE;

    // At once; without a colour the plane keeps its own.
    void RefreshUi(EPlaneGroupElementState state, std::optional<engine::Color> color);
    // Tweened over duration after delay.
    void RefreshUi(EPlaneGroupElementState state, std::optional<engine::Color> color, float delay, float duration);
    const engine::Tween& RunningTween() const { return _tween; }

protected:
    void OnDisable() override;

private:
    engine::Image* Plane();

    engine::Tween _tween;
};

// The picture of one side: its planes, bottom step first.
class UiCubeSide : public UiComponent {
public:
    static constexpr float kStepDelaySeconds = 0.375f;
    static constexpr std::string_view kOnShow = "onshow";

    std::vector<engine::Ref<UiCubeSideElement>> Elements;

    void RefreshUi(const CubeStatColor* color, int step);
    void AnimStepAdded(int count);
    int StepDrawn() const { return _step; }
    // How often "onshow" was set (the picture's own count, whether an animator answers or not).
    int ShowsPlayed() const { return m_shows; }

protected:
    void OnDisable() override { _bInitAnim = true; }

private:
    void FindParts();
    void PlayShow();
    // The palette's colours of the side's stat; none when the palette has no entry for it.
    std::optional<engine::Color> ActiveColor() const;
    std::optional<engine::Color> InactiveColor() const;

    CubeStatColor _color;
    bool _hasColor = false;
    engine::Ref<engine::Animator> _anim;
    bool _animLooked = false;
    bool _sorted = false;
    int _step = 0;
    bool _bInitAnim = true;
    int m_shows = 0;
};

// One side as the page shows it: its picture, the stat's icons and the value with its bonus.
struct CubeStatExpression {
    engine::Ref<UiCubeSide> UiSide;
    engine::Ref<engine::Image> IconMain;
    engine::Ref<engine::Image> IconSub;
    engine::Ref<UiStatText> TxtStatVal;
    CubeSide* Side = nullptr;
    EStat _stat = EStat::HP;
    const CubeStatColor* _color = nullptr;

    void RefreshUi(CubeSide& side);
    void StepUp(int count);

private:
    void ShowValue();
};

// Why the roll button is off, and what the buttons show (the page's tests read this too).
struct CubeButtonsState {
    bool Owned = false;
    bool RollActivated = false;
    bool ResetShown = false;
    bool ResetActivated = false;
    std::string InactiveKey;
};
CubeButtonsState CubeButtons(const CubeSystem& cube);

class UiTabViewCube : public UITabViewDataBased<CubeSystem> {
public:
    static constexpr std::string_view kCubeCoin = "cube_coin";

    std::vector<CubeStatExpression> Expressions;
    engine::Ref<UiButton> BtnCubeRoll;
    engine::Ref<UiButton> BtnCubeReset;
    engine::Ref<UiCurrencyCost> UiRollCost;
    engine::Ref<UiCurrencyCost> UiResetCost;
    engine::Ref<UiText> TxtInactiveRoll;
    engine::Ref<UiText> TxtStepProgress;

    void OnInitialize() override {}
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override { Clear(); }

    void OnClickRoll();
    void OnClickReset();
    void ResetConfirm(bool ok);

    // "<color=#RRGGBB>7</color>/10", the total in the colour of an amount one can pay.
    static std::string StepProgressText(const CubeSystem& cube);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Subscribe();
    void OnCubeSysUpdated(CubeSystem& cube);
    void RefreshButtons();
    void RefreshStepProgress();

    engine::ScopedConnection m_updated;
};

// The page under its tab's name, and the confirmation the reset asks.
ui::Node CubeTabView(const std::string& name);
void RegisterCubeTabTemplates(engine::AssetStore& store);

} // namespace korvane
