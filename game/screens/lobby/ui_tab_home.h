#pragma once
// The HOME tab, the lobby page the player sees first: the grade, the chapter widget with the play
// button that starts the pending stage, the current guide mission with its reward, the gold-per-kill
// boost, four red dots and the entries to the option, grade reward, grade challenge, chapter,
// mission and mail popups. The lobby canvas hands it the player at entry and on every selection.
//
//   UiGuideMission  the guide-mission strip: its first reward, its description and its own red dot
//                   (due while the mission is complete and not claimed).

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/core/events/subscriber.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"

#include "game/player/korvane_player.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class Image;
class LayoutGroup;
} // namespace engine

namespace korvane {

class Chapter;
class KorvaneMission;
class KorvanePlayer;
class Localizer;
class RedDotBehaviour;
class UiChapter;
class UiGoldBoost;

class UiGuideMission : public UiComponent, public IRedDotDelegator {
public:
    engine::Ref<reward_views::UiRewardCell> uiRewardCell;
    engine::Ref<Localizer> localMissionDesc;
    engine::Ref<RedDotBehaviour> redDot;

    void UpdateMission(KorvaneMission* mission);
    void RefreshUi();
    void OnMissionUpdated(KorvaneMission& mission, bool tween);
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

    KorvaneMission* Mission() const { return _mission; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    KorvaneMission* _mission = nullptr;
    engine::ScopedConnection _updated;
    bool _loggedNoReward = false;
};

class UiTabHome : public UITabViewDataBased<KorvanePlayer> {
public:
    engine::Ref<UiChapter> uiChapter;
    engine::Ref<UiButton> BtnGradeChallenge;
    engine::Ref<UiButton> BtnGrade;
    engine::Ref<UiButton> btnVantle;
    engine::Ref<UiText> TxtGrade;
    engine::Ref<engine::Image> IconGrade;
    engine::Ref<UiGuideMission> uiGuideMission;
    engine::Ref<UiGoldBoost> uiGoldBoost;
    engine::Ref<RedDotBehaviour> GradeChallengeRedDot;
    engine::Ref<RedDotBehaviour> MissionRedDot;
    engine::Ref<RedDotBehaviour> DungeonRedDot;
    engine::Ref<RedDotBehaviour> MailRedDot;
    engine::Ref<engine::GameObject> contentLayout;

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override { Clear(); }

    void RefreshVantleBtn(Chapter* chapter);
    void OnChapterSelected(Chapter* selected);

    void OnClickOption();
    void OnClickGrade();
    void OnClickGradeChallenge();
    void OnClickChapter();
    void OnClickMission();
    void OnClickMail();
    void OnClickGuideMission();
    void OnClickBtnVantle();

private:
    std::unique_ptr<Subscriber> _subscriber;
    engine::ScopedConnection _chapterSelected;
};

} // namespace korvane
