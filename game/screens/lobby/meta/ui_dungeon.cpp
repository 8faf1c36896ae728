/*
 * Draws the dungeon list, each card's ticket purchase panel and the sweep popup, and turns clicks
 * into stage starts, purchases and sweeps. UiDungeonPopup creates the cards; each card listens to
 * its dungeon and keeps its own index of the stage in view, separate from the dungeon's progress.
 * Starting and sweeping both ask CanChallenge first: success starts the stage or opens the sweep
 * popup, while a shortage of tickets or a disabled charge opens the purchase panel. The sweep
 * popup works out its rewards from the progress and the tickets, and hands them out only after
 * TrySweep succeeds.
 */
#include "game/screens/lobby/meta/ui_dungeon.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_dungeon.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

void Show(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

// --- UiDungeonChargePurchase -------------------------------------------------------------------------

void UiDungeonChargePurchase::RefreshUi(Dungeon* dungeon, std::function<void(EResult)> callBack)
{
    // Must be stored before SetActivate, which reads the dungeon to decide whether the panel will
    // hide itself.
    _dungeon = dungeon;
    _callBack = std::move(callBack);
    SetActivate(true);
    InternalRefresh();
}

// A negative _hideIn means that no countdown runs. Showing the panel while DisableChallenge holds
// starts one of ShowDur; in other cases the panel stays until something hides it. Each call resets
// the countdown, so hiding also cancels it.
void UiDungeonChargePurchase::SetActivate(bool show)
{
    GetGameObject()->SetActive(show);
    _hideIn = -1.0f;
    if (show && _dungeon && _dungeon->DisableChallenge())
        _hideIn = ShowDur;
}

void UiDungeonChargePurchase::Update()
{
    if (_hideIn < 0.0f)
        return;
    _hideIn -= engine::Time::DeltaTime();
    // With 0.02 left and a frame of 0.03 the value becomes -0.01 and the panel hides in that same
    // frame; SetActivate then puts _hideIn back to -1.
    if (_hideIn <= 0.0f)
        SetActivate(false);
}

void UiDungeonChargePurchase::InternalRefresh()
{
    Dungeon* dungeon = _dungeon;
    if (!dungeon)
        return;
    const bool noneLeft = dungeon->RemainChargePurchase <= 0;
    Show(goBtnPanel.Get(), !noneLeft);
    if (Localizer* remain = localRemainPurchase.Get())
        remain->SetArgs({dungeon->RemainChargePurchase});
    const std::string name = LocalizeController::ToLocalize(dungeon->Row.NameKey);
    Localizer* info = localPurchaseInfo.Get();
    // With no purchase left only the text changes; the price and the buy button are not refreshed,
    // as their panel was switched off above.
    if (noneLeft) {
        if (info)
            info->SetKeyWithArgs("info_popup_dungeon_purchase_4", {name});
        return;
    }
    const std::int64_t stock = InventorySystem::Stock(dungeon->Row.PurchaseCostType);
    const std::int64_t cost = dungeon->ChargeCost();
    if (UiCurrencyCost* price = currencyCost.Get())
        price->RefreshUi(dungeon->Row.PurchaseCostType, cost, stock, ShowCurrencyStock);
    // An exact match is enough: a stock of 100 against a cost of 100 enables the button, 99 does
    // not.
    if (UiButton* buy = btnPurchase.Get())
        buy->SetActivate(stock >= cost);
    if (info)
        info->SetKeyWithArgs("info_popup_dungeon_purchase_2",
                             {name, dungeon->Row.Amount, dungeon->RemainChargePurchase});
}

// Takes x from the owner's position and y from the owner's height, not from its own y: an owner at
// x 120 with height 80 puts the panel at (120, 80).
void UiDungeonChargePurchase::RefreshPosition(const engine::RectTransform* owner)
{
    if (!owner)
        return;
    if (engine::RectTransform* rect = GetRectTransform())
        rect->SetAnchoredPosition({owner->AnchoredPosition().x, owner->Rect().height});
}

void UiDungeonChargePurchase::OnClickPurchase()
{
    Dungeon* dungeon = _dungeon;
    UiButton* buy = btnPurchase.Get();
    // Only a button that exists and is switched off blocks the purchase; an unset reference does
    // not.
    if (!dungeon || (buy && !buy->isActivate))
        return;
    const EResult result = dungeon->TryChargePurchase();
    if (result == EResult::SUCCESS)
        SetActivate(false);
    // The callback is taken out of the field before it runs, so it is called at most once per
    // RefreshUi, on success or failure, and may itself call RefreshUi with a new one without that
    // being wiped afterwards.
    if (auto callBack = std::move(_callBack)) {
        // A moved-from std::function has an unspecified value, so the field is emptied explicitly.
        _callBack = nullptr;
        callBack(result);
    }
}

// --- UiDungeonCellView -------------------------------------------------------------------------------

void UiDungeonCellView::Awake()
{
    // Both start hidden: a tap on the card opens the button row, and a refused start or sweep
    // opens the panel.
    if (UiDungeonChargePurchase* charge = uiChargePurchase.Get())
        charge->SetActivate(false);
    Show(rtBtnGroup.Get(), false);
}

void UiDungeonCellView::Clear()
{
    _updated.Disconnect();
    _activated.Disconnect();
    _dungeon = nullptr;
}

void UiDungeonCellView::RefreshUi(Dungeon* dungeon)
{
    Clear();
    _dungeon = dungeon;
    if (!dungeon)
        return;
    GetGameObject()->SetName("dungeonCell_" + dungeon->Row.Key);
    _updated = dungeon->onUpdated.Connect(engine::BindLive(this, [](UiDungeonCellView& card) {
        // The panel reads its counts only when it is opened, so a change in the dungeon closes it
        // instead of leaving old numbers on view.
        if (UiDungeonChargePurchase* charge = card.uiChargePurchase.Get())
            charge->SetActivate(false);
        card.InternalRefresh();
    }));
    _activated =
        dungeon->onActivate.Connect(engine::BindLive(this, [](UiDungeonCellView& card) { card.RefreshLock(); }));
    // Set on binding only. Later updates go through InternalRefresh, which keeps the stage the
    // player has browsed to. A progress of 3 opens on index 3, the fourth stage.
    _indexStage = dungeon->StageProgress;
    InternalRefresh();
}

void UiDungeonCellView::RefreshLock()
{
    Dungeon* dungeon = _dungeon;
    if (!dungeon)
        return;
    // The overlay follows the open state, while the condition text is written in both states.
    Show(goDisable.Get(), !dungeon->IsActive);
    if (UiText* condition = txtUnlockCondition.Get()) {
        const std::vector<engine::FormatArg> args{engine::FormatArg(dungeon->Row.ConditionValue)};
        condition->Set(
            LocalizeController::ToLocalize(dungeon->Row.ConditionDesc, std::span<const engine::FormatArg>(args)));
    }
}

void UiDungeonCellView::InternalRefresh()
{
    Dungeon* dungeon = _dungeon;
    if (!dungeon)
        return;
    const int count = static_cast<int>(dungeon->Stages.size());
    // Once every stage is clear the next stage lies past the list: the last one stays in view.
    _indexStage = std::clamp(_indexStage, 0, std::max(0, count - 1));
    RefreshLock();
    // The index counts from 0 and the label from 1, so index 3 reads as the name followed by -4.
    if (UiText* name = txtDungeonName.Get())
        name->Set(LocalizeController::ToLocalize(dungeon->Row.NameKey) + "-" + std::to_string(_indexStage + 1));
    if (UiText* tickets = txtRemainTicket.Get())
        tickets->Set(std::to_string(dungeon->RemainTicket));
    if (engine::Image* image = imgDungeon.Get(); image && !dungeon->Row.ImgAddr.empty())
        image->SetSprite(dungeon->Row.ImgAddr);
    Show(goTimer.Get(), dungeon->DisableChallenge());
    // These are the rewards of the stage in view, so they change with the arrows; a dungeon
    // without stages clears the group.
    if (reward_views::UiRewardSimpleGroup* rewards = rtGroupReward.Get()) {
        if (count > 0)
            rewards->RefreshUi(dungeon->Stages[static_cast<std::size_t>(_indexStage)]->Rewards);
        else
            rewards->Clear();
    }
    // A closed dungeon can still be looked at, but its button row is hidden and the buttons below
    // keep their earlier state.
    if (!dungeon->IsActive) {
        Show(rtBtnGroup.Get(), false);
        return;
    }
    if (UiButton* left = btnLeftArrow.Get())
        left->SetActivate(_indexStage > 0);
    if (UiButton* right = btnRightArrow.Get())
        right->SetActivate(_indexStage < count - 1);
    // Cleared stages can be played again along with the next one: a progress of 3 allows indices 0
    // to 3 and refuses 4.
    if (UiButton* start = btnChallenge.Get())
        start->SetActivate(count > 0 && dungeon->StageProgress >= _indexStage);
    // At least one clear is needed, because ComputeRewards takes the sweep's rewards from the last
    // cleared stage.
    if (UiButton* sweep = btnSweep.Get())
        sweep->SetActivate(dungeon->StageProgress > 0);
}

void UiDungeonCellView::Update()
{
    // The remaining time is asked for on each frame, so the text runs on without any signal from
    // the dungeon.
    if (Dungeon* dungeon = _dungeon)
        if (UiText* timer = txtTimer.Get())
            timer->Set(dungeon->RemainTimeCharge());
}

void UiDungeonCellView::OnClickLeft()
{
    _indexStage = std::max(_indexStage - 1, 0);
    InternalRefresh();
}

void UiDungeonCellView::OnClickRight()
{
    const int count = _dungeon ? static_cast<int>(_dungeon->Stages.size()) : 0;
    // On the last of five stages this is min(5, 4) = 4, so the view stays. With no stages min
    // gives -1 and the outer max brings it back to 0.
    _indexStage = std::max(0, std::min(_indexStage + 1, count - 1));
    InternalRefresh();
}

void UiDungeonCellView::ShowError(EResult result)
{
    // Other failures pass without any message here; only these two lead to the purchase panel.
    if (result != EResult::FAIL_NOT_ENOUGH_TICKET && result != EResult::FAIL_DISABLE_CHARGE)
        return;
    if (UiDungeonChargePurchase* charge = uiChargePurchase.Get())
        charge->RefreshUi(_dungeon, nullptr);
}

void UiDungeonCellView::OnClickChallenge()
{
    Dungeon* dungeon = _dungeon;
    UiButton* start = btnChallenge.Get();
    if (!dungeon || !start || !start->isActivate || dungeon->Stages.empty())
        return;
    // Start and sweep share one panel, so it is moved to the pressed button before ShowError may
    // open it.
    if (UiDungeonChargePurchase* charge = uiChargePurchase.Get())
        charge->RefreshPosition(start->GetRectTransform());
    const EResult result = dungeon->CanChallenge();
    if (result != EResult::SUCCESS) {
        ShowError(result);
        return;
    }
    SceneController* scenes = SceneController::instance();
    // The stage in view is started, not the furthest one. InternalRefresh keeps the index within
    // the list, and an empty list was turned away above.
    std::shared_ptr<Stage> stage = dungeon->Stages[static_cast<std::size_t>(_indexStage)];
    if (scenes && stage)
        scenes->OnGameStart(
            ESceneKey::INGAME,
            std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, stage, EStageContinueType::ONCE));
}

void UiDungeonCellView::OnClickSweep()
{
    Dungeon* dungeon = _dungeon;
    UiButton* sweep = btnSweep.Get();
    if (!dungeon || !sweep || !sweep->isActivate)
        return;
    if (UiDungeonChargePurchase* charge = uiChargePurchase.Get())
        charge->RefreshPosition(sweep->GetRectTransform());
    const EResult result = dungeon->CanChallenge();
    if (result != EResult::SUCCESS) {
        ShowError(result);
        return;
    }
    // The shared_ptr is built from an empty owner, so it points at the dungeon without keeping it
    // alive: the dungeon has to outlive the popup's use of it.
    if (UiController* ui = UiController::instance())
        ui->ShowPopup<UiSweepPopup>(dungeon_address::kSweepPopup, EPopupViewType::SYSTEM,
                                    std::shared_ptr<Dungeon>(std::shared_ptr<void>(), dungeon), true, false, false);
}

void UiDungeonCellView::OnPointerClick(engine::PointerEventData&)
{
    Dungeon* dungeon = _dungeon;
    if (!dungeon || !dungeon->IsActive)
        return;
    // A dungeon that cannot be played answers with a toast only; the button row and the purchase
    // panel stay as they are.
    if (dungeon->DisableChallenge()) {
        if (UiController* ui = UiController::instance())
            ui->ShowToast(LocalizeController::ToLocalize("dungeon_unusable"), false);
        return;
    }
    UiDungeonChargePurchase* charge = uiChargePurchase.Get();
    const bool chargeShown = charge && charge->GetGameObject()->ActiveSelf();
    // While the purchase panel is open, a tap only closes it and leaves the button row alone.
    // Otherwise the tap toggles the row: opening it returns at once, and closing it goes on to the
    // hide below.
    if (!chargeShown)
        if (engine::GameObject* group = rtBtnGroup.Get()) {
            const bool show = !group->ActiveSelf();
            group->SetActive(show);
            if (show)
                return;
        }
    if (charge)
        charge->SetActivate(false);
}

// --- UiDungeonPopup ----------------------------------------------------------------------------------

void UiDungeonPopup::RefreshUi()
{
    DungeonSystem* system = m_data.get();
    engine::RectTransform* parent = content.Get();
    if (!system || !parent)
        return;
    const auto& dungeons = system->Dungeons();
    // Cards and separators are only appended, so Clear has to run before the list is built again.
    for (std::size_t i = 0; i < dungeons.size(); ++i) {
        if (engine::GameObject* made = engine::AssetStore::Main().Instantiate(dungeon_address::kCellView)) {
            made->GetTransform()->SetParent(parent->GetTransform(), false);
            made->SetActive(true);
            if (auto* card = made->GetComponent<UiDungeonCellView>()) {
                card->RefreshUi(dungeons[i].get());
                _cellView.emplace_back(card);
            }
        }
        // Separators stand between cards and not after the last: three dungeons get two.
        if (i + 1 == dungeons.size())
            continue;
        if (engine::GameObject* separator = engine::AssetStore::Main().Instantiate(dungeon_address::kSeparator)) {
            separator->GetTransform()->SetParent(parent->GetTransform(), false);
            separator->SetActive(true);
            _seperators.emplace_back(separator);
        }
    }
}

void UiDungeonPopup::Clear()
{
    // Destroys at once and not at the end of the frame, so a rebuild straight after does not share
    // the parent with the old cards. The references are tested because an object may already be
    // gone.
    for (const auto& card : _cellView)
        if (UiDungeonCellView* live = card.Get())
            engine::Object::DestroyImmediate(live->GetGameObject());
    for (const auto& separator : _seperators)
        if (engine::GameObject* live = separator.Get())
            engine::Object::DestroyImmediate(live);
    _cellView.clear();
    _seperators.clear();
}

// --- UiSweepPopup ------------------------------------------------------------------------------------

void UiSweepPopup::ComputeRewards()
{
    _sweepRewards.clear();
    _targetStage.reset();
    Dungeon* dungeon = m_data.get();
    if (!dungeon || dungeon->StageProgress <= 0 || dungeon->Stages.empty())
        return;
    // Progress counts cleared stages, so the last cleared one is at progress - 1: progress 3 of 10
    // gives index 2. The min holds a progress beyond the list at the last stage.
    const std::size_t index = std::min(static_cast<std::size_t>(dungeon->StageProgress), dungeon->Stages.size()) - 1;
    _targetStage = dungeon->Stages[index];
    // One sweep stands for a run per remaining ticket: a reward of 50 with 3 tickets becomes a
    // single entry of 150. Null rewards, and those for which Create returns nothing, are left out.
    for (const auto& reward : _targetStage->Rewards)
        if (reward)
            if (auto made = RewardContainer::Create(reward->Type(), reward->Key(),
                                                    reward->Value * dungeon->RemainTicket, false))
                _sweepRewards.push_back(std::move(made));
}

void UiSweepPopup::RefreshUi()
{
    // Has to come first, since the reward group below draws the list it fills. With nothing
    // cleared the list is empty.
    ComputeRewards();
    Dungeon* dungeon = m_data.get();
    if (!dungeon)
        return;
    if (Localizer* tickets = localTicketState.Get())
        tickets->SetArgs({dungeon->RemainTicket, 0});
    if (Localizer* progress = localStageProgress.Get())
        progress->SetArgs({dungeon->StageProgress});
    if (reward_views::UiRewardSimpleGroup* group = rewardGroup.Get())
        group->RefreshUi(_sweepRewards);
}

void UiSweepPopup::OnClickSweep()
{
    Dungeon* dungeon = m_data.get();
    if (!dungeon)
        return;
    // The tickets may have changed since the popup was shown (a refill, a purchase): the rewards
    // are those of the tickets the sweep spends.
    ComputeRewards();
    // The empty check stands first, so TrySweep is not even called when there is nothing to hand
    // out. The rewards must already be computed here, as they depend on the ticket count before
    // the sweep.
    if (_sweepRewards.empty() || dungeon->TrySweep() != EResult::SUCCESS)
        return;
    UiPopup::HidePopup(this);
    // Reached only after a successful sweep, so a refused one gives out nothing and leaves the
    // popup open.
    for (const auto& reward : _sweepRewards)
        reward->Receive(false);
    if (UiController* ui = UiController::instance())
        ui->ShowRewardPopup(RewardInfos(_sweepRewards), EPopupViewType::SYSTEM);
}

} // namespace korvane
