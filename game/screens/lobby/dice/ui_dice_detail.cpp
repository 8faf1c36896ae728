/*
 * Runs the popup of one dice kind. ReloadData takes the kind and its neighbours from the popup's
 * data, RefreshUi builds a record for each level and redraws the header, and ShowLevel puts one
 * record on screen, makes its leader the kind's display dice and then refreshes the selected tab's
 * page, which may read that dice. As the display dice can belong to a record, it is set back to
 * the kind's leader before the records are destroyed. The rank-up state is worked out by free
 * functions, apart from the popup and its pages.
 */
#include "game/screens/lobby/dice/ui_dice_detail.h"

#include <algorithm>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_rank_up_result.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/widgets/const_str.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_active_skill_modifier.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"

namespace korvane {

namespace {

constexpr std::string_view kDiceNoneGet = "dice_none_get";
constexpr std::string_view kMaxRank = "max_rank";
constexpr std::string_view kNotEnoughExp = "not_enough_exp";
constexpr std::string_view kNotEnoughCurrency = "not_enough_currency";

// An owned kind with 30 of 120 shows "30", "120" and a fill of 0.25. A missing rank row or a gauge
// of 0 gives a fill of 0, which avoids dividing by zero. The fill isn't capped here: progress
// beyond the gauge gives more than 1.
void ShowRankBar(UiSlider* bar, const DiceInfo& info)
{
    if (!bar)
        return;
    const Vessa::RowDiceRank* rank = info.RowRank();
    const std::int64_t gauge = rank ? rank->RequireGauge : 0;
    if (!info.bOwned()) {
        bar->Set("0", std::to_string(gauge), 0.0f);
        return;
    }
    const std::int64_t exp = info.RankExp();
    bar->Set(std::to_string(exp), std::to_string(gauge),
             gauge > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(gauge)) : 0.0f);
}

} // namespace

// --- StackDiceToLevelData ----------------------------------------------------------------------------

StackDiceToLevelData::StackDiceToLevelData(DiceInfo& info, int level) : Level(level)
{
    // The kind's members of this level go in, in their own order, and the first of them leads.
    for (DiceClass* dice : info.MemberDices())
        if (dice && dice->Level() == level)
            Dices.push_back(dice);
    if (!Dices.empty()) {
        Leader = Dices.front();
        return;
    }
    // With no member of this level, a dice is made just for showing. The record owns it, so Leader
    // is valid only as long as the record lives. Dices stays empty, which ShowLevel passes on to
    // the picture.
    m_made = info.CreateDice(level);
    Leader = m_made.get();
}

StackDiceToLevelData::~StackDiceToLevelData() = default;

void StackDiceToLevelData::SetSelected(bool selected)
{
    // Listeners hear only of real changes; setting the same value again emits nothing.
    if (_selected == selected)
        return;
    _selected = selected;
    selectedChanged.Emit(selected);
}

// --- the rank-up state -------------------------------------------------------------------------------

RankUpButtonState RankUpState(const DiceInfo& info)
{
    RankUpButtonState state;
    const Vessa::RowDiceRank* rank = info.RowRank();
    // The checks go in order: not owned, then top rank, then gauge and currency. ChangeCost set to
    // false makes ShowRankUp leave the cost widget as it stands.
    if (!info.bOwned()) {
        state.LabelKey = std::string(kDiceNoneGet);
        state.ChangeCost = false;
        return state;
    }
    // A missing rank row is treated like the top rank, because there is no cost to read from it;
    // the currency then falls back to "gold".
    if (info.IsMaxRank() || !rank) {
        state.LabelKey = std::string(kMaxRank);
        state.CostKey = rank && !rank->CurrencyType.empty() ? rank->CurrencyType : "gold";
        return state;
    }
    state.LabelKey = std::string(info.RankExp() < rank->RequireGauge ? kNotEnoughExp : kNotEnoughCurrency);
    // The row's own currency, the one RankUp charges.
    state.Activated = info.CanRankUp();
    state.CostKey = rank->CurrencyType;
    state.Cost = rank->RankUpCost;
    return state;
}

// Button, label and cost may each be null and are then skipped, so a screen can pass just the
// parts it has.
void ShowRankUp(const DiceInfo& info, UiButton* button, Localizer* label, UiCurrencyCost* cost, bool showStock)
{
    const RankUpButtonState state = RankUpState(info);
    if (button)
        button->SetActivate(state.Activated);
    if (label)
        label->SetKey(state.LabelKey);
    if (!state.ChangeCost || !cost)
        return;
    if (info.IsMaxRank())
        cost->RefreshUi(state.CostKey, std::string(showStock ? "0/0" : "0"));
    else
        cost->RefreshUi(state.CostKey, state.Cost, DiceWallet::Stock(state.CostKey), showStock);
}

// --- UiTabDiceTabViewInfo ----------------------------------------------------------------------------

UiSkillActiveSteps* UiTabDiceTabViewInfo::SkillSteps() const { return _activeSkillStep.Get(); }

void UiTabDiceTabViewInfo::UpdateUi(const ViewData& data, bool forceReload)
{
    (void)forceReload;
    // Data of another type leaves the last kind in place, which is then drawn again. Only a raw
    // pointer is kept, so the kind has to outlive its use by this page.
    if (std::shared_ptr<DiceInfo> info = data.As<DiceInfo>())
        _diceInfo = info.get();
    DiceInfo* info = _diceInfo;
    if (!info)
        return;
    // The dice of the level chosen in the popup, or the kind's leader while none is set.
    DiceClass* shown = info->CurInfoDice() ? info->CurInfoDice() : &info->LeaderDice();
    RefreshFormationEffect(*info, *shown);
    const Vessa::RowSkill* skill = shown->DiceSkillRow();
    if (UiDiceSkillInfo* panel = UiActiveSkill.Get())
        panel->RefreshUi(skill, shown->SkillLevel());
    // The old step widget goes back to the pool before a new one is taken, as royal kinds use a
    // different one. The field is then cleared, so it doesn't point to a released widget if no new
    // one comes.
    ResourceController* pools = ResourceController::instance();
    if (UiSkillActiveSteps* steps = _activeSkillStep.Get(); steps && pools)
        pools->Release(steps);
    _activeSkillStep = nullptr;
    if (engine::Transform* holder = rtSkillStep.Get(); holder && pools) {
        const bool royal = info->RowDice().DiceType == EDiceType::ROYAL;
        auto* steps = pools->Get<UiSkillActiveSteps>(
            royal ? widget_address::kSkillStepsRoyal : widget_address::kSkillSteps, holder);
        if (steps) {
            steps->GetTransform()->SetParent(holder, false);
            const Vessa::RowActiveSkillModifier* modifier = UiDiceSkillInfo::ActiveModifier(skill, shown->SkillLevel());
            steps->SetStep(modifier ? modifier->ActivationMiniDice : 0);
            _activeSkillStep = steps;
        }
    }
    RefreshRankUp();
}

void UiTabDiceTabViewInfo::RefreshFormationEffect(const DiceInfo& info, const DiceClass& shown)
{
    korvane::UiFormationEffect* panel = UiFormationEffect.Get();
    if (!panel)
        return;
    // The effect stays null for a kind that isn't royal. For a royal one, EffectOf comes first if
    // it is set, and the player's formation system is asked only without it.
    const FormationEffect* effect = nullptr;
    if (info.RowDice().DiceType == EDiceType::ROYAL) {
        if (EffectOf)
            effect = EffectOf(shown);
        else if (KorvanePlayer* player = KorvanePlayer::Player(); player && player->FormationSys())
            effect = player->FormationSys()->EffectOf(shown);
    }
    // The panel hides itself for none; it shows again for the next royal kind.
    if (effect)
        panel->GetGameObject()->SetActive(true);
    panel->RefreshUi(effect);
}

void UiTabDiceTabViewInfo::RefreshRankUp()
{
    DiceInfo* info = _diceInfo;
    if (!info)
        return;
    ShowRankUp(*info, BtnRankUp.Get(), BtnLocalize.Get(), UiCost.Get(), false);
}

void UiTabDiceTabViewInfo::OnClickRankUp()
{
    if (DiceInfo* info = _diceInfo)
        (void)RankUpAndShowResult(*info);
}

// --- UiDiceDetailPopup -------------------------------------------------------------------------------

void UiDiceDetailPopup::OnAwakeInit()
{
    _stackByLevel.clear();
    _subscriber = std::make_unique<Subscriber>();
}

void UiDiceDetailPopup::Listen(DiceInfo* info)
{
    // The former kind is dropped first, so the popup listens to one kind at a time; null just ends
    // the listening.
    m_kindUpdated.Disconnect();
    if (!info)
        return;
    m_kindUpdated = info->onUpdated.Add(engine::BindLive(this, [](UiDiceDetailPopup& popup, DiceInfo& updated) {
        if (&updated != popup._diceInfo)
            return;
        popup.RefreshUi();
    }));
}

void UiDiceDetailPopup::ReloadData()
{
    if (!m_data || !m_data->Info)
        return;
    _diceInfo = m_data->Info;
    Listen(_diceInfo);
    // With no list given, the kind alone makes up the list, so stepping left or right comes back
    // to it.
    _list = m_data->InfoList;
    if (_list.empty())
        _list.push_back(_diceInfo);
    // Kinds are matched by key, not by address, and null entries are passed over.
    const auto found = std::find_if(_list.begin(), _list.end(), [key = &_diceInfo->DiceKey()](const DiceInfo* kind) {
        return kind && kind->DiceKey() == *key;
    });
    _curInfoIndex = found == _list.end() ? 0 : static_cast<int>(found - _list.begin());
    // StepKind runs ReloadData again for each kind, so the flag limits the tab setup to the first
    // time. The list and index are set before it because the select callback reads them.
    if (!m_tabsInitialized) {
        m_tabsInitialized = true;
        if (UiTabGroup* group = TabGroup.Get()) {
            std::vector<UiTab::InitializeData> records;
            for (int menu = 0; menu <= static_cast<int>(ETabDiceDetailMenu::DICE_RUNE); ++menu)
                records.push_back(
                    {std::string(engine::EnumName(static_cast<ETabDiceDetailMenu>(menu))), std::string()});
            group->Initialize(
                records, {},
                engine::BindLive(this, [](UiDiceDetailPopup& popup, UiTab* tab) { popup.OnSelectTabGroup(tab); }),
                std::string(engine::EnumName(ETabDiceDetailMenu::DICE_INFO)), KeepSelectTab, true);
        }
    }
    // The selection counts from 0 and levels from 1: a leader of level 3 gives 2.
    _levelSelected = _diceInfo->LeaderDice().Level() - 1;
}

void UiDiceDetailPopup::RefreshUi()
{
    DiceInfo* info = _diceInfo;
    if (!info)
        return;
    // Without this, each refresh would connect the level buttons once more, and one click would
    // move several levels.
    _subscriber->Clear();
    if (UiButton* right = RightBtn.Get())
        _subscriber->Add(right->onClick.Connect(
            engine::BindLive(this, [](UiDiceDetailPopup& popup, UiButton*) { popup.NextLevel(); })));
    if (UiButton* left = LeftBtn.Get())
        _subscriber->Add(left->onClick.Connect(
            engine::BindLive(this, [](UiDiceDetailPopup& popup, UiButton*) { popup.PrevLevel(); })));
    // At least one level is assumed, which keeps the clamp's upper bound from falling below 0.
    const int levelMax = std::max(1, info->RowDice().LevelMax);
    _levelSelected = std::clamp(_levelSelected, 0, levelMax - 1);
    // The kind's display dice points into these records: it goes back to the leader first.
    info->ChangeDiceForDisplay(info->LeaderDice());
    _stackByLevel.clear();
    for (int level = 1; level <= levelMax; ++level) {
        _stackByLevel.push_back(std::make_unique<StackDiceToLevelData>(*info, level));
        _stackByLevel.back()->SetSelected(level == _levelSelected + 1);
    }
    if (UiOnOff* mark = UiOnOffRank.Get())
        mark->RefreshUi(info->UnLocked());
    DiceClass& leader = info->LeaderDice();
    ShowStats(leader);
    const Vessa::RowDice* leaderRow = leader.Row();
    if (Localizer* name = LocalName.Get())
        name->SetKey(info->bOwned() && leaderRow ? leaderRow->NameKey : info->RowDice().NameKey);
    const EDiceGrade grade = info->RowDice().Grade;
    if (Localizer* tier = LocalTier.Get())
        tier->SetKeyWithArgs(std::string(ConstStr::LK_GradeTextColored(grade)),
                             {engine::FormatArg(engine::EnumName(grade))});
    if (UiText* rank = TxtRank.Get())
        rank->Set(std::to_string(info->Rank()));
    ShowRankBar(SliderRankExp.Get(), *info);
    ShowLevel(_levelSelected);
}

void UiDiceDetailPopup::ShowStats(DiceClass& dice)
{
    const StatSystem* stats = dice.Stats();
    for (const auto& entry : TxtStats)
        if (UiStatText* text = entry.Get())
            text->RefreshUi(stats ? (*stats)[text->StatType].Final() : 0.0, 0.0);
}

void UiDiceDetailPopup::ShowLevel(int lv)
{
    if (lv < 0 || lv >= static_cast<int>(_stackByLevel.size()) || !_diceInfo)
        return;
    StackDiceToLevelData& level = *_stackByLevel[static_cast<std::size_t>(lv)];
    ShowStats(*level.Leader);
    if (UiDiceActor* picture = DiceActor.Get())
        picture->RefreshUi(level.Leader, level.Dices.empty(), engine::ESpriteMaskInteraction::NONE, nullptr);
    _diceInfo->ChangeDiceForDisplay(*level.Leader);
    // Comes last, because the info page reads the display dice set just above.
    if (UiTabGroup* group = TabGroup.Get())
        UpdateTabView(group->GetTabSelected());
}

void UiDiceDetailPopup::NextLevel()
{
    const int levelMax = static_cast<int>(_stackByLevel.size());
    // Wraps at the end: with 5 levels, index 4 goes to 0.
    _levelSelected = _levelSelected + 1 < levelMax ? _levelSelected + 1 : 0;
    ShowLevel(_levelSelected);
}

void UiDiceDetailPopup::PrevLevel()
{
    const int levelMax = static_cast<int>(_stackByLevel.size());
    // Wraps the other way, from 0 to 4 with 5 levels. With no records it gives 0, and ShowLevel
    // then returns at once.
    _levelSelected = _levelSelected - 1 >= 0 ? _levelSelected - 1 : std::max(0, levelMax - 1);
    ShowLevel(_levelSelected);
}

void UiDiceDetailPopup::OnSelectTabGroup(UiTab* tab) { UpdateTabView(tab); }

void UiDiceDetailPopup::UpdateTabView(UiTab* tab)
{
    UITabView* view = tab ? tab->view.Get() : nullptr;
    if (!view || _list.empty())
        return;
    DiceInfo* info = _list[static_cast<std::size_t>(std::clamp(_curInfoIndex, 0, static_cast<int>(_list.size()) - 1))];
    if (!info)
        return;
    // The key is the menu's enum name that ReloadData gave the tab; it decides which part of the
    // kind the page receives.
    const std::string& key = tab->Data.key;
    if (key == engine::EnumName(ETabDiceDetailMenu::DICE_INFO))
        view->UpdateUi(Unowned(info), false);
    else if (key == engine::EnumName(ETabDiceDetailMenu::DICE_CUBE))
        view->UpdateUi(Unowned(&info->CubeSys()), false);
    else if (key == engine::EnumName(ETabDiceDetailMenu::DICE_ABILITY))
        view->UpdateUi(Unowned(&info->AbilitySys()), false);
    else if (key == engine::EnumName(ETabDiceDetailMenu::DICE_RUNE))
        view->UpdateUi(Unowned(&info->RuneSys()), false);
}

void UiDiceDetailPopup::StepKind(int delta)
{
    if (_list.empty() || !m_data)
        return;
    const int count = static_cast<int>(_list.size());
    // In C++ the remainder of a negative number is negative, hence the added count: from index 0
    // of 4 kinds, a step of -1 gives -1, then 3.
    _curInfoIndex = ((_curInfoIndex + delta) % count + count) % count;
    DiceInfo* next = _list[static_cast<std::size_t>(_curInfoIndex)];
    if (!next)
        return;
    // The kind being left needs its leader back here: RefreshUi resets only the new kind before it
    // destroys the old records.
    if (_diceInfo)
        _diceInfo->ChangeDiceForDisplay(_diceInfo->LeaderDice());
    // ReloadData reads the kind from m_data, so it is replaced before the reload.
    m_data->Info = next;
    Clear();
    ReloadData();
    RefreshUi();
}

void UiDiceDetailPopup::OnClickLeft() { StepKind(-1); }

void UiDiceDetailPopup::OnClickRight() { StepKind(1); }

void UiDiceDetailPopup::OnClickBack() { UiPopup::HidePopup(this); }

void UiDiceDetailPopup::Clear()
{
    if (_subscriber)
        _subscriber->Clear();
}

void UiDiceDetailPopup::PurgeCurrentData()
{
    // Listening ends first, so no update can refresh the popup while it is taken down. The display
    // dice goes back to the leader while the records still exist, and only then are they
    // destroyed.
    m_kindUpdated.Disconnect();
    if (_diceInfo)
        _diceInfo->ChangeDiceForDisplay(_diceInfo->LeaderDice());
    _stackByLevel.clear();
    _diceInfo = nullptr;
    _list.clear();
}

} // namespace korvane
