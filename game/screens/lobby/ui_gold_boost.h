#pragma once
// UiGoldBoost: the gold-per-kill boost as the home tab shows it: the charge, " / " and the maximum,
// and while the boost can charge the time to its next charge, kept up to date each frame. Without
// a boost the view hides its parts.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/ui_component.h"

#include "game/ui/ui_text.h"

namespace korvane {

class GoldPerKillBoost;

class UiGoldBoost : public UiComponent {
public:
    engine::Ref<UiText> txtAmount;
    engine::Ref<UiText> txtAmountMax;
    engine::Ref<UiText> txtTimer;

    void RefreshUi(GoldPerKillBoost* boost);
    void Clear();
    void InternalRefresh();
    void RefreshTimer();

    GoldPerKillBoost* Boost() const { return _boost; }

protected:
    void Update() override;
    void OnDestroy() override { Clear(); }

private:
    void ShowParts(bool shown);

    GoldPerKillBoost* _boost = nullptr;
    engine::ScopedConnection _updated;
    // The whole seconds shown last, so a steady timer writes nothing.
    std::int64_t _shownSeconds = -1;
    bool _loggedMissing = false;
};

} // namespace korvane
