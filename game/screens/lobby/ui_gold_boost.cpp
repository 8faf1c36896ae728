/*
 * Shows one boost's charge and countdown, driven by the boost's update signal and by a check each
 * frame. RefreshUi drops the former boost through Clear before it binds the new one; from then on
 * the signal rewrites the amounts and Update looks after the timer. _shownSeconds links the two
 * paths, with -1 meaning that no time has been written yet.
 */
#include "game/screens/lobby/ui_gold_boost.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/progression/boosts/boost.h"
#include "game/ui/ui_text.h"

namespace korvane {

void UiGoldBoost::RefreshUi(GoldPerKillBoost* boost)
{
    Clear();
    _boost = boost;
    if (!boost) {
        // The boost table gives the player no gold-per-kill boost: nothing to show.
        if (!_loggedMissing)
            engine::Log::Warning("the home tab has no gold-per-kill boost to show");
        // Clear leaves this flag alone, so repeated refreshes without a boost log once per view.
        _loggedMissing = true;
        ShowParts(false);
        return;
    }
    ShowParts(true);
    _updated = boost->onUpdated.Connect(engine::BindLive(this, [](UiGoldBoost& view) { view.InternalRefresh(); }));
    InternalRefresh();
}

void UiGoldBoost::Clear()
{
    _updated.Disconnect();
    _boost = nullptr;
    _shownSeconds = -1;
}

void UiGoldBoost::InternalRefresh()
{
    if (!_boost)
        return;
    if (UiText* text = txtAmount.Get())
        text->Set(std::to_string(_boost->ValueCharged));
    if (UiText* text = txtAmountMax.Get())
        text->Set(" / " + std::to_string(_boost->ChargeMax));
    // Forgetting the last second makes RefreshTimer write the text again even if the second has
    // not changed.
    _shownSeconds = -1;
    RefreshTimer();
}

void UiGoldBoost::RefreshTimer()
{
    UiText* timer = txtTimer.Get();
    if (!_boost || !timer)
        return;
    const bool charging = _boost->CanCharge();
    if (timer->GetGameObject()->ActiveSelf() != charging)
        timer->GetGameObject()->SetActive(charging);
    if (!charging)
        return;
    // The cast drops the fraction: 12.9 and 12.1 both give 12, so the text is written once for
    // that second.
    const std::int64_t seconds = static_cast<std::int64_t>(_boost->RemainTime().TotalSeconds());
    if (seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    timer->Set(_boost->strTimer());
}

void UiGoldBoost::Update()
{
    if (_boost)
        RefreshTimer();
}

void UiGoldBoost::ShowParts(bool shown)
{
    for (UiText* text : {txtAmount.Get(), txtAmountMax.Get(), txtTimer.Get()})
        if (text)
            text->GetGameObject()->SetActive(shown);
}

} // namespace korvane
