/*
 * Shows one dice kind's levels as a list with the stats of the selected level, all drawn from one
 * vector of shared level records. ReloadData picks the starting level, builds the records and
 * scrolls there; GetCellView hands a record to each row. A touch comes back through OnSelected,
 * which marks the chosen record, and the rows follow by its signal. The stat lines read the record
 * at _dataIndexSelected, which counts from zero: level 3 is index 2. After a rank-up the records
 * are built anew, since they belong to the old rank.
 */
#include "game/screens/lobby/dice/ui_stat_detail.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_rank_up_result.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/ui/kit/ui_currency.h"

namespace korvane {

// --- UiStackDiceToLevel ------------------------------------------------------------------------------

void UiStackDiceToLevel::SetData(std::shared_ptr<StackDiceToLevelData> data, SelectCallback select)
{
    // A row can be handed another level while scrolling; the former record must stop switching
    // this row's mark before the new one is taken.
    m_selected.Disconnect();
    _data = std::move(data);
    _onSelect = std::move(select);
    StackDiceToLevelData* level = _data.get();
    if (!level)
        return;
    m_selected = level->selectedChanged.Connect(
        engine::BindLive(this, [](UiStackDiceToLevel& row, bool selected) { row.SelectedChanged(selected); }));
    if (UiButton* button = BtnSelect.Get())
        button->GetGameObject()->SetName("btnLevel" + std::to_string(level->Level));
    if (UiText* text = TxtLevel.Get())
        text->Set("Lv. " + std::to_string(level->Level));
    if (UiText* text = TxtCount.Get())
        text->Set(std::to_string(level->Dices.size()));
    // Applied by hand, so the mark is right at once and does not wait for the next change of
    // selection.
    SelectedChanged(level->Selected());
    // A level at which no dice stands still shows its picture, but dimmed.
    if (UiDiceActor* picture = uiDiceActor.Get())
        picture->RefreshUi(level->Leader, level->Dices.empty(), engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK,
                           nullptr);
}

void UiStackDiceToLevel::OnClick()
{
    if (_onSelect)
        _onSelect(this);
}

void UiStackDiceToLevel::SelectedChanged(bool selected)
{
    if (engine::GameObject* mark = GoSelect.Get())
        mark->SetActive(selected);
}

// --- UiStatDetail ------------------------------------------------------------------------------------

const std::vector<EStat>& UiStatDetail::LevelStats()
{
    // Matched by index with the template's Stats, both when the lines are initialized and when
    // they are refreshed, so a new order here moves labels and values together.
    static const std::vector<EStat> stats = {EStat::HP,      EStat::ARMOR,  EStat::POWER,
                                             EStat::CRIRATE, EStat::CRIDAM, EStat::BOSSDAM};
    return stats;
}

void UiStatDetail::OnInitialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
    const std::vector<EStat>& stats = LevelStats();
    for (std::size_t i = 0; i < Stats.size() && i < stats.size(); ++i)
        if (UiStatExpressionDetail* line = Stats[i].Get())
            line->Initialize(stats[i], 0.0);
}

void UiStatDetail::ReloadData()
{
    OnInitialize(); // once, on the first kind: the template references are bound by then
    _diceInfo = m_data.get();
    _dataList.clear();
    DiceInfo* info = _diceInfo;
    if (!info) {
        // The records were just cleared, so the list reloads with zero cells and no row of the
        // former kind stays.
        if (engine::ListView* list = Scroller.Get())
            list->ReloadData(0.0f);
        return;
    }
    // A leader at level 5 selects index 4. With the flag off, the index of the former kind is kept
    // and BuildLevels fits it to the new range.
    if (UseJumpToMaxLevel)
        _dataIndexSelected = info->LeaderDice().Level() - 1;
    BuildLevels();
    if (engine::ListView* list = Scroller.Get()) {
        list->ReloadData(0.0f);
        // Jumps after the reload, so that the target is looked up among the new kind's cells.
        list->JumpToDataIndex(_dataIndexSelected, JumpCellOffset, 0.0f, true, JumpTweenType, JumpDur, {},
                              engine::ELoopJumpDirection::CLOSEST);
    }
}

void UiStatDetail::BuildLevels()
{
    _dataList.clear();
    DiceInfo* info = _diceInfo;
    if (!info)
        return;
    // At least 1, because clamp needs an upper bound not below its lower one, and a LevelMax of 0
    // would give it 0 and -1. An index of 9 on a kind with 7 levels becomes 6.
    const int levelMax = std::max(1, info->RowDice().LevelMax);
    _dataIndexSelected = std::clamp(_dataIndexSelected, 0, levelMax - 1);
    for (int level = 1; level <= levelMax; ++level) {
        // Rows share ownership of their record, so one still showing an old level keeps it alive
        // until SetData hands it another.
        _dataList.push_back(std::make_shared<StackDiceToLevelData>(*info, level));
        _dataList.back()->SetSelected(level - 1 == _dataIndexSelected);
    }
}

void UiStatDetail::RefreshUi()
{
    DiceInfo* info = _diceInfo;
    if (!info || _dataList.empty())
        return;
    const StackDiceToLevelData& level =
        *_dataList[static_cast<std::size_t>(std::clamp(_dataIndexSelected, 0, static_cast<int>(_dataList.size()) - 1))];
    const StatSystem* stats = level.Leader ? level.Leader->Stats() : nullptr;
    const std::vector<EStat>& order = LevelStats();
    // The last argument is the gain, which the result popup fills; here it is 0. A level without a
    // leader dice or stats shows 0 as its value.
    for (std::size_t i = 0; i < Stats.size() && i < order.size(); ++i)
        if (UiStatExpressionDetail* line = Stats[i].Get())
            line->RefreshUi(stats ? (*stats)[order[i]].Final() : 0.0, 0.0);

    // The rank-up asks what RankUp charges: the rank row's own currency.
    ShowRankUp(*info, BtnRankUp.Get(), BtnLocalize.Get(), UiCost.Get(), true);
}

int UiStatDetail::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_dataList.size()); }

float UiStatDetail::GetCellViewSize(engine::ListView&, int) { return kCellSize; }

engine::ListCellView* UiStatDetail::GetCellView(engine::ListView& list, int dataIndex, int)
{
    if (!_prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_dataList.size()))
        return nullptr;
    auto* row = dynamic_cast<UiStackDiceToLevel*>(list.GetCellView(_prefab));
    if (!row)
        return nullptr;
    row->SetData(
        _dataList[static_cast<std::size_t>(dataIndex)],
        engine::BindLive(this, [](UiStatDetail& view, UiStackDiceToLevel* touched) { view.OnSelected(touched); }));
    return row;
}

void UiStatDetail::OnSelected(UiStackDiceToLevel* row)
{
    if (!row || !row->Data())
        return;
    // Looked up by the record itself, not by level number: a row still holding a record from
    // before a rebuild is not found and its touch is ignored.
    const auto found = std::find(_dataList.begin(), _dataList.end(), row->Data());
    if (found == _dataList.end())
        return;
    _dataIndexSelected = static_cast<int>(found - _dataList.begin());
    for (std::size_t i = 0; i < _dataList.size(); ++i)
        _dataList[i]->SetSelected(static_cast<int>(i) == _dataIndexSelected);
    RefreshUi();
}

void UiStatDetail::OnClickRankUp()
{
    DiceInfo* info = _diceInfo;
    if (!info)
        return;
    // A rank-up that does not succeed ends here, with the levels, the selection and the scroll
    // position left as they were.
    if (RankUpAndShowResult(*info) != EResult::SUCCESS)
        return;
    // The new rank changed every level's stats: the levels are made again where the list stands.
    BuildLevels();
    if (engine::ListView* list = Scroller.Get())
        list->RefreshActiveCellViews();
    // Comes after BuildLevels, so the stat lines and the rank-up button read the new records at
    // the kept selection.
    RefreshUi();
}

} // namespace korvane
