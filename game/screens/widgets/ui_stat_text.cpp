/*
 * Formats stat numbers as rich text, writes them into labels, and builds the nodes that carry
 * those labels. A stat line hands its numbers to its stat text, which composes one string from the
 * value, the coloured added part and the kept prefix and postfix. The refresh that takes two
 * numbers reuses the stat set by the node's setup or by an earlier call, and that stat decides
 * between per cent and whole number. Refreshes skip a label that cannot be found.
 */
#include "game/screens/widgets/ui_stat_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/codec/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/text/rounding.h"
#include "engine/ui/image.h"
#include "game/services/media/localize_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

// These stats are held as fractions, so 1.0 stands for 100%. The test decides both the scaling and
// the "%" sign in StatValueStr.
bool IsPercentStat(EStat type) { return type == EStat::CRIRATE || type == EStat::CRIDAM || type == EStat::BOSSDAM; }

// Rounds before the cast, which alone would cut the fraction off: 99.5 gives "100" and -2.5 gives
// "-3". The value must be finite and fit a long long.
std::string WholeNumber(double value)
{
    const double rounded = engine::RoundHalfAwayFromZero(value);
    // "-0" reads as "0".
    return std::to_string(static_cast<long long>(rounded == 0.0 ? 0.0 : rounded));
}

// The clamp keeps the result within 0 to 255, so it prints as exactly two hex digits; 0.5 becomes
// 127.5 and then 128, or "80".
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string HexRgba(engine::Color color)
{
    // Eight hex digits and the terminating null.
    char text[9];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                  Channel(color.a));
    return text;
}

std::string ColorTag(engine::Color color) { return "<color=#" + HexRgba(color) + ">"; }

} // namespace

// --- UiStatText --------------------------------------------------------------------------------------

void UiStatText::Awake()
{
    if (!TxtValue)
        TxtValue = GetComponent<UiText>();
}

// Repeats the lookup of Awake, so a refresh that comes earlier still finds the label on the same
// object.
UiText* UiStatText::Target()
{
    if (!TxtValue)
        TxtValue = GetComponent<UiText>();
    return TxtValue.Get();
}

std::string UiStatText::StatValueStr(EStat type, double value)
{
    // Scaling comes before rounding: 0.256 becomes 25.6 and then "26%", where rounding first would
    // leave 0.
    if (IsPercentStat(type))
        return WholeNumber(value * 100.0) + "%";
    return WholeNumber(value);
}

// For CRIRATE with 0.25 and 0.05 the visible text is "25%" followed by a smaller "(+5)". The added
// part is left out only at exactly 0, so an added 0.3 on a whole-number stat still shows "(+0)".
std::string UiStatText::Compose(double value, double additional) const
{
    std::string text = StatValueStr(StatType, value);
    if (additional != 0.0) {
        // Formatted without its sign, which is written separately below; the "%" is dropped
        // because the main value already carries it.
        std::string added = StatValueStr(StatType, std::fabs(additional));
        added.erase(std::remove(added.begin(), added.end(), '%'), added.end());
        // A loss reads "(-5)", not "(+-5)".
        const char* sign = additional > 0.0 ? "+" : "-";
        std::string part = "<size=" + WholeNumber(AddedTextScale) + "%> (" + sign + added + ") </size>";
        if (underLine)
            part = "\n" + part;
        const engine::Color color =
            additional > 0.0 ? GamePalette::StatPositiveColor() : GamePalette::StatNegativeColor();
        text += ColorTag(color) + " " + part + "</color>";
    }
    return Prefix + text + Postfix;
}

// The three fields must be stored before the inner call, because Compose reads them. They stay in
// force for later refreshes that pass only numbers.
void UiStatText::RefreshUi(EStat stat, double value, double additional, std::string preFix, std::string postFix)
{
    Prefix = std::move(preFix);
    Postfix = std::move(postFix);
    StatType = stat;
    RefreshUi(value, additional);
}

void UiStatText::RefreshUi(double value, double additional)
{
    if (UiText* text = Target())
        text->Set(Compose(value, additional));
}

void UiStatText::RefreshUi(const std::string& value, const std::string& additional)
{
    // The added text goes in verbatim, with no sign, brackets or size change. Postfix follows the
    // closing colour tag and so keeps the label's own colour.
    std::string text = Prefix + value;
    if (!additional.empty())
        text += ColorTag(IncreaseColor) + additional + "</color>";
    if (UiText* target = Target())
        target->Set(text + Postfix);
}

// --- UiStatExpressionDetail --------------------------------------------------------------------------

void UiStatExpressionDetail::Initialize(EStat type, double value)
{
    m_stat = type;
    _rowStat = Vessa::Tables::Stat().Get(type);
    // Without a row or an icon address the image keeps the sprite it had.
    if (engine::Image* icon = ImgStat.Get(); icon && _rowStat && !_rowStat->IconAddr.empty())
        icon->SetSprite(_rowStat->IconAddr);
    // A stat without a row shows its enum name instead of a localised one.
    if (UiText* name = TxtName.Get())
        name->Set(_rowStat ? LocalizeController::ToLocalize(_rowStat->NameKey) : std::string(engine::EnumName(type)));
    // Passes the stat on, so later calls with only numbers format alike, and clears any prefix and
    // postfix the text had.
    if (UiStatText* text = TxtStatValue.Get())
        text->RefreshUi(type, value, 0.0, std::string(), std::string());
}

void UiStatExpressionDetail::RefreshUi(double value, double added)
{
    if (UiStatText* text = TxtStatValue.Get())
        text->RefreshUi(value, added);
}

EStat UiStatExpressionDetail::Stat() const { return m_stat; }

// --- UiStatExpression --------------------------------------------------------------------------------

void UiStatExpression::RefreshUi(const std::string& name, const std::string& value, bool positive)
{
    (void)positive;
    if (UiText* text = TxtName.Get()) {
        text->Set(name);
        text->SetColor(NameColor);
    }
    if (UiText* text = TxtValue.Get())
        text->Set(value);
}

// Awake runs this too, so texts written before Awake do not survive it.
void UiStatExpression::Clear()
{
    if (UiText* text = TxtName.Get())
        text->Set(std::string());
    if (UiText* text = TxtValue.Get())
        text->Set(std::string());
}

// --- nodes -------------------------------------------------------------------------------------------

ui::Node StatTextNode(std::string name, EStat stat, engine::Vector2 size, float font)
{
    // TxtValue is left unbound here; UiStatText finds the label itself, since both sit on this
    // node.
    return ui::Text(std::move(name)).Size(size).Font(font).Controller<UiStatText>({}, [stat](UiStatText& text) {
        text.StatType = stat;
    });
}

ui::Node StatLineNode(std::string name, EStat stat, engine::Vector2 size, float font)
{
    // The icon is a square of 80% of the line height. For a 400 by 50 line it is 40 wide, the name
    // gets 200 - 40 = 160 and the value 144.
    const float icon = size.y * 0.8f;
    return ui::Rect(std::move(name),
                    {
                        ui::Image("imgStat").Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({icon, icon}).Raycast(false),
                        ui::Text("txtName")
                            .Anchor({0.38f, 0.5f})
                            .Size({size.x * 0.5f - icon, size.y})
                            .Font(font)
                            .Align(engine::ETextAnchor::MIDDLE_LEFT),
                        StatTextNode("txtValue", stat, {size.x * 0.36f, size.y}, font)
                            .Anchor({0.8f, 0.5f})
                            .Align(engine::ETextAnchor::MIDDLE_RIGHT),
                    })
        .Size(size)
        .Controller<UiStatExpressionDetail>({{"imgStat", &UiStatExpressionDetail::ImgStat},
                                             {"txtValue", &UiStatExpressionDetail::TxtStatValue},
                                             {"txtName", &UiStatExpressionDetail::TxtName}});
}

} // namespace korvane
