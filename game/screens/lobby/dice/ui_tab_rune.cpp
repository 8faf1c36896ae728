/*
 * Shows the runes of a dice kind and turns clicks into calls on its RuneSystem. ReloadData takes
 * the icons from the pool and connects their onSelect signal to the tab; a click then runs from
 * the icon through that signal to OnTrySelectRune, which asks the RuneSystem and redraws. The
 * state lives in the RuneSystem and its runes: RefreshUi and MarkSelected read it anew on each
 * call instead of keeping a copy in the tab. Icons and cost widgets are borrowed, so Clear and
 * ClearCosts give them back to the pool before they empty the lists.
 */
#include "game/screens/lobby/dice/ui_tab_rune.h"

#include <cctype>

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_info.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_dice_rune.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

ResourceController* Pools() { return ResourceController::instance(); }

// Accepts six or eight hex digits without a leading #, which EffectLines adds itself: FF8800
// passes, #FF8800 fails on its length of seven.
bool IsHexColour(std::string_view text)
{
    if (text.size() != 6 && text.size() != 8)
        return false;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

// --- UiRuneIcon --------------------------------------------------------------------------------------

void UiRuneIcon::Initialize(Rune& rune)
{
    _anim = GetGameObject()->GetComponentInChildren<engine::Animator>(true);
    // The icon does not own the rune; the pointer holds only as long as the rune itself lives.
    _rune = &rune;
    _curState = rune.Activate() ? ERuneState::ACTIVE : ERuneState::IDLE;
    RefreshUi();
}

void UiRuneIcon::RefreshUi()
{
    const bool active = _rune && _rune->Activate();
    // Selection comes from the tab through SetSelect, the active flag from the rune. Selected and
    // active gives SELECT_IN_ACTIVE, selected alone SELECT.
    _curState = _selected ? (active ? ERuneState::SELECT_IN_ACTIVE : ERuneState::SELECT)
        : active          ? ERuneState::ACTIVE
                          : ERuneState::IDLE;
    // The enum's number is the blend value, so SELECT_IN_ACTIVE sends 3.0. Renumbering ERuneState
    // would change what the animator receives.
    if (engine::Animator* anim = _anim.Get())
        anim->SetFloat(kBlendState, static_cast<float>(static_cast<int>(_curState)));
    ShowLook();
}

void UiRuneIcon::ShowLook()
{
    const bool selected = _curState == ERuneState::SELECT || _curState == ERuneState::SELECT_IN_ACTIVE;
    const bool active = _curState == ERuneState::ACTIVE || _curState == ERuneState::SELECT_IN_ACTIVE;
    if (engine::GameObject* frame = GoSelect.Get())
        frame->SetActive(selected);
    if (engine::GameObject* ring = GoActive.Get())
        ring->SetActive(active);
    if (engine::Image* image = ImgRune.Get()) {
        // Starts from RuneColor each time, not from the image's present colour, so repeated
        // refreshes do not darken the rune further. White at a brightness of 0.4 gives 0.4 in each
        // channel; alpha is kept.
        engine::Color colour = RuneColor;
        if (!active) {
            colour.r *= InactiveBrightness;
            colour.g *= InactiveBrightness;
            colour.b *= InactiveBrightness;
        }
        image->SetColor(colour);
    }
}

void UiRuneIcon::SetSelect(bool selected)
{
    _selected = selected;
    RefreshUi();
}

// The icon changes nothing about itself here. It gets its frame only when the tab answers the
// signal and calls SetSelect.
void UiRuneIcon::OnClick()
{
    if (_rune)
        onSelect.Emit(*_rune);
}

void UiRuneIcon::OnGetFromPool() { GetGameObject()->SetActive(true); }

// Only the object is switched off; _rune and _selected keep their last values. A reused icon
// therefore needs Initialize and then SetSelect, which ReloadData does through MarkSelected.
void UiRuneIcon::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// --- UiRuneFx ----------------------------------------------------------------------------------------

engine::Material* UiRuneFx::Glow()
{
    engine::Image* icon = IconRune.Get();
    engine::Material* glow = icon ? icon->MaterialInstance() : nullptr;
    // The fixed values are written once. Without a picture or material the flag stays false, so a
    // later call tries again.
    if (glow && !m_glowSet) {
        m_glowSet = true;
        glow->SetFloat(engine::Shader::PropertyToID(kPower), GlowPower);
        glow->SetFloat(engine::Shader::PropertyToID(kNoiseScale), NoiseScale);
        glow->SetVector(engine::Shader::PropertyToID(kNoiseSpeed), m_noiseSpeed);
    }
    return glow;
}

void UiRuneFx::SetState(const std::string& sprite, bool active)
{
    // Set before Glow() is called, because the first call there writes m_noiseSpeed into the
    // material.
    m_noiseSpeed = active ? engine::Vector4{NoiseSpeed.x, NoiseSpeed.y, 0.0f, 0.0f} : engine::Vector4{0, 0, 0, 0};
    if (engine::Material* glow = Glow())
        glow->SetVector(engine::Shader::PropertyToID(kNoiseSpeed), m_noiseSpeed);
    engine::Image* icon = IconRune.Get();
    if (!icon)
        return;
    // An empty address keeps the picture shown so far.
    if (!sprite.empty())
        icon->SetSprite(sprite);
    // An earlier fade may still be running; left alive, it would write its own colours over those
    // of the new one.
    m_tween.Kill();
    // The tween's functions hold a Ref and test it on each call, as the image can be destroyed
    // while the fade runs. The fade starts from the image's present colour, so a quick change of
    // state carries on from there without a jump.
    const engine::Ref<engine::Image> handle(icon);
    m_tween = engine::TweenManager::Default()
                  .To<engine::Color>([handle] { return handle ? handle->GetColor() : engine::Color::Clear(); },
                                     [handle](engine::Color value) {
                                         if (handle)
                                             handle->SetColor(value);
                                     },
                                     active ? ActiveColor : InactiveColor, TweenDur)
                  .SetTarget(icon)
                  .SetLink(this);
}

// --- UiTabViewDiceRune -------------------------------------------------------------------------------

void UiTabViewDiceRune::OnInitialize()
{
    if (UiText* name = TxtRuneName.Get())
        name->Set(std::string());
}

void UiTabViewDiceRune::ReloadData()
{
    Clear();
    RuneSystem* runes = Data().get();
    ResourceController* pools = Pools();
    if (!runes || !pools)
        return;
    // Builds the icons only. Name, costs, picture and buttons are filled by RefreshUi.
    if (_uiRuneIcons.empty()) {
        for (const auto& rune : runes->Runes()) {
            if (!rune || !rune->Row())
                continue;
            auto* icon = pools->Get<UiRuneIcon>(rune->Row()->PrefabAddr, RuneGroup.Get());
            if (!icon)
                continue;
            icon->GetTransform()->SetParent(RuneGroup.Get(), false);
            icon->Initialize(*rune);
            // The icons' buttons are told apart by their place in the row.
            if (auto* button = icon->GetGameObject()->GetComponentInChildren<UiButton>(true))
                button->GetGameObject()->SetName("btnRune" + std::to_string(_uiRuneIcons.size()));
            // The connection is kept in m_selectConnections so that Clear can drop it; BindLive
            // ties the call to this tab.
            m_selectConnections.emplace_back(icon->onSelect.Connect(
                engine::BindLive(this, [](UiTabViewDiceRune& tab, Rune& chosen) { tab.OnTrySelectRune(chosen); })));
            _uiRuneIcons.emplace_back(icon);
        }
    }
    MarkSelected();
}

void UiTabViewDiceRune::MarkSelected()
{
    const RuneSystem* runes = Data().get();
    for (std::size_t i = 0; i < _uiRuneIcons.size(); ++i)
        if (UiRuneIcon* icon = _uiRuneIcons[i].Get())
            icon->SetSelect(runes && static_cast<int>(i) == runes->IndexSelected());
}

void UiTabViewDiceRune::ClearCosts()
{
    ResourceController* pools = Pools();
    for (const auto& cost : _uiCurrencies)
        if (UiCurrencyCost* widget = cost.Get(); widget && pools)
            pools->Release(widget);
    _uiCurrencies.clear();
}

void UiTabViewDiceRune::Clear()
{
    ClearCosts();
    // Dropped before the icons go back to the pool, so that an icon reused elsewhere no longer
    // calls this tab. Dispose and OnDestroy also end up in Clear; a second run finds the lists
    // empty and does nothing.
    m_selectConnections.clear();
    ResourceController* pools = Pools();
    for (const auto& icon : _uiRuneIcons)
        if (UiRuneIcon* widget = icon.Get(); widget && pools)
            pools->Release(widget);
    _uiRuneIcons.clear();
}

std::string UiTabViewDiceRune::EffectLines(const Vessa::RowDiceRune& row)
{
    std::string lines;
    for (std::size_t i = 0; i < row.EffDescKey.size(); ++i) {
        // The line's number, counted from 1, is passed along as the text's argument.
        const std::string line = LocalizeController::ToLocalize(row.EffDescKey[i], static_cast<std::int64_t>(i + 1));
        const std::string colourKey = i < row.EffDescColorKey.size() ? row.EffDescColorKey[i] : std::string();
        // A text key wins over a hex colour. With FF8800 as the first colour, no such text key and
        // no second colour, the first line is wrapped in a colour tag and the second, whose colour
        // key is empty, is added plain.
        if (Vessa::Tables::Localize().Get(colourKey))
            lines += LocalizeController::ToLocalize(colourKey, line);
        else if (IsHexColour(colourKey))
            // A colour given as such rather than as a text key.
            lines += "<color=#" + colourKey + ">" + line + "</color>";
        else
            lines += line;
        lines += "\n";
    }
    return lines;
}

void UiTabViewDiceRune::RefreshUi()
{
    RuneSystem* runes = Data().get();
    if (!runes)
        return;
    for (const auto& icon : _uiRuneIcons)
        if (UiRuneIcon* widget = icon.Get())
            widget->RefreshUi();
    Rune* selected = runes->Selected();
    const Vessa::RowDiceRune* row = selected ? selected->Row() : nullptr;
    if (UiText* name = TxtRuneName.Get(); name && row)
        name->Set(LocalizeController::ToLocalize(row->NameKey));
    // The cost widgets are rebuilt on each refresh, so the old ones must be returned first or they
    // would pile up in the group.
    ClearCosts();
    const bool owned = runes->IsDiceOwned();
    if (ResourceController* pools = Pools(); pools && row) {
        for (std::size_t i = 0; i < row->CostTypes.size(); ++i) {
            auto* cost = pools->Get<UiCurrencyCost>(rune_address::kCurrency, CurrencyGroup.Get());
            if (!cost)
                continue;
            cost->GetTransform()->SetParent(CurrencyGroup.Get(), false);
            // A cost type without a matching value is shown as 0.
            cost->RefreshUi(row->CostTypes[i], i < row->CostValues.size() ? row->CostValues[i] : 0);
            _uiCurrencies.emplace_back(cost);
        }
    }
    if (engine::GameObject* off = CostOffGo.Get())
        off->SetActive(!owned);
    const bool active = selected && selected->Activate();
    if (row) {
        if (UiRuneFx* fx = RuneFx.Get())
            fx->SetState(active ? row->OnIconAddr : row->OffIconAddr, active);
        if (UiText* lines = TxtAbilities.Get())
            lines->Set(EffectLines(*row));
    }
    // For an owned kind the flags follow the selected rune: while it is active, btnActive gets
    // (false, true) and btnUpgrade gets its UpgradeCheck and true. Otherwise btnActive gets (true,
    // true) and btnUpgrade's second flag is false.
    if (owned) {
        if (UiButton* button = BtnActive.Get())
            button->SetActivate(!active, true);
        if (UiButton* button = BtnUpgrade.Get())
            button->SetActivate(row && row->UpgradeCheck, active);
    } else {
        if (UiButton* button = BtnActive.Get())
            button->SetActivate(false, true);
        if (UiButton* button = BtnUpgrade.Get())
            button->SetActivate(false, false);
    }
}

void UiTabViewDiceRune::OnTrySelectRune(Rune& rune)
{
    RuneSystem* runes = Data().get();
    if (!runes)
        return;
    (void)runes->TrySelectRune(rune);
    // Runs whatever TrySelectRune answered: both calls read the RuneSystem again, so the page
    // shows the selection it really holds.
    RefreshUi();
    MarkSelected();
}

void UiTabViewDiceRune::OnClickActive()
{
    if (RuneSystem* runes = Data().get()) {
        // Any result may be passed, as TellShort speaks up only for a lack of currency. The page
        // is redrawn in every case, while OnClickUpgrade redraws only on success.
        TellShort(runes->TryRuneActivate());
        RefreshUi();
    }
}

void UiTabViewDiceRune::OnClickUpgrade()
{
    RuneSystem* runes = Data().get();
    if (!runes)
        return;
    const EResult result = runes->TryUpgradeRune();
    if (result == EResult::SUCCESS)
        RefreshUi();
    else
        TellShort(result);
}

void UiTabViewDiceRune::TellShort(EResult result)
{
    if (result != EResult::FAIL_NOT_ENOUGH_CURRENCY)
        return;
    if (UiController* ui = UiController::instance())
        ui->ShowToast(LocalizeController::ToLocalize(UiCurrencyCost::kNotEnoughKey), false);
}

} // namespace korvane
