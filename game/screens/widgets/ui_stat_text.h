#pragma once
// The stat texts of the dice screens:
//
//   UiStatText              one stat value in the stat's number format (critical rate, critical
//                           damage and boss damage as per cent, every other stat as a whole
//                           number), with an optional added value in the palette's gain or loss
//                           colour at a smaller size;
//   UiStatExpressionDetail  a stat line: the stat's icon, its name and its value text;
//   UiStatExpression        a plain name-and-value line.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/skills/stats/e_stat.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class Image;
} // namespace engine

namespace Vessa {
struct RowStat;
} // namespace Vessa

namespace korvane {

namespace ui {
class Node;
} // namespace ui

class UiStatText : public UiComponent {
public:
    // --- template values ---
    EStat StatType = EStat::HP;
    engine::Ref<UiText> TxtValue; // the text on the same object when not set
    engine::Color IncreaseColor = engine::Color::White();
    engine::Color DecreaseColor = engine::Color::White();
    std::string Prefix;
    std::string Postfix;
    bool underLine = false;
    float AddedTextScale = 80.0f; // per cent of the main text's size

    // Keeps stat, prefix and postfix, then writes value and added value.
    void RefreshUi(EStat stat, double value, double additional, std::string preFix, std::string postFix);
    // Writes value and added value (0: none) with the kept stat, prefix and postfix.
    void RefreshUi(double value, double additional);
    // Writes the texts as given; the added text (when not empty) in IncreaseColor.
    void RefreshUi(const std::string& value, const std::string& additional);

    // The number text of a stat value: "25%" for CRIRATE 0.25, "100" for HP 99.5 (halves away
    // from zero).
    static std::string StatValueStr(EStat type, double value);
    // The text RefreshUi(value, additional) writes.
    std::string Compose(double value, double additional) const;

protected:
    void Awake() override;

private:
    UiText* Target();
};

class UiStatExpressionDetail : public UiComponent {
public:
    engine::Ref<engine::Image> ImgStat;
    engine::Ref<UiStatText> TxtStatValue;
    engine::Ref<UiText> TxtName;

    // The stat's icon and localised name, and the value with no added value.
    void Initialize(EStat type, double value);
    void RefreshUi(double value, double added);
    EStat Stat() const;

private:
    const Vessa::RowStat* _rowStat = nullptr;
    EStat m_stat = EStat::HP;
};

class UiStatExpression : public UiComponent {
public:
    engine::Ref<UiText> TxtName;
    engine::Ref<UiText> TxtValue;
    engine::Color NameColor = engine::Color::White();
    engine::Color PositiveColor = engine::Color::White();
    engine::Color NegativeColor = engine::Color::White();

    // The name in NameColor and the value (the flag does not change the look).
    void RefreshUi(const std::string& name, const std::string& value, bool positive);
    void Clear();

protected:
    void Awake() override { Clear(); }
};

// A stat text node: a label of that size with its UiStatText of that stat.
ui::Node StatTextNode(std::string name, EStat stat, engine::Vector2 size, float font);
// A stat line node: icon, name and value (the value's UiStatText at "txtValue").
ui::Node StatLineNode(std::string name, EStat stat, engine::Vector2 size, float font);

} // namespace korvane
