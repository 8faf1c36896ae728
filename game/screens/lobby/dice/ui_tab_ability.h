#pragma once
// The ability page of the dice detail popup: the kind's ability slots (active with grade, value
// and lock, or locked by rank with the rank they need), its unique ability with the icons of the
// stats it asks for, and the re-roll for gold. Each re-rolled slot runs a slot machine: stat
// icons scroll down through it, fastest in the middle of the run, while the panel shakes and the
// grade label follows the icons, until the new ability lands. The kind's stats take the new
// abilities once every slot of the re-roll has landed, or at once when the page goes away.
//
// One re-roll runs at a time: the button answers again only when every slot of the last one has
// landed, so results are applied in the order they were drawn.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/tween/tween.h"
#include "game/player/dice/ability_system.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace Vessa {
struct RowDiceAbility;
} // namespace Vessa

namespace korvane {

class Localizer;
class Subscriber;
class UiCurrencyCost;

namespace ui {
class Node;
} // namespace ui

// One ability slot.
class UiDiceAbilityCellView : public UiComponent {
public:
    using FinishCallback = std::function<void(UiDiceAbilityCellView&)>;

    engine::Ref<engine::RectTransform> PanelBody;
    engine::Ref<engine::GameObject> goActive;
    engine::Ref<engine::GameObject> goInactive;
    engine::Ref<engine::Image> iconStat;
    std::array<engine::Ref<engine::Image>, 2> IconStatBlurred; // main first
    engine::Ref<UiText> txtTier;
    engine::Ref<UiText> txtValue;
    engine::Ref<UiText> txtActiveCondition;
    engine::Ref<UiButton> btnLock;

    float VScrollSpeedMax = 500.0f;
    float VScrollAccelMax = 100.0f;
    float ShakeLerpTime = 0.45f;
    float Shake_X_Max = 2.0f;
    float Shake_Y_Max = 4.0f;
    float Euler_Z_Max = 2.0f;
    int EntryMin = 10;
    int EntryMax = 15;

    void Initialize(DiceAbility& ability);
    void RefreshUi(DiceAbility& ability);
    void ChangeAbilityProgress(DiceAbility& newAbility, FinishCallback callback);
    // One frame of a running run, the icons moving for seconds (the frame loop passes the
    // smoothed frame time).
    void AdvanceRun(float seconds);
    void OnToggleLock();

    DiceAbility* Shown() const { return _ability; }
    bool PendingAnim() const { return _pendingAnim; }
    // The rows the running (or last) run scrolls through, the new ability's last.
    const std::vector<const Vessa::RowDiceAbility*>& Entries() const { return _entryList; }
    int EntryIndex() const { return _entryIndex; }

    // The run's length bounds for a factor: factor × EntryMin and factor × EntryMax, rounded half
    // to even.
    std::pair<int, int> EntryBounds(float factor) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void TakeRestPose();
    void Listen(DiceAbility* ability);
    void Shake(float amount);
    void StopRun();
    // During a run the scrolling copies show in place of the icon; at rest only the icon.
    void ShowScrolling(bool scrolling);
    engine::RectTransform* Blurred(std::size_t index) const;

    DiceAbility* _ability = nullptr;
    engine::ScopedConnection m_updated;
    float _vScrollSpeed = 0.0f;
    std::array<engine::Vector2, 2> _iconOrigins{};
    float _iconHeight = 0.0f;
    std::vector<const Vessa::RowDiceAbility*> _entryList;
    int _entryIndex = 0;
    int _carrier = -1;
    float _wrapY = 0.0f;
    engine::Vector2 _originBodyPos{};
    engine::Vector3 _originBodyEuler{};
    bool _restTaken = false;
    bool _pendingAnim = false;
    bool _running = false;
    DiceAbility* _target = nullptr;
    FinishCallback _callback;
    engine::Tween _landTween;
};

// The unique-ability slot.
class UiDiceUniqueAbilityCellView : public UiComponent {
public:
    engine::Ref<engine::Image> ImgOverlay;
    std::vector<engine::Ref<engine::Image>> ConditionStatIcons;
    engine::Color ColorStatDim{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color ColorInactiveDim{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Image> ImgAbilityStatIcon;
    engine::Ref<UiText> TxtValue;

    void Initialize(DiceUniqueAbility& ability);
    void RefreshUi(DiceUniqueAbility& ability);
    void Dispose() { m_updated.Disconnect(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    DiceUniqueAbility* _ability = nullptr;
    engine::ScopedConnection m_updated;
};

class UiTabViewDiceAbility : public UITabView {
public:
    static constexpr std::string_view kGold = "gold";

    std::vector<engine::Ref<UiDiceAbilityCellView>> AbilityCellViews;
    std::vector<engine::Ref<UiDiceUniqueAbilityCellView>> UniqueAbilityCellViews;
    engine::Ref<UiCurrencyCost> TxtCost;
    engine::Ref<UiButton> BtnRoll;
    engine::Ref<Localizer> LocalizerInactiveBtn;

    UiTabViewDiceAbility();
    ~UiTabViewDiceAbility() override;

    void Initialize() override;
    void OnActivate(bool active) override { (void)active; }
    void UpdateUi(const ViewData& data, bool forceReload) override;
    using UITabView::UpdateUi;

    void OnClickChangeAbility();
    AbilitySystem* Shown() const { return _abilitySys; }
    std::size_t PendingCount() const { return _pendingChangeList.size(); }

protected:
    void OnDisable() override;

private:
    void RefreshUi();
    void RefreshBtnState();
    void OnFinishChangeAnim(UiDiceAbilityCellView& slot);

    AbilitySystem* _abilitySys = nullptr;
    std::vector<UiDiceAbilityCellView*> _pendingChangeList;
    std::unique_ptr<Subscriber> _subscriber;
};

ui::Node AbilityTabView(const std::string& name);

} // namespace korvane
