/*
 * Runs a bonus gauge made of separate parts that change colour by tween. A full RefreshUi stores
 * the colours and the step, makes the parts if there are none, dims them and starts the Fill
 * routine, which lights them one by one. AddStep goes on from the stored step without that
 * routine, so a full RefreshUi has to come first.
 */
#include "game/screens/lobby/dice/ui_tab_cube_gauge.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/screens/widgets/ui_stat_text.h"

namespace korvane {

// --- UiBonusGaugePart --------------------------------------------------------------------------------

void UiBonusGaugePart::TweenColor(engine::Color color)
{
    // A dimming and a lighting tween on one part would fight over the colour, so the later call
    // ends the earlier one.
    m_tween.Kill();
    engine::Image* image = ImgPart.Get();
    if (!image)
        return;
    const engine::Ref<engine::Image> handle(image);
    m_tween = engine::TweenManager::Default()
                  .To<engine::Color>([handle] { return handle ? handle->GetColor() : engine::Color::Clear(); },
                                     [handle](engine::Color value) {
                                         if (handle)
                                             handle->SetColor(value);
                                     },
                                     color, kTweenSeconds)
                  .SetTarget(image)
                  .SetLink(this);
}

// --- UiCubeBonusGauge --------------------------------------------------------------------------------

void UiCubeBonusGauge::CreateParts()
{
    engine::Transform* root = PartRoot.Get() ? PartRoot.Get() : GetTransform();
    const UiBonusGaugePart* shape = PartPrefab.Get();
    // The template is hidden because it sits among the real parts; the copies are switched on one
    // by one below.
    if (shape)
        shape->GetGameObject()->SetActive(false);
    for (int i = 0; i < _threshold; ++i) {
        engine::GameObject* made = shape ? engine::AssetStore::Main().Instantiate(shape->GetGameObject(), root)
                                         : engine::AssetStore::Main().Instantiate(cube_address::kBonusGaugePart, root);
        // Stops at the first failure and keeps the parts already made, so _parts can be shorter
        // than _threshold. The loops elsewhere go by _parts.size() for that reason.
        if (!made)
            return;
        made->SetName("part" + std::to_string(i));
        made->SetActive(true);
        if (auto* part = made->GetComponent<UiBonusGaugePart>())
            _parts.emplace_back(part);
    }
}

void UiCubeBonusGauge::RefreshUi(EStat stat, const CubeStatColor& color, int step, int threshold, double value)
{
    _color = color;
    _stat = stat;
    _threshold = std::max(0, threshold);
    _step = step;
    if (_parts.empty())
        CreateParts();
    // Dimming comes before the fill starts, so that the fill's tweens replace the dimming ones and
    // not the other way round.
    for (const auto& part : _parts)
        if (UiBonusGaugePart* each = part.Get())
            each->TweenColor(_color.InactiveColor);
    RefreshUi(step, value, true);
}

void UiCubeBonusGauge::RefreshUi(int step, double value, bool init)
{
    if (init) {
        // Two fills at once would light parts for two different steps.
        StopRoutine(_fillAnim);
        _fillAnim = {};
        if (GetGameObject()->ActiveInHierarchy())
            _fillAnim = StartRoutine(Fill(step));
    }
    if (UiStatText* text = StatTxt.Get())
        text->RefreshUi(_stat, value, 0.0, "+", std::string());
}

engine::Routine UiCubeBonusGauge::Fill(int step)
{
    const int end = std::min(static_cast<int>(_parts.size()), step);
    for (int i = 0; i < end; ++i) {
        if (UiBonusGaugePart* part = _parts[static_cast<std::size_t>(i)].Get())
            part->TweenColor(_color.ActiveColor);
        // Shorter than the 0.6 second tween, so neighbouring parts overlap: for step 3 they start
        // at about 0, 0.12 and 0.24 seconds.
        co_await engine::WaitForSeconds(kFillDelaySeconds);
    }
    _fillAnim = {};
}

void UiCubeBonusGauge::AddStep(int count)
{
    // With four parts, _step 3 and count 2, end is 4, so only part 3 is lit.
    const int end = std::min(_step + count, static_cast<int>(_parts.size()));
    for (int i = std::max(0, _step); i < end; ++i)
        if (UiBonusGaugePart* part = _parts[static_cast<std::size_t>(i)].Get())
            part->TweenColor(_color.ActiveColor);
    // Stores the capped value, so steps beyond the last part are not carried over.
    _step = end;
}

} // namespace korvane
