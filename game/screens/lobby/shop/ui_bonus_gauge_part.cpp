/*
 * Recolours the referenced image with a tween, replacing any tween the part still holds, and
 * reports that image by name for reference collection.
 */
#include "game/screens/lobby/shop/ui_bonus_gauge_part.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"

namespace korvane {

void UiBonusGaugePart::RefreshUi(engine::Color color)
{
    engine::Image* image = ImgPart.Get();
    if (!image)
        return;
    // Dropping the old tween first keeps two tweens from writing the same image's colour.
    _tween.Kill();
    _tween = engine::TweenColor(image, color, kColorTime);
}

void UiBonusGaugePart::CollectReferences(References& out) const { out.emplace_back("ImgPart", ImgPart.Get()); }

} // namespace korvane
