#pragma once
// What the lobby's stage cells share (a challenge card's stages, a grade trial's sub-stages and
// its grade stage):
//
//   PlayStageOnce    the start button's press: the stage is played once while the button is
//                    active (nothing when it is not, or the stage is gone);
//   ShowFirstReward  the stage's first reward: its item's icon and amount, the panel hidden when
//                    the stage gives none;
//   ShowClearLabel   the start button's cleared label once the stage is cleared, its challenge
//                    label before.

#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Vessa {
struct RowStage;
} // namespace Vessa

namespace korvane {

class Stage;

void PlayStageOnce(const UiButton* button, Stage* stage);
void ShowFirstReward(const Vessa::RowStage& row, engine::GameObject* panel, engine::Image* icon, UiText* value);
void ShowClearLabel(UiText* cleared, UiText* challenge, bool clear);

} // namespace korvane
