/*
 * Draws the cube page from a CubeSystem and turns clicks on its two buttons into step-ups and
 * resets. An update event leads to RefreshUi, which hands the sides to the expressions; an
 * expression shows icons and value and passes colour and step on to its UiCubeSide, which colours
 * the planes. The side picture keeps the step it drew last and compares the next one with it.
 * During a roll or a reset the page drops its subscription, redraws through the callback it passed
 * in, and subscribes again afterwards.
 */
#include "game/screens/lobby/dice/ui_tab_cube.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/hex_color.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localize_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_dice_cube.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane {

namespace {

constexpr std::string_view kDiceNoneGet = "dice_none_get";
constexpr std::string_view kMaxLevel = "max_level";
constexpr std::string_view kNotEnoughCurrency = "not_enough_currency";

void ShowStatIcon(engine::Image* image, EStat stat)
{
    // A missing row or an empty address leaves the image with the sprite it had.
    if (!image)
        return;
    const Vessa::RowStat* row = Vessa::Tables::Stat().Get(stat);
    if (row && !row->IconAddr.empty())
        image->SetSprite(row->IconAddr);
}

} // namespace

// --- UiCubeSideElement -------------------------------------------------------------------------------

engine::Image* UiCubeSideElement::Plane()
{
    // The image found is kept in ImgPlane, so the search is not repeated for later redraws.
    if (!ImgPlane)
        ImgPlane = GetGameObject()->GetComponentInChildren<engine::Image>(true);
    return ImgPlane.Get();
}

void UiCubeSideElement::RefreshUi(EPlaneGroupElementState state, std::optional<engine::Color> color)
{
    // The running tween has to end first, or its next tick would write over the colour set here.
    _tween.Kill();
    State = state;
    if (engine::Image* plane = Plane(); plane && color)
        plane->SetColor(*color);
}

void UiCubeSideElement::RefreshUi(EPlaneGroupElementState state, std::optional<engine::Color> color, float delay,
                                  float duration)
{
    _tween.Kill();
    // The state changes at once, before the delay and even when there is no image or colour to
    // tween. State therefore tells where the plane is heading, not what it looks like.
    State = state;
    engine::Image* plane = Plane();
    if (!plane || !color)
        return;
    // The tween's functions run on later frames, so they hold a Ref and test it each time instead
    // of keeping the bare pointer.
    const engine::Ref<engine::Image> handle(plane);
    _tween = engine::TweenManager::Default()
                 .To<engine::Color>([handle] { return handle ? handle->GetColor() : engine::Color::Clear(); },
                                    [handle](engine::Color value) {
                                        if (handle)
                                            handle->SetColor(value);
                                    },
                                    *color, duration)
                 .SetDelay(delay)
                 .SetTarget(plane)
                 .SetLink(this);
}

// A tween cut off here is not taken up again. The next RefreshUi that brings a colour sets the
// plane right.
void UiCubeSideElement::OnDisable() { _tween.Kill(); }

// --- UiCubeSide --------------------------------------------------------------------------------------

void UiCubeSide::FindParts()
{
    // The flag, not the pointer, records the search, so a picture without an animator is not
    // searched again on each redraw.
    if (!_animLooked) {
        _animLooked = true;
        _anim = GetGameObject()->GetComponent<engine::Animator>();
    }
    // Children are gathered only when no elements were assigned. This has to come before the
    // reordering below: index 0 must be the bottom step, and the reordering turns the child order
    // round.
    if (Elements.empty()) {
        engine::Transform* own = GetTransform();
        for (std::size_t i = 0; i < own->ChildCount(); ++i)
            if (auto* element = own->GetChild(i)->GetGameObject()->GetComponent<UiCubeSideElement>())
                Elements.emplace_back(element);
    }
    if (!_sorted) {
        // The bottom plane is drawn last, over the ones stacked above it.
        for (const auto& element : Elements)
            if (element)
                element->GetTransform()->SetAsFirstSibling();
        // With elements 0, 1, 2 the loop leaves the children as 2, 1, 0. The order of Elements
        // itself stays, so step numbers still match their indices.
        _sorted = true;
    }
}

std::optional<engine::Color> UiCubeSide::ActiveColor() const
{
    return _hasColor ? std::optional<engine::Color>(_color.ActiveColor) : std::nullopt;
}

std::optional<engine::Color> UiCubeSide::InactiveColor() const
{
    return _hasColor ? std::optional<engine::Color>(_color.InactiveColor) : std::nullopt;
}

void UiCubeSide::PlayShow()
{
    // Counted before the animator is tested, so the count also rises on a picture that has none.
    ++m_shows;
    if (engine::Animator* anim = _anim.Get())
        anim->SetTrigger(kOnShow);
}

void UiCubeSide::RefreshUi(const CubeStatColor* color, int step)
{
    // Without a palette entry _color keeps its old content, and _hasColor keeps that from being
    // used.
    _hasColor = color != nullptr;
    if (color)
        _color = *color;
    // Comes before the first PlayShow, which needs the animator found here, and before the loop
    // over Elements.
    FindParts();
    // True at the start and again after each OnDisable, so the first redraw after either one plays
    // the show.
    if (_bInitAnim) {
        PlayShow();
        _bInitAnim = false;
    }
    // With five planes and step 3, planes 0 to 2 become active and 3 and 4 inactive. A step of 0
    // or less makes them all inactive, a step above the count makes them all active.
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        UiCubeSideElement* element = Elements[i].Get();
        if (!element)
            continue;
        if (static_cast<int>(i) < step)
            element->RefreshUi(EPlaneGroupElementState::ACTIVE, ActiveColor());
        else
            element->RefreshUi(EPlaneGroupElementState::INACTIVE, InactiveColor());
    }
    // Compared before _step is overwritten, since AnimStepAdded also starts from the old value. An
    // equal or smaller step adds nothing.
    if (step > _step)
        AnimStepAdded(step - _step);
    _step = step;
}

void UiCubeSide::AnimStepAdded(int count)
{
    // Capped at the number of planes. With _step 2, count 2 and five planes, end is 4: plane 2
    // gets delay 0 and plane 3 gets 0.375 seconds.
    const int end = std::min(_step + count, static_cast<int>(Elements.size()));
    float delay = 0.0f;
    for (int i = std::max(0, _step); i < end; ++i) {
        if (UiCubeSideElement* element = Elements[static_cast<std::size_t>(i)].Get())
            element->RefreshUi(EPlaneGroupElementState::ACTIVE, ActiveColor(), delay,
                               UiCubeSideElement::kStepTweenSeconds);
        // Grows even where an element is missing, so the later planes keep their timing.
        delay += kStepDelaySeconds;
    }
    PlayShow();
}

// --- CubeStatExpression ------------------------------------------------------------------------------

void CubeStatExpression::RefreshUi(CubeSide& side)
{
    // A bare pointer into the cube's side list, which OnClickRoll compares by address. It holds
    // only while the sides stay where they are in memory.
    Side = &side;
    _stat = side.Stat();
    _color = GamePalette::GetCubeStatColor(_stat);
    ShowStatIcon(IconMain.Get(), _stat);
    ShowStatIcon(IconSub.Get(), _stat);
    ShowValue();
    if (UiCubeSide* picture = UiSide.Get())
        picture->RefreshUi(_color, side.Step());
}

// The count is not needed because the side already holds the new totals. An earlier RefreshUi must
// have set Side, or ShowValue does nothing.
void CubeStatExpression::StepUp(int count)
{
    (void)count;
    ShowValue();
}

void CubeStatExpression::ShowValue()
{
    if (UiStatText* text = TxtStatVal.Get(); text && Side)
        text->RefreshUi(_stat, Side->FinalValue(), Side->BonusValue(), "+", std::string());
}

// --- the buttons -------------------------------------------------------------------------------------

CubeButtonsState CubeButtons(const CubeSystem& cube)
{
    // Touches no widget. The checks run in order of precedence: not owned, then at the maximum,
    // then no coins.
    CubeButtonsState state;
    state.Owned = cube.Info().bOwned();
    state.RollActivated = state.Owned;
    // Also remains the key when the roll is on, where RefreshButtons hides the text.
    state.InactiveKey = std::string(kDiceNoneGet);
    if (!state.Owned)
        return state;
    const std::int64_t stock = DiceWallet::Stock(UiTabViewCube::kCubeCoin);
    // Worked out before the roll's checks, so a reset can still be offered at the maximum level or
    // without coins. A cost of 0 means that no reset is shown.
    if (cube.ResetCost() != 0) {
        state.ResetShown = true;
        state.ResetActivated = cube.CanReset();
    }
    if (!cube.IsMax() && stock > 0)
        return state;
    // The maximum wins over an empty stock: with both true the key is "max_level".
    state.InactiveKey = std::string(cube.IsMax() ? kMaxLevel : kNotEnoughCurrency);
    state.RollActivated = false;
    return state;
}

// --- UiTabViewCube -----------------------------------------------------------------------------------

void UiTabViewCube::Subscribe()
{
    // Dropping the old connection first makes repeated calls harmless to the count of handlers,
    // and leaves none when there is no data.
    m_updated.Disconnect();
    if (CubeSystem* cube = Data().get())
        m_updated = cube->onUpdated.Add(
            engine::BindLive(this, [](UiTabViewCube& tab, CubeSystem& updated) { tab.OnCubeSysUpdated(updated); }));
}

void UiTabViewCube::ReloadData() { Subscribe(); }

void UiTabViewCube::Clear() { m_updated.Disconnect(); }

void UiTabViewCube::OnCubeSysUpdated(CubeSystem& cube)
{
    (void)cube;
    RefreshUi();
}

void UiTabViewCube::RefreshUi()
{
    CubeSystem* cube = Data().get();
    if (!cube)
        return;
    // Three limits apply: the row's stat types, the page's expressions and the cube's sides.
    // Without a row no side is drawn, but the progress and the buttons still are.
    const std::size_t shown = cube->Row() ? cube->Row()->CubeStatType.size() : 0;
    for (std::size_t i = 0; i < shown && i < Expressions.size() && i < cube->SideList().size(); ++i)
        Expressions[i].RefreshUi(cube->SideList()[i]);
    RefreshStepProgress();
    RefreshButtons();
}

std::string UiTabViewCube::StepProgressText(const CubeSystem& cube)
{
    return "<color=#" + engine::ToHexRgb(GamePalette::CurrencyColor(true)) + ">" +
        std::to_string(cube.TotalCubeSteps()) + "</color>/" + std::to_string(cube.MaxCubeSteps());
}

void UiTabViewCube::RefreshStepProgress()
{
    if (const CubeSystem* cube = Data().get())
        if (UiText* text = TxtStepProgress.Get())
            text->Set(StepProgressText(*cube));
}

void UiTabViewCube::RefreshButtons()
{
    const CubeSystem* cube = Data().get();
    if (!cube)
        return;
    const CubeButtonsState state = CubeButtons(*cube);
    if (UiButton* reset = BtnCubeReset.Get())
        reset->SetActivate(state.ResetActivated, state.ResetShown);
    if (state.Owned) {
        // One roll costs one coin. The costs are refreshed only for an owned kind, and the reset's
        // only while its button is shown.
        if (UiCurrencyCost* cost = UiRollCost.Get())
            cost->RefreshUi(std::string(kCubeCoin), 1, DiceWallet::Stock(kCubeCoin), true);
        if (UiCurrencyCost* cost = UiResetCost.Get(); cost && state.ResetShown)
            cost->RefreshUi(cube->ResetCurrencyKey(), cube->ResetCost());
    }
    if (UiButton* roll = BtnCubeRoll.Get())
        roll->SetActivate(state.RollActivated);
    if (UiText* text = TxtInactiveRoll.Get()) {
        text->Set(LocalizeController::ToLocalize(state.InactiveKey));
        // The reason shows under a roll that is off.
        text->GetGameObject()->SetActive(!state.RollActivated);
    }
}

void UiTabViewCube::OnClickRoll()
{
    CubeSystem* cube = Data().get();
    if (!cube)
        return;
    // The roll draws its own change: the cube's update event does not redraw the page meanwhile.
    m_updated.Disconnect();
    (void)cube->TryStepUp(engine::BindLive(this, [](UiTabViewCube& tab, CubeSide& side) {
        // Finds the expression by the address of the side that rose. Expressions never drawn have
        // a null Side and match nothing.
        for (CubeStatExpression& expression : tab.Expressions)
            if (expression.Side == &side) {
                expression.StepUp(1);
                break;
            }
        tab.RefreshButtons();
        tab.RefreshStepProgress();
    }));
    // Runs whatever TryStepUp returned, so a refused roll does not leave the page cut off from
    // updates.
    Subscribe();
}

void UiTabViewCube::OnClickReset()
{
    UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr;
    if (!ui)
        return;
    // The click only asks; the reset itself waits for ResetConfirm with a yes.
    auto info = std::make_shared<ConfirmInfo>();
    info->CallBack = engine::BindLive(this, [](UiTabViewCube& tab, bool ok) { tab.ResetConfirm(ok); });
    ui->ShowPopup<UiConfirmPopup>(cube_address::kResetPopup, EPopupViewType::SYSTEM, std::move(info), true, false,
                                  false);
}

void UiTabViewCube::ResetConfirm(bool ok)
{
    // Fetched again here, since the data may have changed while the popup was open.
    CubeSystem* cube = Data().get();
    if (!ok || !cube)
        return;
    m_updated.Disconnect();
    (void)cube->TryReset(engine::BindLive(this, [](UiTabViewCube& tab) {
        // Redraws the expressions that have a side in full, picture included, unlike a roll, which
        // refreshes only the value text.
        for (CubeStatExpression& expression : tab.Expressions)
            if (expression.Side)
                expression.RefreshUi(*expression.Side);
        tab.RefreshButtons();
        tab.RefreshStepProgress();
    }));
    Subscribe();
}

} // namespace korvane
