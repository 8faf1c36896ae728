#pragma once
// UiIconDice: the small picture of one dice: its body, the dots of its level, optionally a
// background in its grade colour and its grade name, and optionally a sound per grade played when
// the icon is next shown after a refresh.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class Image;
} // namespace engine

namespace Vessa {
struct RowDice;
} // namespace Vessa

namespace korvane {

class DiceClass;
namespace ui {
class Node;
} // namespace ui

namespace widget_address {
inline constexpr std::string_view kIconDice = "UiPrefab/Dice/ui_icon_dice.prefab";
} // namespace widget_address

class UiIconDice : public UiComponent {
public:
    struct SfxInDiceGrade {
        EDiceGrade grade = EDiceGrade::RARE;
        std::string addrSfx;
    };

    // --- template values ---
    engine::Ref<engine::Image> imgBody;
    engine::Ref<engine::Image> imgDots;
    engine::Ref<engine::Image> imgBg; // optional
    engine::Ref<UiText> txtGrade;     // optional
    engine::Vector2 DotsScale{20.0f, 20.0f};
    std::vector<SfxInDiceGrade> sfxDiceGrade;

    // Shows the dice (none leaves the icon as it is). The dice is kept for the grade sound of the
    // next showing.
    void RefreshUi(const DiceClass* dice);
    // The row of the dice kept for the next showing (none once it sounded).
    const Vessa::RowDice* HeldDice() const { return m_held; }

    void CollectReferences(References& out) const override;

protected:
    void OnEnable() override;

private:
    // The kind's row, not the dice: a dice merged away before the icon is shown again leaves the
    // row behind.
    const Vessa::RowDice* m_held = nullptr;
};

// The icon as a node of a screen template: body, dots and background, square of side size.
ui::Node IconDiceNode(std::string name, float size);

// Registers the icon's own template.
void RegisterDiceWidgetTemplates(engine::AssetStore& store);

} // namespace korvane
