#pragma once
// The dice detail popup: one dice kind full screen with its name, grade, rank and rank bar, its
// picture and stats at a chosen level (browsed with the level buttons, wrapping at the kind's
// LevelMax), and four tabs: the info tab (skill, skill steps, rank-up with its cost) and the cube,
// ability and rune tabs. The previous and next buttons step through the kinds of the list the
// popup was opened from, wrapping at its ends.
//
// The popup listens to the shown kind's updates through one connection that moves with the kind,
// and the level and rank-up buttons are bound once, so a click acts once however often the
// player steps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/core/events/subscriber.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class Transform;
} // namespace engine

namespace korvane {

class DiceClass;
class DiceInfo;
class FormationEffect;
class Localizer;
class UiCurrencyCost;
class UiDiceActor;
class UiDiceSkillInfo;
class UiFormationEffect;
class UiOnOff;
class UiSkillActiveSteps;
class UiSlider;
class UiTab;
class UiTabGroup;

ENGINE_ENUM(ETabDiceDetailMenu, DICE_INFO = 0, DICE_CUBE = 1, DICE_ABILITY = 2, DICE_RUNE = 3);

class DiceDetailInfoData : public UiData {
public:
    DiceInfo* Info = nullptr;
    std::vector<DiceInfo*> InfoList;
};

// One level of a kind: its member dice at that level and the dice shown for it.
class StackDiceToLevelData {
public:
    StackDiceToLevelData(DiceInfo& info, int level);
    ~StackDiceToLevelData();

    int Level = 1;
    std::vector<DiceClass*> Dices;
    // The first member at the level, or a dice of the kind made at it (owned by this record, only
    // shown).
    DiceClass* Leader = nullptr;
    engine::Signal<bool> selectedChanged;

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

private:
    std::unique_ptr<DiceClass> m_made;
    bool _selected = false;
};

// The rank-up state both the info tab and its tests read: label key, whether the button answers,
// and the cost shown (item key and amount).
struct RankUpButtonState {
    bool Activated = false;
    std::string LabelKey;
    std::string CostKey;
    std::int64_t Cost = 0;
    bool ChangeCost = true; // false: a kind not owned leaves the cost as it was
};
RankUpButtonState RankUpState(const DiceInfo& info);
// Shows the rank-up state on the button, its label and the cost; with the stock, the cost reads
// the stock against the cost ("0/0" at the highest rank, else "0").
void ShowRankUp(const DiceInfo& info, UiButton* button, Localizer* label, UiCurrencyCost* cost, bool showStock);

// DICE_INFO: the skill, its steps, a royal kind's formation effect and the rank-up.
class UiTabDiceTabViewInfo : public UITabView {
public:
    using EffectSource = std::function<const FormationEffect*(const DiceClass&)>;

    engine::Ref<UiDiceSkillInfo> UiActiveSkill;
    engine::Ref<korvane::UiFormationEffect> UiFormationEffect;
    // A royal dice's own formation effect; the player's formation system unless set.
    EffectSource EffectOf;
    engine::Ref<UiCurrencyCost> UiCost;
    engine::Ref<UiButton> BtnRankUp;
    engine::Ref<Localizer> BtnLocalize;
    engine::Ref<engine::Transform> rtSkillStep;

    void Initialize() override {}
    void OnActivate(bool active) override { (void)active; }
    void UpdateUi(const ViewData& data, bool forceReload) override;
    using UITabView::UpdateUi;
    void OnClickRankUp();
    DiceInfo* Shown() const { return _diceInfo; }
    UiSkillActiveSteps* SkillSteps() const;

private:
    void RefreshFormationEffect(const DiceInfo& info, const DiceClass& shown);
    void RefreshRankUp();

    DiceInfo* _diceInfo = nullptr;
    engine::Ref<UiSkillActiveSteps> _activeSkillStep;
};

class UiDiceDetailPopup : public UiPopupDatabased<DiceDetailInfoData> {
public:
    engine::Ref<UiTabGroup> TabGroup;
    engine::Ref<Localizer> LocalName;
    engine::Ref<Localizer> LocalTier;
    engine::Ref<UiDiceActor> DiceActor;
    engine::Ref<UiText> TxtRank;
    engine::Ref<UiSlider> SliderRankExp;
    std::vector<engine::Ref<UiStatText>> TxtStats;
    engine::Ref<UiOnOff> UiOnOffRank;
    engine::Ref<UiButton> LeftBtn;
    engine::Ref<UiButton> RightBtn;
    bool KeepSelectTab = true;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override;

    void OnClickLeft();
    void OnClickRight();
    void OnClickBack();
    void OnSelectTabGroup(UiTab* tab);
    void NextLevel();
    void PrevLevel();

    DiceInfo* Shown() const { return _diceInfo; }
    int LevelSelected() const { return _levelSelected; }
    const std::vector<std::unique_ptr<StackDiceToLevelData>>& Levels() const { return _stackByLevel; }

private:
    void ShowLevel(int lv);
    void ShowStats(DiceClass& dice);
    void UpdateTabView(UiTab* tab);
    void StepKind(int delta);
    void Listen(DiceInfo* info);

    int _curInfoIndex = 0;
    std::vector<DiceInfo*> _list;
    std::unique_ptr<Subscriber> _subscriber;
    bool m_tabsInitialized = false;
    std::vector<std::unique_ptr<StackDiceToLevelData>> _stackByLevel;
    DiceInfo* _diceInfo = nullptr;
    int _levelSelected = 0;
    // The one listener on the shown kind: it moves when the popup steps to another kind.
    engine::ScopedConnection m_kindUpdated;
};

} // namespace korvane
