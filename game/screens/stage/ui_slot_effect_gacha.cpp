/*
 * Runs one cell of the gacha grid: it draws a gacha as locked, without an effect or with one,
 * takes the tap that asks for a roll and plays the shuffle. Content arrives in OnContentUpdated,
 * which connects to its modified event and draws it with RefreshUi. A tap is handed to the
 * content, and a change comes back through that event and leaves by onModified. m_content is the
 * content on show, while m_gacha stays on the first gacha drawn until OnClear, so a content change
 * alone does not move it.
 */
#include "game/screens/stage/ui_slot_effect_gacha.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_slot_gacha.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* live = object.Get())
        live->SetActive(shown);
}

// Without a loaded sprite the image gets the address alone; an image that is gone is skipped.
void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& address,
              const engine::AssetPtr<engine::Sprite>& sprite)
{
    engine::Image* live = image.Get();
    if (!live)
        return;
    if (sprite)
        live->SetSprite(address, *sprite);
    else
        live->SetSprite(address);
}

void SetText(const engine::Ref<UiText>& text, std::string value)
{
    if (UiText* live = text.Get())
        live->Set(std::move(value));
}

} // namespace

// --- life of the cell ---

void UiSlotEffectGacha::Awake()
{
    UiGridSlot::Awake();
    // Emptied first, so running this again cannot list a table row twice and make the shuffle
    // favour it.
    m_cachedSlotEffect.clear();
    for (const Vessa::RowSlotEffect& row : Vessa::Tables::SlotEffect())
        m_cachedSlotEffect.emplace_back(row);
}

void UiSlotEffectGacha::Start()
{
    UiGridSlot::Start();
    if (engine::Image* background = imgBg.Get())
        m_bgMaterial = background->MaterialInstance();
}

void UiSlotEffectGacha::OnEnable()
{
    UiGridSlot::OnEnable();
    // A cell not yet drawn has no gacha to follow and connects nothing. The handler redraws
    // through RefreshUi, which drops this very connection, so one enabling answers one lock
    // update.
    if (m_gacha)
        m_lockListener = m_gacha->onLockUpdated.Add(
            engine::BindLive(this, [](UiSlotEffectGacha& cell, SlotEffectGacha& gacha) { cell.RefreshUi(gacha); }));
}

void UiSlotEffectGacha::OnDisable()
{
    ClearListener();
    StopAllRoutines();
    // StopAllRoutines ends the shuffle but leaves its handle set; a stale handle would make
    // PlayAnimRandomEffect refuse to start the next one.
    m_handleAnimRandomEffect.reset();
    UiGridSlot::OnDisable();
}

// --- grid-cell hooks ---

void UiSlotEffectGacha::OnInitialize(GridInfo, GridCoordinate coord, SlotContent* content, int)
{
    // Scripted touch finds a cell's buttons by name: each carries its cell's coordinate.
    const std::string suffix = "_" + std::to_string(coord.h) + "_" + std::to_string(coord.v);
    // The cell at h 2, v 0 gets "BtnRefresh_2_0" and so on; a missing button is passed over.
    for (const auto& [button, name] : {std::pair{BtnRefresh, "BtnRefresh"}, std::pair{BtnRandomValue, "BtnRandomValue"},
                                       std::pair{BtnSlotCount, "BtnSlotCount"}})
        if (UiButton* live = button.Get())
            live->GetGameObject()->SetName(name + suffix);

    // Only drops a content that no longer fits, null included. The new one is taken in
    // OnContentUpdated, so a first initialisation finds m_content empty and leaves both panels as
    // they are.
    if (!dynamic_cast<SlotEffectContent*>(content))
        m_content.reset();
    if (SlotEffectContent* shown = m_content.get()) {
        const bool hasEffect = shown->Gacha() && shown->Gacha()->Effect();
        Show(EffectGo, hasEffect);
        Show(NonEffectGo, !hasEffect);
    }
    // The old subscription goes before a new one is made, so a cell initialised twice still asks
    // for one roll per tap.
    m_refreshClicks.Dispose();
    if (UiButton* refresh = BtnRefresh.Get())
        m_refreshClicks = refresh->OnClickAsObservable().Subscribe(
            engine::BindLive(this, [](UiSlotEffectGacha& cell, UiButton*) { cell.OnClickRefresh(); }));
    // Its own copy: the parameters of one cell leave the shared material alone.
    if (engine::Image* background = bgImage.Get())
        m_bgMaterial = background->MaterialInstance();
    RestoreEmptyLooks();
}

void UiSlotEffectGacha::RestoreEmptyLooks()
{
    // With no colours set, nullopt leaves the background untouched.
    SetBgColor(colorInTier.empty() ? std::nullopt : std::optional<engine::Color>(colorInTier.front()));
    if (m_bgMaterial) {
        m_bgMaterial->SetFloat(kMagnificationProperty, 0.0f);
        m_bgMaterial->SetFloat(kElapseTimeProperty, 0.0f);
    }
    // Depends on m_gacha as it stands: OnClear nulls it beforehand and so turns the two option
    // buttons off, while OnInitialize may still find a gacha with an effect and keep them on.
    BtnActiveState(m_gacha);
}

void UiSlotEffectGacha::OnClear()
{
    ClearListener();
    m_modifiedListener.Disconnect();
    m_content.reset();
    // A cell that lets its content go is refilled like a new one: it follows the next gacha it is
    // drawn with and takes input again (a roll show stopped early left it closed).
    PlayAnimRandomEffect(false);
    m_gacha = nullptr;
    SetInteractable(true);
    RestoreEmptyLooks();
}

void UiSlotEffectGacha::OnContentUpdated(SlotContent* content)
{
    // Any content update ends a running shuffle first, otherwise its next step would write over
    // the icon and description drawn below.
    PlayAnimRandomEffect(false);
    if (m_content) {
        // The same content keeps its listener and is just redrawn.
        if (content == m_content.get()) {
            RefreshUi(m_content->Gacha());
            return;
        }
        m_modifiedListener.Disconnect();
    }
    // Content of another type casts to null: the cell then has no content and no listener, and
    // keeps its last drawing.
    m_content = std::dynamic_pointer_cast<SlotEffectContent>(SharedContent());
    if (!m_content)
        return;
    m_modifiedListener = m_content->onContentModified.Add(this, &UiSlotEffectGacha::OnContentModified);
    RefreshUi(m_content->Gacha());
}

void UiSlotEffectGacha::OnContentModified(SlotEffectGacha&, const SlotEffectGachaModifiedInfo& info)
{
    onModified.Invoke(*this, &info);
}

// --- drawing ---

void UiSlotEffectGacha::ClearListener() { m_lockListener.Disconnect(); }

void UiSlotEffectGacha::RefreshUi(SlotEffectGacha* gacha)
{
    ClearListener();
    if (!gacha)
        return;
    // Must come before the effect panel is drawn, since RefreshSlotEffectPanel reads m_gacha and
    // not the argument.
    if (!m_gacha)
        m_gacha = gacha;
    const bool locked = gacha->Lock();
    Show(ActiveGo, !locked);
    Show(DisableGo, locked);
    const Vessa::RowSlotGacha& row = gacha->Row();
    // The price and effect sit under ActiveGo, hidden by now, so a locked cell can stop after the
    // level.
    if (locked) {
        SetText(TxtLvLimit, std::to_string(row.RequireLevel));
        return;
    }
    if (UiCurrencyCost* cost = uiRefreshCost.Get())
        cost->RefreshUi(row.GachaCurrencyType, row.DefaultPrice, InventorySystem::Stock(row.GachaCurrencyType), false);
    const bool hasEffect = gacha->Effect() != nullptr;
    Show(EffectGo, hasEffect);
    Show(NonEffectGo, !hasEffect);
    if (hasEffect)
        RefreshSlotEffectPanel();
}

void UiSlotEffectGacha::RefreshSlotEffectPanel()
{
    const SlotEffect* effect = m_gacha ? m_gacha->Effect() : nullptr;
    if (!effect)
        return;
    SetBgColor(GetColor());
    ShowIcon(IconImage, effect->Row().IconAddr, GetIcon());
    SetText(TxtDesc, LocalizeController::ToLocalize(effect->Row().DescKey));
}

std::optional<engine::Color> UiSlotEffectGacha::GetColor() const
{
    // The content's gacha comes first; the followed one serves when there is no content or it
    // holds no effect.
    const SlotEffect* effect = m_content && m_content->Gacha() ? m_content->Gacha()->Effect() : nullptr;
    if (!effect && m_gacha)
        effect = m_gacha->Effect();
    if (!effect)
        return std::nullopt;
    // The tier is the index itself. With the template's five colours, tier 3 takes the fourth
    // entry and tier 5 gives nullopt.
    const int tier = effect->Row().Tier;
    // A tier the colours do not reach leaves the background as it is.
    if (tier < 0 || static_cast<std::size_t>(tier) >= colorInTier.size())
        return std::nullopt;
    return colorInTier[static_cast<std::size_t>(tier)];
}

engine::AssetPtr<engine::Sprite> UiSlotEffectGacha::GetIcon() const
{
    const SlotEffect* effect = m_gacha ? m_gacha->Effect() : nullptr;
    return effect ? AssetLoader::LoadSprite(effect->Row().IconAddr) : nullptr;
}

void UiSlotEffectGacha::SetBgColor(std::optional<engine::Color> color)
{
    if (engine::Image* background = bgImage.Get(); background && color)
        background->SetColor(*color);
}

// --- buttons ---

void UiSlotEffectGacha::BtnActiveState(const SlotEffectGacha* gacha)
{
    const bool hasEffect = gacha && gacha->Effect();
    // Stays on even without a gacha; OnClickRefresh does the refusing.
    if (UiButton* refresh = BtnRefresh.Get())
        refresh->SetActivate(true);
    if (UiButton* slotCount = BtnSlotCount.Get())
        slotCount->SetActivate(hasEffect);
    if (UiButton* randomValue = BtnRandomValue.Get())
        randomValue->SetActivate(hasEffect);
}

void UiSlotEffectGacha::ActiveInput(bool active)
{
    // IsLock is the grid cell's own lock, separate from the gacha's Lock() that RefreshUi and
    // OnClickRefresh ask.
    if (!IsLock())
        ForceBtnActiveState(active);
}

void UiSlotEffectGacha::ForceBtnActiveState(bool active)
{
    // Treats the three alike, whatever the effect; BtnActiveState is the one that ties the option
    // buttons to it.
    for (const engine::Ref<UiButton>& each : {BtnRefresh, BtnRandomValue, BtnSlotCount})
        if (UiButton* button = each.Get())
            button->SetActivate(active);
}

void UiSlotEffectGacha::OnClickRefresh()
{
    const UiButton* refresh = BtnRefresh.Get();
    SlotEffectContent* content = m_content.get();
    SlotEffectGacha* gacha = content ? content->Gacha() : nullptr;
    // The activate flag is tested here as well, so a tap delivered while input is closed does
    // nothing.
    if (!refresh || !refresh->isActivate || !gacha)
        return;
    // A gacha that the player's level has not opened yet takes no roll, whatever the cell shows.
    if (gacha->Lock())
        return;
    const Vessa::RowSlotGacha& row = gacha->Row();
    // Tests the same currency and price that RefreshUi draws on the button. Nothing is redrawn
    // here: the result arrives by the content's modified event.
    if (InventorySystem::Enough(row.GachaCurrencyType, row.DefaultPrice)) {
        content->TryRefreshEffect();
        return;
    }
    if (UiController* ui = UiController::instance())
        ui->ShowToast(LocalizeController::ToLocalize(kNotEnoughCurrencyKey), false);
}

// --- the roll show ---

void UiSlotEffectGacha::PlayAnimRandomEffect(bool play)
{
    if (play) {
        // One shuffle at a time: a second would outlive the handle that stops it.
        if (!m_handleAnimRandomEffect && IsActiveAndEnabled())
            m_handleAnimRandomEffect = StartRoutine(LoopRandomAbility());
        return;
    }
    if (m_handleAnimRandomEffect)
        StopRoutine(*m_handleAnimRandomEffect);
    m_handleAnimRandomEffect.reset();
}

void UiSlotEffectGacha::SetRandomAbility()
{
    // An empty table leaves no valid index to draw, so the last icon and text stay.
    if (m_cachedSlotEffect.empty())
        return;
    // Used directly as an index, so the upper bound has to be exclusive: ten effects give 0 to 9.
    // The same effect may come up twice in a row.
    const int index = engine::Random::Range(0, static_cast<int>(m_cachedSlotEffect.size()));
    const SlotEffect& effect = m_cachedSlotEffect[static_cast<std::size_t>(index)];
    SetText(TxtDesc, effect.Desc());
    ShowIcon(IconImage, effect.Row().IconAddr, effect.Icon());
}

engine::Routine UiSlotEffectGacha::LoopRandomAbility()
{
    // Has no end of its own: it runs until PlayAnimRandomEffect(false) or OnDisable stops it. The
    // first effect shows at once, and a delay of 0.065 gives at most about 15 steps a second.
    for (;;) {
        SetRandomAbility();
        co_await engine::WaitForSeconds(randomDelay);
    }
}

engine::Routine UiSlotEffectGacha::FinishSpecialEffect(float dur)
{
    float elapse = 0.0f;
    // A dur of zero or less skips the loop and goes straight to the reset.
    while (elapse < dur) {
        if (m_bgMaterial) {
            // The factor 2 ends the fade at 0.5 s: with effectMag 0.07 it gives 0.07 at 0 s, 0.035
            // at 0.25 s and 0 from 0.5 s on, while the elapsed time keeps running to dur.
            m_bgMaterial->SetFloat(kMagnificationProperty,
                                   effectMag * (1.0f - std::min(1.0f, std::max(0.0f, 2.0f * elapse))));
            m_bgMaterial->SetFloat(kElapseTimeProperty, elapse);
        }
        elapse += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // A dur under half a second leaves the fade unfinished (0.028 at 0.3 s), and this brings it to
    // zero. A routine stopped midway never gets here; RestoreEmptyLooks then does the same reset.
    if (m_bgMaterial) {
        m_bgMaterial->SetFloat(kMagnificationProperty, 0.0f);
        m_bgMaterial->SetFloat(kElapseTimeProperty, 0.0f);
    }
}

} // namespace korvane
