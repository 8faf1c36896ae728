// Text: a label. The string may carry rich-text tags <color=#RRGGBB[AA]> / <color=name>,
// <size=N>, <b>, <i>, <link="id"> and their closing tags; other text in angle brackets is shown as
// it stands. A link marks the text up to </link> as a place to tap (LinkAt).
// Headless runs measure with a simple metric so layouts and "fit to preferred size" work: every
// character advances 0.5 × its size, a line is 1.2 × its largest size × LineSpacing high.
// A text answers its preferred sizes to layout groups and content size fitters, and marks its
// layout for rebuild when something that changes them changes (or it is enabled or disabled).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class ETextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT,
};
enum class EHorizontalWrapMode { WRAP, OVERFLOW };

// One stretch of text with one look (after the tags are applied).
struct TextRun {
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    std::string link; // the id of the link the run lies in, empty outside links
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.2f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { SetLayoutProperty(m_text, std::move(text)); }
    const std::string& FontName() const { return m_font; }
    void SetFontName(std::string font) { m_font = std::move(font); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { SetLayoutProperty(m_fontSize, size > 0.0f ? size : 1.0f); }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutProperty(m_lineSpacing, spacing); }
    bool RichText() const { return m_richText; }
    void SetRichText(bool rich) { SetLayoutProperty(m_richText, rich); }
    ETextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(ETextAnchor anchor) { m_alignment = anchor; }
    EHorizontalWrapMode HorizontalOverflow() const { return m_wrap; }
    void SetHorizontalOverflow(EHorizontalWrapMode mode) { SetLayoutProperty(m_wrap, mode); }

    // The text without its tags.
    std::string ParsedText() const;
    // The same into the caller's buffer, which keeps its storage from call to call.
    void ParsedTextInto(std::string& out) const;
    // The text cut into runs of one look; line breaks stay inside the runs. Cut again only after
    // the text, its colour, size or rich-text flag changed (valid until then).
    const std::vector<TextRun>& Runs() const;
    // The id of the link under a screen point (eventCamera as for RectTransformUtility: nullptr
    // for an overlay canvas), laid out by the measuring metric above and the alignment; empty when
    // the point is on no link.
    std::string LinkAt(Vector2 screenPoint, const Camera* eventCamera) const;
    // The ids of the links in the text, in order of appearance (each once).
    std::vector<std::string> Links() const;
    // Width of the widest line, unwrapped.
    float PreferredWidth() const override;
    // Height of all lines; with WRAP the lines are wrapped at the rectangle's width first (the
    // layout reads heights after it has set the widths).
    float PreferredHeight() const override;

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    template <class T> void SetLayoutProperty(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        SetLayoutDirty();
    }
    void SetLayoutDirty();

    std::string m_text;
    // The runs of the last cut and what they were cut from.
    mutable std::vector<TextRun> m_runs;
    mutable std::string m_runsText;
    mutable Color m_runsColor;
    mutable float m_runsSize = 0.0f;
    mutable bool m_runsRich = false;
    mutable bool m_runsCut = false;
    std::string m_font = "Default";
    float m_fontSize = 14.0f;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;
    ETextAnchor m_alignment = ETextAnchor::UPPER_LEFT;
    EHorizontalWrapMode m_wrap = EHorizontalWrapMode::WRAP;
};

} // namespace engine
