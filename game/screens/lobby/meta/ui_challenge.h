#pragma once
// The CHALLENGE tab: the boss challenges as a paged carousel of cards.
//
//   UiTabViewChallenge    one pooled card per challenge under the carousel's content; it starts on
//                         the first challenge that is not both open and clear (the last card once
//                         every challenge is), names the boss of the card in view and keeps the
//                         arrows within the cards.
//   UiChallengeCellView   one card: the boss picture (white while the challenge is open, DimColor
//                         while closed), the progress "[n/m]" (never past m), the condition text
//                         while closed and one stage cell per stage; a card has three cells, and a
//                         cell without a stage is hidden.
//   UiChallengeStageCell  one stage: its first reward, the clear mark, the start button while the
//                         stage is the pending one; a tap on a cleared stage collects its reward.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/i_view_scroll_selection.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace korvane {

class Localizer;
class RedDotBehaviour;
class UIScrollToSelectionDragHandled;

namespace challenge_address {
inline constexpr std::string_view kCellView = "UiPrefab/Contents/Challenge/ui_challenge_cellview.prefab";
} // namespace challenge_address

class UiChallengeStageCell : public UiComponent, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> PanelReward;
    engine::Ref<engine::GameObject> PanelClear;
    engine::Ref<engine::Image> ImgRewardIcon;
    engine::Ref<UiText> TxtRewardValue;
    engine::Ref<UiText> TxtBtnDisable;
    engine::Ref<UiText> TxtBtnClear;
    engine::Ref<UiButton> BtnChallenge;
    engine::Ref<RedDotBehaviour> redDot;
    float InactiveAlpha = 0.7f;

    void RefreshUi(ChallengeStage* stage);
    ChallengeStage* BoundStage() const { return _stage; }
    void OnClickChallenge();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InternalRefresh();

    std::vector<engine::Ref<engine::CanvasGroup>> cgs;
    ChallengeStage* _stage = nullptr;
    engine::ScopedConnection _updated;
};

class UiChallengeCellView : public UiComponent, public IPoolObject, public IViewScrollSelection {
public:
    engine::Ref<engine::RectTransform> rootChallengeIcon;
    engine::Ref<UiText> txtProgress;
    engine::Ref<Localizer> localCondition;
    std::vector<engine::Ref<UiChallengeStageCell>> uiChallengeStageCells;
    engine::Color DimColor{0.1f, 0.1f, 0.1f, 1.0f};

    void RefreshUi(Challenge* challenge);
    Challenge* BoundChallenge() const { return _challenge; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override { ClearData(); }
    void OnDestroyFromPool() override { ClearData(); }
    void ActiveFromScroll(bool active) override;

protected:
    void OnDestroy() override { ClearData(); }

private:
    void ClearData();
    void InternalRefresh();

    Challenge* _challenge = nullptr;
    std::vector<engine::Ref<engine::Image>> _iconImages;
    engine::ScopedConnection _updated;
};

class UiTabViewChallenge : public UITabViewDataBased<ChallengeSystem> {
public:
    engine::Ref<engine::ScrollRect> scrollChallenge;
    engine::Ref<UIScrollToSelectionDragHandled> scrollToSelection;
    engine::Ref<Localizer> localBossName;
    engine::Ref<UiButton> btnLeft;
    engine::Ref<UiButton> btnRight;

    int SelectedIndex() const { return _indexChallengeSelected; }
    const std::vector<engine::Ref<UiChallengeCellView>>& Cards() const { return _cards; }

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override { Clear(); }

    void OnClickLeft();
    void OnClickRight();
    void OnScrollUpdated(int index);

private:
    void ReleaseCards();

    std::vector<engine::Ref<engine::RectTransform>> _contents;
    std::vector<engine::Ref<UiChallengeCellView>> _cards;
    int _indexChallengeSelected = 0;
    engine::ScopedConnection _scrolled;
    engine::ScopedConnection _systemUpdated;
};

// The CHALLENGE tab's page under the lobby's pager.
namespace ui {
class Node;
} // namespace ui
ui::Node ChallengeTabNode(std::string name);
void RegisterChallengeTemplates(engine::AssetStore& store);

} // namespace korvane
