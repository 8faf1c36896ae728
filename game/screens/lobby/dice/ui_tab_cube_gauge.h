#pragma once
// A stepped gauge of a cube side's rank bonus: one part per step up to the row's threshold, the
// parts lit up to the side's step in the stat's colour, and the bonus value beside them. Drawn
// anew it dims every part and fills the lit ones one after another; a step added lights the new
// parts at once.

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/services/palette/game_palette_asset.h"
#include "game/skills/stats/e_stat.h"
#include "game/ui/ui_component.h"

namespace engine {
class AssetStore;
class Image;
class Transform;
} // namespace engine

namespace korvane {

class UiStatText;

namespace ui {
class Node;
} // namespace ui

namespace cube_address {
inline constexpr std::string_view kBonusGaugePart = "UiPrefab/Dice/ui_bonus_gage_part.prefab";
// A gauge on its own (no page places one yet).
inline constexpr std::string_view kBonusGauge = "UiPrefab/Dice/ui_cube_bonus_gauge.prefab";
} // namespace cube_address

// One part of the gauge.
class UiBonusGaugePart : public UiComponent {
public:
    static constexpr float kTweenSeconds = 0.6f;

    engine::Ref<engine::Image> ImgPart;

    // Tweens the part's image to the colour, ending the part's earlier tween.
    void TweenColor(engine::Color color);

protected:
    void OnDisable() override { m_tween.Kill(); }

private:
    engine::Tween m_tween;
};

class UiCubeBonusGauge : public UiComponent {
public:
    static constexpr float kFillDelaySeconds = 0.12f;

    engine::Ref<UiBonusGaugePart> PartPrefab; // a template part under the gauge (optional)
    engine::Ref<engine::Transform> PartRoot;
    engine::Ref<UiStatText> StatTxt;

    // Dims every part (made on the first call, threshold of them) and fills up to step.
    void RefreshUi(EStat stat, const CubeStatColor& color, int step, int threshold, double value);
    // The value, and with init a new fill up to step (a running one stops).
    void RefreshUi(int step, double value, bool init);
    // Lights the next count parts at once.
    void AddStep(int count);

    int Step() const { return _step; }
    int Threshold() const { return _threshold; }
    const std::vector<engine::Ref<UiBonusGaugePart>>& Parts() const { return _parts; }
    bool Filling() const { return _fillAnim.IsRunning(); }

private:
    void CreateParts();
    engine::Routine Fill(int step);

    int _threshold = 0;
    int _step = 0;
    CubeStatColor _color;
    std::vector<engine::Ref<UiBonusGaugePart>> _parts;
    EStat _stat = EStat::HP;
    engine::RoutineHandle _fillAnim;
};

ui::Node BonusGaugeTemplate();
void RegisterCubeGaugeTemplates(engine::AssetStore& store);

} // namespace korvane
