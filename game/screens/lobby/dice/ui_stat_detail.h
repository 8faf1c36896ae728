#pragma once
// The stat detail of a dice kind: a scrolling list of the kind's levels (each row with the dice at
// that level and how many of the player's dice stand at it), the six stats of the selected level,
// and the rank-up button with its cost. A touch on a row selects its level; opening a kind selects
// its leader's level and scrolls to it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/tween/ease.h"
#include "engine/ui/list_view/list_view.h"
#include "game/skills/stats/e_stat.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class GameObject;
} // namespace engine

namespace korvane {

class DiceInfo;
class Localizer;
class StackDiceToLevelData;
class UiCurrencyCost;
class UiDiceActor;
class UiStatExpressionDetail;

namespace dice_address {
inline constexpr std::string_view kStackDiceToLevel = "UiPrefab/Dice/ui_stack_dice_to_level.prefab";
inline constexpr std::string_view kStatDetail = "UiPrefab/Dice/ui_stat_detail.prefab";
} // namespace dice_address

// One level row of the stat detail.
class UiStackDiceToLevel : public UiCellView {
public:
    using SelectCallback = std::function<void(UiStackDiceToLevel*)>;

    // --- template values ---
    engine::Ref<UiText> TxtLevel;
    engine::Ref<UiText> TxtCount;
    engine::Ref<engine::GameObject> GoSelect;
    engine::Ref<UiDiceActor> uiDiceActor;
    engine::Ref<UiButton> BtnSelect; // named after the level it shows ("btnLevel3")

    // Shows the level and follows its selection; select is called with the row on a touch.
    void SetData(std::shared_ptr<StackDiceToLevelData> data, SelectCallback select);
    void OnClick();
    void SelectedChanged(bool selected);
    const std::shared_ptr<StackDiceToLevelData>& Data() const { return _data; }

    void OnAwakeInit() override {}
    void Dispose() override { m_selected.Disconnect(); }

private:
    SelectCallback _onSelect;
    std::shared_ptr<StackDiceToLevelData> _data;
    engine::ScopedConnection m_selected;
};

class UiStatDetail : public UITabViewDataBased<DiceInfo>, public engine::IListViewDataSource {
public:
    static constexpr float kCellSize = 180.0f;

    // --- template values ---
    std::vector<engine::Ref<UiStatExpressionDetail>> Stats; // at most six, shown in _levelList order
    engine::Ref<engine::ListView> Scroller;
    engine::Ref<UiCurrencyCost> UiCost;
    engine::Ref<UiButton> BtnRankUp;
    engine::Ref<Localizer> BtnLocalize;
    UiStackDiceToLevel* _prefab = nullptr;
    float JumpCellOffset = 0.5f;
    engine::EEase JumpTweenType = engine::ListView::kDefaultJumpEase;
    float JumpDur = 0.25f;
    bool UseJumpToMaxLevel = true;

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override {}
    void Dispose() override {}

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnSelected(UiStackDiceToLevel* row);
    void OnClickRankUp();

    DiceInfo* Shown() const { return _diceInfo; }
    int SelectedIndex() const { return _dataIndexSelected; }
    const std::vector<std::shared_ptr<StackDiceToLevelData>>& Levels() const { return _dataList; }
    static const std::vector<EStat>& LevelStats();

private:
    // The levels 1 to LevelMax of the kind, the selected one marked.
    void BuildLevels();

    DiceInfo* _diceInfo = nullptr;
    int _dataIndexSelected = 0;
    std::vector<std::shared_ptr<StackDiceToLevelData>> _dataList;
    bool m_initialized = false;
};

// The level row and the stat detail.
void RegisterStatDetailTemplates(engine::AssetStore& store);

} // namespace korvane
