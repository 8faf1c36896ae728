// TextLabel: text drawn in world space on its object (damage numbers and the like), as data.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ETextAlignment : std::uint8_t { LEFT, CENTER, RIGHT };

class TextLabel final : public Renderer {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // World units of the line height.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    ETextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(ETextAlignment alignment) { m_alignment = alignment; }
    // The font asset's address.
    const std::string& FontAddress() const { return m_font; }
    void SetFontAddress(std::string address) { m_font = std::move(address); }

private:
    std::string m_text;
    std::string m_font;
    Color m_color = Color::White();
    float m_fontSize = 1.0f;
    ETextAlignment m_alignment = ETextAlignment::CENTER;
};

} // namespace engine
