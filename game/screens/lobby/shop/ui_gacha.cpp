// The gacha cards, the results popup with its reveal and the probability popup.
#include "game/screens/lobby/shop/ui_gacha.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/anim/timeline_director.h"
#include "engine/codec/enum_names.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/time.h"
#include "engine/text/composite_format.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/player/dice/dice_class.h"
#include "game/player/game_config_controller.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_gacha_pity.h"
#include "game/tables/rows/row_product.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_toggle.h"

namespace korvane {

namespace {

ResourceController* Pools() { return ResourceController::instance(); }
// Asks HasInstance first, so callers get null and skip the popup when there is no UI controller.
UiController* Screens() { return UiController::HasInstance() ? UiController::instance() : nullptr; }

const Vessa::RowDice* DiceRow(const std::string& key) { return Vessa::Tables::Dice().Get(key); }

// The result points into the given vector, so it holds only while that vector is unchanged. The
// first entry of a grade wins, and a grade without an entry gives null, which callers take as
// "leave the scale as it is".
const ScaleByGrade* ScaleOf(const std::vector<ScaleByGrade>& scales, EDiceGrade grade)
{
    const auto found =
        std::find_if(scales.begin(), scales.end(), [grade](const ScaleByGrade& s) { return s.Grade == grade; });
    return found == scales.end() ? nullptr : &*found;
}

// May be null. Callers look it up at the moment of use and don't keep the pointer.
GameConfigAsset* Settings() { return GameConfigController::ConfigAsset().get(); }

void OpenProbability(const KorvaneShopProduct* product)
{
    if (!product)
        return;
    const std::vector<KorvaneProductContent*> contents = product->Contents();
    // Only the first content is examined. A product with no contents, or whose first content is
    // not a dice gacha, opens nothing.
    auto* gacha = contents.empty() ? nullptr : dynamic_cast<ProductContentGachaDice*>(contents.front());
    if (!gacha)
        return;
    if (UiController* ui = Screens())
        ui->ShowPopup<UiProbabilityInfoPopup>(shop_address::kProbabilityPopup, EPopupViewType::MIDDLE,
                                              std::shared_ptr<ProductContentGachaDice>(std::shared_ptr<void>(), gacha));
}

void OpenResults(std::string_view address, const KorvaneShopProduct& product)
{
    auto data = std::make_shared<GachaDiceResultsData>();
    // Rewards that are not dice are left out. Each dice is shared with the product, so the popup's
    // data keeps it alive even if the product's reward list changes while the popup is open.
    for (const auto& reward : product.Rewards)
        if (auto dice = std::dynamic_pointer_cast<RewardDice>(reward))
            data->results.push_back(std::move(dice));
    if (UiController* ui = Screens())
        ui->ShowPopup<UiGachaDiceResultsPopup>(address, EPopupViewType::FULL, std::move(data));
}

float RectSize(engine::GameObject* object, bool horizontal)
{
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    if (!rect)
        return 0.0f;
    return horizontal ? rect->SizeDelta().x : rect->SizeDelta().y;
}

} // namespace

std::string_view ResultsAddressOf(const KorvaneShopProduct& product)
{
    // A case-sensitive search anywhere in the tag: "dice_epic_1" picks the epic template, while
    // "dice_Epic" falls to the normal one.
    return product.Row.Tag.find("epic") != std::string::npos ? shop_address::kResultsEpic
                                                             : shop_address::kResultsNormal;
}

std::string_view RewardDiceAddress(EDiceGrade grade)
{
    switch (grade) {
    case EDiceGrade::RARE:
        return shop_address::kRewardDiceRare;
    case EDiceGrade::EPIC:
        return shop_address::kRewardDiceEpic;
    case EDiceGrade::LEGEND:
        return shop_address::kRewardDiceLegend;
    }
    return {};
}

void SortProbabilityInfos(std::vector<DiceGachaProbabilityInfo>& infos)
{
    // Maps each dice key to its table index once, so the comparator doesn't scan the table. If a
    // key occurred twice, emplace would keep the first index.
    std::map<std::string, std::size_t> order;
    const auto& dice = Vessa::Tables::Dice();
    for (std::size_t i = 0; i < dice.Count(); ++i)
        if (const Vessa::RowDice* row = dice.ElementAt(static_cast<std::int64_t>(i)))
            order.emplace(row->Key, i);
    const auto grade = [](const DiceGachaProbabilityInfo& info) {
        const Vessa::RowDice* row = DiceRow(info.Dice.DiceKey);
        // A key without a table row ranks as -1, below the real grades, so such entries gather at
        // the end of the list.
        return row ? static_cast<int>(row->Grade) : -1;
    };
    const auto position = [&order](const DiceGachaProbabilityInfo& info) {
        const auto found = order.find(info.Dice.DiceKey);
        return found == order.end() ? order.size() : found->second;
    };
    // Higher grade first, then lower table index. With LEGEND at index 7, RARE at 0 and LEGEND at
    // 3, the order becomes LEGEND 3, LEGEND 7, RARE 0. Entries with unknown keys compare equal,
    // and the stable sort keeps them in their incoming order.
    std::stable_sort(infos.begin(), infos.end(), [&](const auto& a, const auto& b) {
        if (grade(a) != grade(b))
            return grade(a) > grade(b);
        return position(a) < position(b);
    });
}

EGachaClick GachaClickAction(int fxStep, bool skipFx, bool fxPlayed, bool fxPlaying)
{
    // With the skip on, the reveal starts without the handle and the step stays 0, so this case
    // must be decided before the step is looked at. A click does nothing until the reveal has been
    // started and has stopped.
    if (skipFx)
        return fxPlayed && !fxPlaying ? EGachaClick::CLOSE : EGachaClick::NOTHING;
    // Step 0 means the handle has not been pulled; only OnClickHandle leads on from here, not a
    // click elsewhere.
    if (fxStep <= 0)
        return EGachaClick::NOTHING;
    // Step 1 is a reveal started by the handle. While it plays, a click jumps ahead; once it has
    // run out, the same click closes. Step 2, set after a jump, closes even though the timeline
    // may still be playing.
    if (fxStep == 1 && (!fxPlayed || fxPlaying))
        return EGachaClick::JUMP_TO_REVEAL;
    return EGachaClick::CLOSE;
}

// ---- the normal gacha card ----

float UiDiceGachaDiceProduct::GetSize(bool horizontal) const { return RectSize(GetGameObject(), horizontal); }

void UiDiceGachaDiceProduct::OnReloadData()
{
    // The card can be given another product, so the old product's signal is dropped first. This
    // also covers the case of no product, where no new connection takes its place.
    _updated.Disconnect();
    if (KorvaneShopProduct* product = ShopProduct())
        _updated = product->onUpdated.Connect(engine::BindLive(
            this, [](UiDiceGachaDiceProduct& card, KorvaneShopProduct& updated) { card.OnProductUpdated(updated); }));
}

void UiDiceGachaDiceProduct::OnProductUpdated(KorvaneShopProduct&) { OnRefreshUi(); }

void UiDiceGachaDiceProduct::OnRefreshUi()
{
    // Each refresh starts with the countdown off and turns it on again only when no ads are left,
    // so a product update that brings ads back also ends the ticking.
    _refreshTimer = false;
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    if (UiCurrencyCost* cost = currencyCost.Get())
        cost->RefreshUi(product->Row.CurrencyKey, product->Price());
    // Products without an ad allowance skip this block, leaving the ad button and its texts
    // untouched.
    if (product->Row.MaxAD > 0) {
        const int remain = product->RemainAds();
        if (UiButton* ad = btnAd.Get())
            ad->SetActivate(remain > 0);
        if (UiText* text = txtAdRemain.Get())
            text->Set(" X " + std::to_string(remain));
        if (remain <= 0) {
            // The time is written at once because Update first writes it a full second later.
            RefreshRemainTimeResetAd();
            _refreshTimer = true;
            _sinceRefresh = 0.0f;
        }
    }
    if (!product->Pities.empty())
        if (Localizer* pity = localPityDesc.Get())
            pity->SetArgs({engine::FormatArg(product->Pities.front()->RemainToPity)});
}

void UiDiceGachaDiceProduct::RefreshRemainTimeResetAd()
{
    if (UiText* text = txtRemainTimeResetAd.Get())
        if (const KorvaneShopProduct* product = ShopProduct())
            text->Set(product->RemainTimeReset());
}

void UiDiceGachaDiceProduct::Update()
{
    if (!_refreshTimer)
        return;
    _sinceRefresh += engine::Time::DeltaTime();
    if (_sinceRefresh >= 1.0f) {
        // Subtracting the second instead of zeroing keeps the remainder: 0.98 plus a frame of 0.05
        // gives 1.03, and 0.03 counts towards the next tick. After a long frame the surplus is
        // worked off with one refresh per frame.
        _sinceRefresh -= 1.0f;
        RefreshRemainTimeResetAd();
    }
}

void UiDiceGachaDiceProduct::ShowResult(const PurchaseInfo&)
{
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    if (product->Row.Category == EProductCategory::DICE)
        OpenResults(ResultsAddressOf(*product), *product);
    else
        ShowPurchaseResult(*product);
}

void UiDiceGachaDiceProduct::OnClickProbabilityInfo() { OpenProbability(ShopProduct()); }

// Also run by OnDispose. After it, neither a product update nor the countdown refreshes the card
// until it is loaded again.
void UiDiceGachaDiceProduct::OnClear()
{
    _updated.Disconnect();
    _refreshTimer = false;
}

// ---- the legend gacha card ----

float UiDiceGachaLegend::GetSize(bool horizontal) const { return RectSize(GetGameObject(), horizontal); }

void UiDiceGachaLegend::OnReloadData()
{
    // Ends the link to the previous product before the new one is known, so a card left without a
    // product no longer reacts to the old one.
    _updated.Disconnect();
    if (KorvaneShopProduct* product = ShopProduct())
        _updated = product->onUpdated.Connect(engine::BindLive(
            this, [](UiDiceGachaLegend& card, KorvaneShopProduct& updated) { card.OnProductUpdated(updated); }));
}

void UiDiceGachaLegend::OnProductUpdated(KorvaneShopProduct&) { OnRefreshUi(); }

void UiDiceGachaLegend::OnRefreshUi()
{
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    // The costs the draws charge (the product's prices, which the price steps raise).
    if (UiCurrencyCost* cost = currencyCost.Get())
        cost->RefreshUi(product->Row.CurrencyKey, product->Price());
    if (UiButton* multiple = btnMultipleGacha.Get()) {
        multiple->GetGameObject()->SetActive(product->Row.AmountMultiple > 0);
        // SetActive sets only the button's own state, while this check also takes in its parents.
        // The cost and amount are filled in only when the button really is in view.
        if (multiple->GetGameObject()->ActiveInHierarchy()) {
            if (UiCurrencyCost* cost = multipleCost.Get())
                cost->RefreshUi(product->Row.CurrencyKey, product->PriceMultiple());
            if (Localizer* amount = localMultipleGachaAmount.Get())
                amount->SetArgs({engine::FormatArg(product->Row.AmountMultiple)});
        }
    }
    for (const auto& pity : product->Pities) {
        const auto* dice = dynamic_cast<const DiceGachaPity*>(pity.get());
        if (!dice)
            continue;
        // The pity's reset grade chooses the text: EPIC and LEGEND each have their own, and any
        // other grade is passed over. Two pities with the same grade would share a text, the later
        // one overwriting the earlier.
        Localizer* text = dice->Row.ResetTargetGrade == EDiceGrade::EPIC ? localEpicPityDesc.Get()
            : dice->Row.ResetTargetGrade == EDiceGrade::LEGEND           ? localLegendPityDesc.Get()
                                                                         : nullptr;
        if (text)
            text->SetArgs({engine::FormatArg(pity->RemainToPity)});
    }
}

void UiDiceGachaLegend::ShowResult(const PurchaseInfo& info)
{
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    // The count comes from the purchase itself, not from the product's multiple amount, so a
    // purchase with a count of 1 gets the capsule reveal.
    if (info.CountPurchasing > 1)
        ShowPurchaseResult(*product);
    else
        OpenResults(shop_address::kResultsEpic, *product);
}

void UiDiceGachaLegend::OnClickProbabilityInfo() { OpenProbability(ShopProduct()); }

void UiDiceGachaLegend::OnClear() { _updated.Disconnect(); }

// ---- UiRewardDice ----

UiRewardDice::UiRewardDice() = default;
// Defined here, where DiceClass is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
UiRewardDice::~UiRewardDice() = default;

void UiRewardDice::UpdateUi(const Vessa::GeneratedDice& dice)
{
    if (UiText* level = txtLv.Get())
        level->Set("Lv. " + std::to_string(dice.Level));
    if (UiText* exp = txtRankExp.Get())
        exp->Set("+" + std::to_string(dice.InitRankExp));
    const Vessa::RowDice* row = DiceRow(dice.DiceKey);
    // The grade's enumerator name serves as the localizer key, so renaming an enumerator changes
    // the text that is looked up.
    if (Localizer* tier = localTier.Get(); tier && row)
        tier->SetKey(std::string(engine::EnumName(row->Grade)));
    // The card owns this model because the icon receives only a raw pointer. It lives until the
    // next UpdateUi or the end of the card.
    _dice = std::make_unique<DiceClass>(dice.DiceKey, dice.Level, dice.InitRankExp, dice.UId);
    _dice->Initialize();
    if (UiIconDice* actor = uiDiceActor.Get())
        actor->RefreshUi(_dice.get());
}

void UiRewardDice::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiRewardDice::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// ---- UiGachaCapsule ----

void UiGachaCapsule::RefreshUi(EDiceGrade grade)
{
    if (engine::Image* capsule = imgCapsule.Get())
        capsule->SetColor(GamePalette::GetDiceGradeColor(grade));
    if (const ScaleByGrade* scale = ScaleOf(scaleParticle, grade))
        for (const engine::Ref<engine::GameObject>& ref : particle)
            if (engine::GameObject* live = ref.Get())
                live->GetTransform()->SetLocalScale(scale->Scale);
}

void UiGachaCapsule::OnEnable()
{
    for (const engine::Ref<engine::GameObject>& ref : particle)
        if (engine::GameObject* live = ref.Get())
            for (engine::ParticleSystem* system : live->GetComponentsInChildren<engine::ParticleSystem>())
                system->Emit(kBurst);
}

// ---- UiGachaDiceResultsPopup ----

bool UiGachaDiceResultsPopup::SkipFx() const
{
    // A template without the toggle behaves as if skipping were off. The toggle's value counts
    // even while its object is hidden.
    const UiToggle* toggle = toggleSkipFx.Get();
    return toggle && toggle->isOn();
}

void UiGachaDiceResultsPopup::OnAwakeInit()
{
    _uiRewardDice.clear();
    if (UiButton* ok = btnOk.Get())
        ok->onClick.Connect(
            engine::BindLive(this, [](UiGachaDiceResultsPopup& popup, UiButton*) { UiPopup::HidePopup(&popup); }));
    // Both timelines are halted so that neither runs before a result is loaded and RefreshUi
    // chooses which one to start.
    if (engine::TimelineDirector* idle = IdleTimeline.Get())
        idle->Stop();
    if (engine::TimelineDirector* fx = FxTimeline.Get())
        fx->Stop();
    if (UiToggle* toggle = toggleSkipFx.Get()) {
        // The saved choice is put in silently and before subscribing, so that setting up the
        // toggle doesn't write the setting back.
        if (GameConfigAsset* settings = Settings())
            toggle->SetIsOnWithoutNotify(settings->SkipGachaFx);
        // The handler captures nothing and looks up the settings on each change, so it depends on
        // neither this popup nor an earlier settings pointer.
        _toggleSub = toggle->onValueChangedAsObservable().Subscribe([](bool on) {
            if (GameConfigAsset* settings = Settings())
                settings->SkipGachaFx = on;
        });
    }
}

void UiGachaDiceResultsPopup::ReloadData()
{
    if (engine::TimelineDirector* idle = IdleTimeline.Get())
        idle->Stop();
    if (engine::TimelineDirector* fx = FxTimeline.Get())
        fx->Stop();
    // Forgets the previous show's reveal; otherwise, with the skip on, a click could close the
    // popup before this reveal has started.
    _fxPlayed = false;
    if (UiToggle* toggle = toggleSkipFx.Get())
        toggle->GetGameObject()->SetActive(false);
    const std::size_t count = m_data ? m_data->results.size() : 0;
    if (count == 0)
        return;
    if (count == 1)
        SetSolidContent();
    else
        SetMultipleContent();
    // Read again on each load: the setting is shared by the results templates, so another popup's
    // toggle may have changed it since this one awoke.
    if (UiToggle* toggle = toggleSkipFx.Get())
        if (GameConfigAsset* settings = Settings())
            toggle->SetIsOnWithoutNotify(settings->SkipGachaFx);
    _fxStep = 0;
}

void UiGachaDiceResultsPopup::SetSolidContent()
{
    // The first entry may be null, and a view may be unavailable. Only a real view is recorded,
    // since Clear later hands each recorded one back to the pool.
    if (UiRewardDice* view = m_data && m_data->results.front() ? UiRewardUpdated(*m_data->results.front()) : nullptr)
        _uiRewardDice.emplace_back(view);
}

UiRewardDice* UiGachaDiceResultsPopup::UiRewardUpdated(const RewardDice& reward)
{
    // The dice, its table row and the pool are checked before a view is taken, so an early return
    // never leaves a pooled view without an owner.
    const Vessa::RowDice* row = reward.Dice ? DiceRow(reward.Dice->DiceKey) : nullptr;
    ResourceController* pools = Pools();
    if (!row || !pools)
        return nullptr;
    auto* view = pools->Get<UiRewardDice>(RewardDiceAddress(row->Grade), nullptr, false);
    if (!view)
        return nullptr;
    if (engine::GameObject* twinkle = fxTwinkle.Get())
        if (const ScaleByGrade* scale = ScaleOf(scaleTwinkle, row->Grade))
            twinkle->GetTransform()->SetLocalScale(scale->Scale);
    if (UiGachaCapsule* capsule = gachaCapsule.Get())
        capsule->RefreshUi(row->Grade);
    view->UpdateUi(*reward.Dice);
    // The card goes under the content root, which RefreshUi then hides, so the drawn dice isn't
    // seen before the reveal.
    if (engine::GameObject* root = rootContent.Get())
        view->GetTransform()->SetParent(root->GetTransform(), false);
    return view;
}

void UiGachaDiceResultsPopup::RefreshUi()
{
    // Every show starts from the closed capsule: the reveal's parts wait for their moments.
    if (UiGachaCapsule* capsule = gachaCapsule.Get())
        capsule->GetGameObject()->SetActive(true);
    for (engine::GameObject* part : {rootContent.Get(), fxTwinkle.Get()})
        if (part)
            part->SetActive(false);
    if (UiButton* ok = btnOk.Get())
        ok->GetGameObject()->SetActive(false);
    if (UiToggle* toggle = toggleSkipFx.Get())
        toggle->GetGameObject()->SetActive(false);
    engine::TimelineDirector* idle = IdleTimeline.Get();
    // The skipped show never starts the idle loop and goes straight to second 5 of the reveal. The
    // step stays 0 here, so clicks are judged by whether the reveal has finished.
    if (SkipFx()) {
        StopIdle();
        PlayFxTimeLine(kRevealMoment);
        return;
    }
    if (idle) {
        idle->GetGameObject()->SetActive(true);
        if (idle->Asset())
            idle->Play();
    }
}

// The waiting loop ends with its parts out of sight.
void UiGachaDiceResultsPopup::StopIdle()
{
    if (engine::TimelineDirector* idle = IdleTimeline.Get()) {
        idle->Stop();
        idle->GetGameObject()->SetActive(false);
    }
}

void UiGachaDiceResultsPopup::OnClickHandle()
{
    // One pull per show: once the step is above 0, further pulls neither restart the reveal nor
    // set the step back from 2 to 1.
    if (_fxStep > 0)
        return;
    StopIdle();
    PlayFxTimeLine(0.0f);
    _fxStep = 1;
}

void UiGachaDiceResultsPopup::PlayFxTimeLine(float initTime)
{
    engine::TimelineDirector* fx = FxTimeline.Get();
    if (!fx)
        return;
    // Never moves a running reveal backwards. With a target of 5, a timeline at second 2 is
    // restarted from 5, while one at second 6 plays on undisturbed.
    if (fx->IsPlaying() && fx->Time() >= initTime)
        return;
    // The timeline is stopped before the start time is changed, so the following Play begins from
    // the new time.
    fx->Stop();
    fx->SetInitialTime(initTime);
    if (fx->Asset())
        fx->Play();
    _fxPlayed = true;
}

void UiGachaDiceResultsPopup::OnPointerClickProcess()
{
    const engine::TimelineDirector* fx = FxTimeline.Get();
    // A missing reveal timeline counts as not playing.
    switch (GachaClickAction(_fxStep, SkipFx(), _fxPlayed, fx && fx->IsPlaying())) {
    case EGachaClick::NOTHING:
        break;
    case EGachaClick::JUMP_TO_REVEAL:
        StopIdle();
        PlayFxTimeLine(kRevealMoment);
        // Set even when the reveal was already past the moment and PlayFxTimeLine left it alone,
        // so the next click closes either way.
        _fxStep = 2;
        break;
    case EGachaClick::CLOSE:
        UiPopup::HidePopup(this);
        break;
    }
}

void UiGachaDiceResultsPopup::Clear()
{
    ResourceController* pools = Pools();
    // Views that no longer exist are passed over. The others go back to the pool, whose release
    // hook hides them; without a pool they are hidden directly.
    for (const auto& ref : _uiRewardDice)
        if (UiRewardDice* view = ref.Get()) {
            if (pools)
                pools->Release(view);
            else
                view->GetGameObject()->SetActive(false);
        }
    // Emptied so that a second Clear can't release the same views again.
    _uiRewardDice.clear();
}

void UiGachaDiceResultsPopup::CollectReferences(References& out) const
{
    out.emplace_back("btnOk", btnOk.Get());
    out.emplace_back("rootContent", rootContent.Get());
}

// ---- the probability popup ----

UiProbabilityInfoCell::UiProbabilityInfoCell() = default;
// Defined here for the same reason as the dice card's destructor: the owned DiceClass must be
// complete.
UiProbabilityInfoCell::~UiProbabilityInfoCell() = default;

void UiProbabilityInfoCell::RefreshUi(const DiceGachaProbabilityInfo& info)
{
    // List cells are reused for different entries, so each refresh replaces the model, and the
    // cell keeps it alive for the icon that points to it.
    _dice = std::make_unique<DiceClass>(info.Dice.DiceKey, info.Dice.Level, info.Dice.InitRankExp, info.Dice.UId);
    _dice->Initialize();
    if (UiIconDice* icon = iconDice.Get())
        icon->RefreshUi(_dice.get());
    if (UiText* text = txtProbability.Get()) {
        std::ostringstream number;
        // Seven significant digits, not seven decimals, and no padding zeros: 12.5 shows as
        // "12.5%" and 33.33333333 as "33.33333%".
        number.precision(7);
        number << info.Probability;
        text->Set(number.str() + "%");
    }
    const Vessa::RowDice* row = DiceRow(info.Dice.DiceKey);
    if (Localizer* name = localName.Get(); name && row)
        name->SetKey(row->NameKey);
    if (engine::Image* bg = imgBg.Get(); bg && row)
        bg->SetColor(GamePalette::GetDiceGradeColor(row->Grade));
}

void UiProbabilityInfoPopup::OnAwakeInit()
{
    _data.clear();
    // The list pulls its rows from this popup, so it must know its source before ReloadData asks
    // it to rebuild.
    if (engine::ListView* list = scroller.Get())
        list->SetDataSource(this);
}

void UiProbabilityInfoPopup::ReloadData()
{
    // The popup sorts and shows its own list, and having no content gives an empty one. It must be
    // filled and sorted before the list reloads, because the list reads the count and rows back
    // from it.
    _data = m_data ? m_data->ProbabilityInfos() : std::vector<DiceGachaProbabilityInfo>{};
    SortProbabilityInfos(_data);
    if (engine::ListView* list = scroller.Get())
        list->ReloadData(0.0f);
}

int UiProbabilityInfoPopup::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_data.size()); }

float UiProbabilityInfoPopup::GetCellViewSize(engine::ListView&, int)
{
    // The height comes from the prefab, so it is the same for every row; 70 matches the cell's own
    // default when no prefab is set.
    return _cellPrefab ? _cellPrefab->cellSize : 70.0f;
}

engine::ListCellView* UiProbabilityInfoPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    // The result is null if the list yields no cell or one of another type. An index outside the
    // data returns the cell without refreshing it.
    auto* cell = dynamic_cast<UiProbabilityInfoCell*>(list.GetCellView(_cellPrefab));
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(_data.size()))
        cell->RefreshUi(_data[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

} // namespace korvane
