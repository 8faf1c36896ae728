/*
 * Drives the ability page from the player's tap to the applied result. UpdateUi takes the
 * AbilitySystem out of the view data, subscribes to gold and cost, and hands the abilities to the
 * slots by index. A tap draws new abilities through the system and starts a run on every unlocked,
 * active slot; the slots then advance on their own frame updates and report back through a
 * callback. The tab keeps the running slots in _pendingChangeList, and the draw is finalized when
 * that list becomes empty, which also lets the button answer again.
 */
#include "game/screens/lobby/dice/ui_tab_ability.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/events/subscriber.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/screens/widgets/const_str.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_dice_ability.h"
#include "game/tables/rows/row_dice_unique_ability.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/tables.h"
#include "game/ui/kit/item_amounts.h"
#include "game/ui/kit/ui_currency.h"

namespace korvane {

namespace {

constexpr std::string_view kDiceNoneGet = "dice_none_get";
constexpr std::string_view kNotEnoughCurrency = "not_enough_currency";
constexpr std::string_view kTxtRank = "txt_rank";
constexpr std::string_view kUnknownValue = "???";
constexpr float kLandSeconds = 0.15f;

// A missing image is ignored. A stat without a row, or a row without an icon address, leaves the
// sprite that was there before, so a reused image can go on showing its last stat.
void ShowStatIcon(engine::Image* image, EStat stat)
{
    if (!image)
        return;
    const Vessa::RowStat* row = Vessa::Tables::Stat().Get(stat);
    if (row && !row->IconAddr.empty())
        image->SetSprite(row->IconAddr);
}

engine::RectTransform* RectOf(engine::Image* image)
{
    return image ? image->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

// --- UiDiceAbilityCellView ---------------------------------------------------------------------------

engine::RectTransform* UiDiceAbilityCellView::Blurred(std::size_t index) const
{
    return RectOf(IconStatBlurred[index].Get());
}

// Records where the icon copies and the panel stand before anything moves them. Initialize,
// RefreshUi and ChangeAbilityProgress all call it first, and the flag lets just the first call
// through: a later one could record a position in the middle of a scroll or shake as the rest
// pose. Parts missing at that first call keep zero values.
void UiDiceAbilityCellView::TakeRestPose()
{
    if (_restTaken)
        return;
    _restTaken = true;
    for (std::size_t i = 0; i < IconStatBlurred.size(); ++i)
        if (engine::RectTransform* icon = Blurred(i))
            _iconOrigins[i] = icon->AnchoredPosition();
    if (engine::RectTransform* main = Blurred(0))
        _iconHeight = main->Size().y;
    if (engine::RectTransform* body = PanelBody.Get()) {
        _originBodyPos = body->AnchoredPosition();
        _originBodyEuler = body->GetTransform()->LocalEulerAngles();
    }
}

// The old connection goes first, so a slot given another ability no longer repaints for the one
// before. With null it only disconnects.
void UiDiceAbilityCellView::Listen(DiceAbility* ability)
{
    m_updated.Disconnect();
    if (ability)
        m_updated = ability->onUpdated.Add(
            engine::BindLive(this, [](UiDiceAbilityCellView& slot, DiceAbility& updated) { slot.RefreshUi(updated); }));
}

void UiDiceAbilityCellView::Initialize(DiceAbility& ability)
{
    TakeRestPose();
    _ability = &ability;
    Listen(&ability);
    RefreshUi(ability);
}

// Also runs on the ability's onUpdated signal, so it can arrive in the middle of a run.
void UiDiceAbilityCellView::RefreshUi(DiceAbility& ability)
{
    TakeRestPose();
    const bool active = ability.Active();
    if (engine::GameObject* go = goActive.Get())
        go->SetActive(active);
    if (engine::GameObject* go = goInactive.Get())
        go->SetActive(!active);
    const Vessa::RowDiceAbility* row = ability.Row();
    if (row)
        ShowStatIcon(iconStat.Get(), row->StatType);
    // During a run the copies must stay visible. After a landing they are still showing, and this
    // call, with _running false again, brings the plain icon back.
    if (!_running)
        ShowScrolling(false);
    if (UiButton* lock = btnLock.Get())
        lock->SetActivate(ability.Lock());
    // An active ability without a row matches neither branch and keeps the texts it had.
    if (active && row) {
        if (UiText* tier = txtTier.Get())
            tier->Set(ConstStr::GradeTextColored(row->AbilityGrade));
        if (UiText* value = txtValue.Get()) {
            value->Set(ability.ValueStr());
            value->SetColor(GamePalette::GetDiceGradeColor(row->AbilityGrade));
        }
    } else if (!active) {
        if (UiText* condition = txtActiveCondition.Get())
            condition->Set(std::to_string(ability.RankRequired()) + " " + LocalizeController::ToLocalize(kTxtRank));
    }
    // Undoes whatever offset and tilt the last shake left.
    if (engine::RectTransform* body = PanelBody.Get()) {
        body->SetAnchoredPosition(_originBodyPos);
        body->GetTransform()->SetLocalEulerAngles(_originBodyEuler);
    }
}

// The button is set from what the ability reports after the toggle, not from a flipped copy kept
// here, so the two cannot drift apart.
void UiDiceAbilityCellView::OnToggleLock()
{
    if (!_ability)
        return;
    _ability->ToggleLock();
    if (UiButton* lock = btnLock.Get())
        lock->SetActivate(_ability->Lock());
}

// Factor 1.2 gives 12 to 18 entries. Factor 1.5 gives 15 to 22, since 22.5 goes to the even
// neighbour; factor 0.5 gives 5 to 8, since 7.5 does too.
std::pair<int, int> UiDiceAbilityCellView::EntryBounds(float factor) const
{
    return {static_cast<int>(std::nearbyint(factor * static_cast<float>(EntryMin))),
            static_cast<int>(std::nearbyint(factor * static_cast<float>(EntryMax)))};
}

void UiDiceAbilityCellView::ChangeAbilityProgress(DiceAbility& newAbility, FinishCallback callback)
{
    TakeRestPose();
    // Must come before the fields below are set, because StopRun clears _callback and
    // _pendingAnim. The callback of a run cut short here is dropped without being called.
    StopRun();
    _pendingAnim = true;
    _target = &newAbility;
    _callback = std::move(callback);
    const Vessa::RowDiceAbility* row = newAbility.Row();
    // A run is normally 1.2 to 1.8 times the base length; about half of the runs that end on a
    // RARE ability get 0.5 to 1.0 instead and finish sooner.
    float factor = engine::Random::Range(1.2f, 1.8f);
    if (row && row->AbilityGrade == EDiceGrade::RARE && engine::Random::Range(0, 100) <= 50)
        factor = engine::Random::Range(0.5f, 1.0f);
    const auto [lower, upper] = EntryBounds(factor);
    _entryList.clear();
    const auto& table = Vessa::Tables::DiceAbility();
    const int rows = static_cast<int>(table.Count());
    // Equal bounds skip the random pick and use the lower one. With fewer than two rows in the
    // table no filler is added, and the run consists of the target alone.
    const int count = upper > lower ? engine::Random::Range(lower, upper) : lower;
    for (int i = 0; i < count && rows > 1; ++i)
        _entryList.push_back(table.ElementAt(static_cast<std::size_t>(engine::Random::Range(0, rows - 1))));
    // The target goes last because AdvanceRun lands on the final entry. It also means the list
    // holds at least one entry, even if that entry is null.
    _entryList.push_back(row);
    _entryIndex = 0;
    _vScrollSpeed = 0.0f;
    _carrier = -1;
    // A copy wraps once it is a full icon height below the main copy's rest position: rest at 0
    // and height 100 put the line at -100.
    _wrapY = _iconOrigins[0].y - _iconHeight;
    _running = true;
    // The copies take the icon's place: the one at rest shows the ability that rolls away.
    for (std::size_t i = 0; i < IconStatBlurred.size(); ++i) {
        if (engine::RectTransform* icon = Blurred(i))
            icon->SetAnchoredPosition(_iconOrigins[i]);
        if (const Vessa::RowDiceAbility* shown = _ability ? _ability->Row() : nullptr)
            ShowStatIcon(IconStatBlurred[i].Get(), shown->StatType);
    }
    ShowScrolling(true);
}

void UiDiceAbilityCellView::ShowScrolling(bool scrolling)
{
    if (engine::Image* icon = iconStat.Get())
        icon->GetGameObject()->SetActive(!scrolling);
    for (const auto& blurred : IconStatBlurred)
        if (engine::Image* icon = blurred.Get()) {
            // The copies are hidden by alpha while their objects stay active; the rest of their
            // colour is kept.
            engine::Color colour = icon->GetColor();
            colour.a = scrolling ? 1.0f : 0.0f;
            icon->SetColor(colour);
        }
}

void UiDiceAbilityCellView::Shake(float amount)
{
    engine::RectTransform* body = PanelBody.Get();
    if (!body)
        return;
    if (amount < 0.4f) {
        body->SetAnchoredPosition(_originBodyPos);
        body->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    const engine::Vector2 offset{engine::Random::Range(-Shake_X_Max * amount, Shake_X_Max * amount),
                                 engine::Random::Range(-Shake_Y_Max * amount, Shake_Y_Max * amount)};
    const engine::Vector2 goal = _originBodyPos + offset;
    const engine::Vector2 from = body->AnchoredPosition();
    const float t = std::clamp(ShakeLerpTime, 0.0f, 1.0f);
    // The goal is measured from the rest position, not from the current one, so the shakes do not
    // add up and carry the panel away. With the lerp at 0.45, a goal 4 above rest moves a resting
    // panel by 1.8 in this frame.
    body->SetAnchoredPosition(from + (goal - from) * t);
    body->GetTransform()->SetLocalEulerAngles(
        {_originBodyEuler.x, _originBodyEuler.y, engine::Random::Range(-Euler_Z_Max * amount, Euler_Z_Max * amount)});
}

void UiDiceAbilityCellView::Update()
{
    // R on a keyboard replays the run towards the slot's own ability, without a callback; a
    // re-roll's run is left to end, or its result would never be applied.
    if (!_pendingAnim && _ability && _ability->Active() && engine::Input::GetKeyDown(engine::EKeyCode::R))
        ChangeAbilityProgress(*_ability, {});
    AdvanceRun(engine::Time::SmoothDeltaTime());
}

// Moves both copies down by the same distance. A copy that passes _wrapY takes the next entry's
// icon, jumps to the top and becomes the carrier; when the carrier reaches the rest line, that
// entry counts as passed and the index goes up. At most one entry passes per call, however long
// the frame.
void UiDiceAbilityCellView::AdvanceRun(float seconds)
{
    if (!_running)
        return;
    const int count = static_cast<int>(_entryList.size());
    if (_entryIndex >= count) {
        // The entries ran out without a landing.
        _running = false;
        _pendingAnim = false;
        // The callback is taken out of the field before it is called, so it runs once, and a new
        // run started from inside it keeps its own callback.
        if (FinishCallback done = std::exchange(_callback, {}))
            done(*this);
        return;
    }
    // Half a sine wave over the run. With 13 entries, index 0 gives 0, index 3 about 0.71 and
    // index 6 gives 1. A single entry would divide by zero, so it gets 0.
    const float amount = count > 1
        ? std::sin(static_cast<float>(_entryIndex) / static_cast<float>(count - 1) * std::numbers::pi_v<float>)
        : 0.0f;
    // Despite its name, VScrollSpeedMax is the speed at the ends of the run; the middle adds
    // VScrollAccelMax on top, so the defaults go from 500 up to 600 and back.
    _vScrollSpeed = VScrollSpeedMax + amount * VScrollAccelMax;
    Shake(amount);
    for (std::size_t i = 0; i < IconStatBlurred.size(); ++i) {
        engine::RectTransform* icon = Blurred(i);
        if (!icon)
            continue;
        engine::Vector2 pos = icon->AnchoredPosition();
        pos.y -= seconds * _vScrollSpeed;
        // One carrier at a time: the other copy may pass the line too, but it waits until this
        // entry has been counted, so no entry is shown twice.
        if (_carrier < 0 && pos.y <= _wrapY) {
            if (const Vessa::RowDiceAbility* entry = _entryList[static_cast<std::size_t>(_entryIndex)])
                ShowStatIcon(IconStatBlurred[i].Get(), entry->StatType);
            // Adding two heights instead of setting a fixed position keeps the overshoot, and with
            // it the distance between the copies. With height 100 and rest at 0, a copy at -103
            // goes to 97 while one at -3 stays 100 below it.
            pos.y += 2.0f * _iconHeight;
            _carrier = static_cast<int>(i);
        }
        icon->SetAnchoredPosition(pos);
    }
    engine::RectTransform* carrier = _carrier >= 0 ? Blurred(static_cast<std::size_t>(_carrier)) : nullptr;
    if (!carrier || carrier->AnchoredPosition().y > _iconOrigins[0].y)
        return;
    // The carrier has usually slid a little past the rest line by now, so a short tween brings it
    // back. The handle is checked on both sides because the icon may be gone while the tween still
    // runs.
    if (_entryIndex == count - 1) {
        const engine::Ref<engine::RectTransform> handle(carrier);
        _landTween = engine::TweenManager::Default()
                         .To<float>([handle] { return handle ? handle->AnchoredPosition().y : 0.0f; },
                                    [handle](float y) {
                                        if (handle)
                                            handle->SetAnchoredPosition({handle->AnchoredPosition().x, y});
                                    },
                                    _iconOrigins[0].y, kLandSeconds)
                         .SetSnapping(true)
                         .SetTarget(carrier)
                         .SetLink(this);
        if (const Vessa::RowDiceAbility* row = _target ? _target->Row() : nullptr) {
            if (UiText* tier = txtTier.Get())
                tier->Set(ConstStr::GradeTextColored(row->AbilityGrade));
            if (UiText* value = txtValue.Get())
                value->Set(_target->ValueStr());
        }
        // The run counts as finished here, before the tween ends, so the callback can come while
        // the icon is still settling.
        _running = false;
        _pendingAnim = false;
        if (FinishCallback done = std::exchange(_callback, {}))
            done(*this);
        return;
    }
    // The grade follows the entry that just passed, while the value stays unknown until the
    // landing writes the target's.
    if (const Vessa::RowDiceAbility* entry = _entryList[static_cast<std::size_t>(_entryIndex)])
        if (UiText* tier = txtTier.Get())
            tier->Set(ConstStr::GradeTextColored(entry->AbilityGrade));
    if (UiText* value = txtValue.Get())
        value->Set(std::string(kUnknownValue));
    _carrier = -1;
    ++_entryIndex;
}

// Ends a run without a result: the callback is thrown away, not called. Whoever waits for it has
// to settle the outcome itself, as the tab does in its own OnDisable.
void UiDiceAbilityCellView::StopRun()
{
    _landTween.Kill();
    // After a landing the copies are left where they are; the next run puts them back before it
    // starts.
    if (_running) {
        for (std::size_t i = 0; i < IconStatBlurred.size(); ++i)
            if (engine::RectTransform* icon = Blurred(i))
                icon->SetAnchoredPosition(_iconOrigins[i]);
    }
    _carrier = -1;
    _running = false;
    _pendingAnim = false;
    _callback = {};
    ShowScrolling(false);
}

// The connection is made again only in Initialize, so a slot that was disabled needs that call
// before it follows its ability again.
void UiDiceAbilityCellView::OnDisable()
{
    m_updated.Disconnect();
    StopRun();
}

// --- UiDiceUniqueAbilityCellView ---------------------------------------------------------------------

void UiDiceUniqueAbilityCellView::Initialize(DiceUniqueAbility& ability)
{
    _ability = &ability;
    m_updated.Disconnect();
    m_updated = ability.onUpdated.Add(engine::BindLive(
        this, [](UiDiceUniqueAbilityCellView& slot, DiceUniqueAbility& updated) { slot.RefreshUi(updated); }));
    const auto& conditions = ability.Conditions();
    // Icons and conditions are paired by index up to the shorter list; with three icons and two
    // conditions the third icon is left alone. Sprites are set here only, while RefreshUi changes
    // just colours and the value text.
    for (std::size_t i = 0; i < ConditionStatIcons.size() && i < conditions.size(); ++i)
        ShowStatIcon(ConditionStatIcons[i].Get(), conditions[i].StatType);
    if (ability.Row())
        ShowStatIcon(ImgAbilityStatIcon.Get(), ability.Row()->StatType);
    RefreshUi(ability);
}

void UiDiceUniqueAbilityCellView::RefreshUi(DiceUniqueAbility& ability)
{
    const engine::Color dim = ability.Activate() ? engine::Color::White() : ColorInactiveDim;
    if (engine::Image* overlay = ImgOverlay.Get())
        overlay->SetColor(dim);
    if (engine::Image* icon = ImgAbilityStatIcon.Get())
        icon->SetColor(dim);
    const auto& conditions = ability.Conditions();
    for (std::size_t i = 0; i < ConditionStatIcons.size() && i < conditions.size(); ++i)
        if (engine::Image* icon = ConditionStatIcons[i].Get())
            icon->SetColor(conditions[i].Satisfied ? engine::Color::White() : ColorStatDim);
    if (UiText* value = TxtValue.Get()) {
        value->SetColor(dim);
        value->Set(ability.ValueStr());
    }
}

// --- UiTabViewDiceAbility ----------------------------------------------------------------------------

UiTabViewDiceAbility::UiTabViewDiceAbility() = default;
// Defined here and not in the header, where Subscriber is only declared: destroying the unique_ptr
// needs the complete type.
UiTabViewDiceAbility::~UiTabViewDiceAbility() = default;

void UiTabViewDiceAbility::Initialize()
{
    _pendingChangeList.clear();
    if (!_subscriber)
        _subscriber = std::make_unique<Subscriber>();
}

void UiTabViewDiceAbility::UpdateUi(const ViewData& data, bool forceReload)
{
    (void)forceReload;
    if (!_subscriber)
        Initialize();
    // Data that holds no AbilitySystem keeps the one from before, so the page is redrawn for it.
    // The tab stores a bare pointer and does not share ownership, so the system has to outlive its
    // use here.
    if (std::shared_ptr<AbilitySystem> system = data.As<AbilitySystem>())
        _abilitySys = system.get();
    AbilitySystem* system = _abilitySys;
    if (!system)
        return;
    // Without this each update would add another set of subscriptions, and a system shown earlier
    // would go on refreshing the page.
    _subscriber->Clear();
    if (const auto* gold = DiceWallet::ReactiveProp(kGold))
        _subscriber->Add(gold->AsObservable().Subscribe(
            engine::BindLive(this, [](UiTabViewDiceAbility& tab, std::int64_t) { tab.RefreshBtnState(); })));
    _subscriber->Add(system->CostChangeAbility().AsObservable().Subscribe(
        engine::BindLive(this, [](UiTabViewDiceAbility& tab, std::int64_t) { tab.RefreshUi(); })));
    auto& abilities = system->Abilities();
    for (std::size_t i = 0; i < AbilityCellViews.size() && i < abilities.size(); ++i)
        if (UiDiceAbilityCellView* slot = AbilityCellViews[i].Get())
            slot->Initialize(abilities[i]);
    if (!UniqueAbilityCellViews.empty())
        if (UiDiceUniqueAbilityCellView* slot = UniqueAbilityCellViews.front().Get())
            slot->Initialize(system->UniqueAbilities());
    RefreshUi();
}

void UiTabViewDiceAbility::RefreshUi()
{
    AbilitySystem* system = _abilitySys;
    if (!system)
        return;
    if (UiCurrencyCost* cost = TxtCost.Get())
        cost->RefreshUi(std::string(kGold), system->CostChangeAbility().Value(), DiceWallet::Stock(kGold), true);
    RefreshBtnState();
}

// Sets two separate states: interactable says whether the button answers, and depends on running
// slots; activate says whether a re-roll is possible, and depends on owning the dice and on the
// stock.
void UiTabViewDiceAbility::RefreshBtnState()
{
    AbilitySystem* system = _abilitySys;
    UiButton* button = BtnRoll.Get();
    if (!system || !button)
        return;
    // While slots of a re-roll are still running the button stays unanswering.
    button->SetInteractable(_pendingChangeList.empty());
    const bool owned = system->Info().bOwned();
    button->SetActivate(owned && system->EnoughStock());
    if (Localizer* label = LocalizerInactiveBtn.Get()) {
        // Not owning the dice takes precedence over a lack of currency. With both conditions met
        // the key is still set, but the label is hidden below. That step reads isActivate, so it
        // has to follow SetActivate.
        label->SetKey(std::string(owned ? kNotEnoughCurrency : kDiceNoneGet));
        // The reason shows on a button that is off.
        label->GetGameObject()->SetActive(!button->isActivate);
    }
}

// ChangeAbilities stands last in the condition, so nothing is drawn while slots are running. A
// false result from it ends the tap with no change to the page.
void UiTabViewDiceAbility::OnClickChangeAbility()
{
    AbilitySystem* system = _abilitySys;
    // A re-roll whose slots are still running is applied first: one result at a time.
    if (!system || !_pendingChangeList.empty() || !system->ChangeAbilities())
        return;
    // Comes after the draw on purpose: the pending list is still empty at that point, so a gold or
    // cost signal sent during the draw would have made the button interactable again.
    if (UiButton* button = BtnRoll.Get())
        button->SetInteractable(false);
    _pendingChangeList.clear();
    auto& abilities = system->Abilities();
    for (std::size_t i = 0; i < abilities.size() && i < AbilityCellViews.size(); ++i) {
        DiceAbility& ability = abilities[i];
        UiDiceAbilityCellView* slot = AbilityCellViews[i].Get();
        if (!slot || ability.Lock() || !ability.Active())
            continue;
        // Listed before its run starts, so the callback has an entry to erase. Of five abilities
        // with one locked and one inactive, three slots end up here.
        _pendingChangeList.push_back(slot);
        slot->ChangeAbilityProgress(ability,
                                    engine::BindLive(this, [](UiTabViewDiceAbility& tab, UiDiceAbilityCellView& done) {
                                        tab.OnFinishChangeAnim(done);
                                    }));
    }
    // With no slot running, no callback will come, so the draw is finalized at once.
    if (_pendingChangeList.empty()) {
        system->FinalizeAbilityChange();
        RefreshBtnState();
    }
}

// Runs differ in length, so slots report in any order. With three running, the list shrinks to 2,
// 1 and 0, and the last one finalizes the draw.
void UiTabViewDiceAbility::OnFinishChangeAnim(UiDiceAbilityCellView& slot)
{
    std::erase(_pendingChangeList, &slot);
    if (_pendingChangeList.empty() && _abilitySys)
        _abilitySys->FinalizeAbilityChange();
    if (UiButton* button = BtnRoll.Get())
        button->SetInteractable(_pendingChangeList.empty());
}

// An empty list means the last draw was already finalized, so the early return keeps it from being
// applied twice. Otherwise the result is applied now, without waiting for the slots to land.
void UiTabViewDiceAbility::OnDisable()
{
    if (_pendingChangeList.empty())
        return;
    _pendingChangeList.clear();
    if (_abilitySys)
        _abilitySys->FinalizeAbilityChange();
    if (UiButton* button = BtnRoll.Get())
        button->SetInteractable(true);
}

} // namespace korvane
