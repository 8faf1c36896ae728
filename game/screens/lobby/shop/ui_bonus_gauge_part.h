#pragma once
// UiBonusGaugePart: one segment of a stepped bonus gauge (the cube tab's rank bonus). Its image
// turns to a new colour over 0.6 s; a new colour given while it turns takes over from where the
// image is.

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_component.h"

namespace engine {
class Image;
} // namespace engine

namespace korvane {

class UiBonusGaugePart final : public UiComponent {
public:
    static constexpr float kColorTime = 0.6f;

    engine::Ref<engine::Image> ImgPart;

    void RefreshUi(engine::Color color);

    void CollectReferences(References& out) const override;

private:
    engine::Tween _tween;
};

} // namespace korvane
