/*
 * Draws a dice as body, dots, grade background and grade text, and plays a grade sound when the
 * icon is enabled. RefreshUi leaves the row in m_held and OnEnable uses it up, so the sound needs
 * a refresh before the enabling.
 */
#include "game/screens/widgets/ui_icon_dice.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/widgets/const_str.h"
#include "game/services/media/sound_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_dice.h"
#include "game/ui/ui_text.h"

namespace korvane {

void UiIconDice::CollectReferences(References& out) const
{
    out.emplace_back("imgBody", imgBody.Get());
    out.emplace_back("imgDots", imgDots.Get());
}

void UiIconDice::RefreshUi(const DiceClass* dice)
{
    const Vessa::RowDice* row = dice ? dice->Row() : nullptr;
    // A null dice or row leaves the earlier picture, and a row still held, as they were.
    if (!row)
        return;
    m_held = row;
    if (engine::Image* body = imgBody.Get())
        body->SetSprite(row->IconAddr);
    if (engine::Image* dots = imgDots.Get()) {
        engine::RectTransform* rect = engine::RectTransform::Of(dots->GetGameObject());
        rect->SetSizeWithCurrentAnchors(engine::ERectAxis::HORIZONTAL, DotsScale.x);
        rect->SetSizeWithCurrentAnchors(engine::ERectAxis::VERTICAL, DotsScale.y);
        dots->SetSprite(ConstStr::DotsAddress(dice->Level()));
    }
    if (engine::Image* background = imgBg.Get())
        background->SetColor(GamePalette::GetDiceGradeColor(row->Grade));
    if (UiText* grade = txtGrade.Get())
        grade->Set(ConstStr::GradeTextColored(row->Grade));
}

void UiIconDice::OnEnable()
{
    const Vessa::RowDice* row = m_held;
    if (!row || sfxDiceGrade.empty())
        return;
    // Only the first entry for the grade counts, even if its address is empty.
    for (const SfxInDiceGrade& pair : sfxDiceGrade)
        if (pair.grade == row->Grade) {
            if (!pair.addrSfx.empty() && SoundController::HasInstance())
                SoundController::instance()->PlaySfx(pair.addrSfx);
            break;
        }
    // Cleared whether or not a sound was found, so enabling the icon again without a new refresh
    // stays silent.
    m_held = nullptr;
}

} // namespace korvane
