/*
 * Cuts marked-up text into runs of one look, lays the runs out in lines and answers questions
 * about size and links from that layout. Parse does the cutting, and Runs caches its result until
 * the text, colour, size or rich flag changes. LayOut turns runs into line widths and, on request,
 * character positions. The preferred sizes need only the lines, while LinkAt also needs the
 * characters and repeats the height sum to place them.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/text/hex_color.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Unquote(std::string_view value)
{
    // The first and last characters go together: a quoted red of five characters keeps the middle
    // three, and a lone quote becomes empty.
    if (!value.empty() && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() >= 2 ? value.size() - 2 : 0);
    return std::string(value);
}

std::optional<Color> NamedOrHex(std::string_view quoted)
{
    const std::string unquoted = Unquote(quoted);
    // A view into unquoted, which therefore has to stay alive as long as value is used.
    std::string_view value = unquoted;
    if (!value.empty() && value.front() == '#') {
        if (const auto c = ParseHexColor(value))
            return Color(*c);
        return std::nullopt;
    }
    const std::string name = Lower(value);
    if (name == "white")
        return Color::White();
    if (name == "black")
        return Color::Black();
    if (name == "red")
        return Color::Red();
    if (name == "green")
        return Color::Green();
    if (name == "blue")
        return Color::Blue();
    if (name == "yellow")
        return Color::Yellow();
    if (name == "grey" || name == "gray")
        return Color::Gray();
    return std::nullopt;
}

// Walks the text, calling emit(run) for every stretch of one look.
template <class Emit> void Parse(const std::string& text, bool rich, Color baseColor, float baseSize, Emit emit)
{
    // The stacks start with the base look, and closing tags pop only above that entry, so back()
    // is valid throughout.
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    int bold = 0, italic = 0;
    std::string link;
    TextRun run{{}, baseColor, baseSize, false, false, {}};
    // Emits the pending run only if it holds text, so adjacent tags produce no empty runs.
    auto flush = [&] {
        if (!run.text.empty())
            emit(run);
        run = TextRun{{}, colors.back(), sizes.back(), bold > 0, italic > 0, link};
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = rich && text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close != std::string::npos) {
            // Matching uses the lowered copy; link ids are taken from the original, which keeps
            // their case.
            const std::string tag = Lower(text.substr(i + 1, close - i - 1));
            const std::string original = text.substr(i + 1, close - i - 1);
            bool known = true;
            if (tag.rfind("color=", 0) == 0) {
                if (const auto c = NamedOrHex(std::string_view(original).substr(6))) {
                    flush();
                    colors.push_back(*c);
                } else {
                    known = false;
                }
            } else if (tag == "/color" && colors.size() > 1) {
                flush();
                colors.pop_back();
            } else if (tag.rfind("size=", 0) == 0) {
                char* end = nullptr;
                float size = std::strtof(tag.c_str() + 5, &end);
                // "80%" is a share of the text's own size.
                if (end && *end == '%' && end[1] == '\0') {
                    // With a base size of 20, 80% gives 16, even inside another size tag. Stepping
                    // past the percent sign lets the check below accept both forms.
                    size = baseSize * size / 100.0f;
                    ++end;
                }
                if (end && *end == '\0' && size > 0.0f) {
                    flush();
                    sizes.push_back(size);
                } else {
                    known = false;
                }
            } else if (tag == "/size" && sizes.size() > 1) {
                flush();
                sizes.pop_back();
            } else if (tag.rfind("link=", 0) == 0) {
                flush();
                link = Unquote(std::string_view(original).substr(5));
            } else if (tag == "/link") {
                flush();
                link.clear();
            } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                flush();
                int& counter = tag.back() == 'b' ? bold : italic;
                // An unmatched closing b or i tag is swallowed and the count stays at 0, while an
                // unmatched closing color or size tag is left in the text.
                counter = std::max(0, counter + (tag[0] == '/' ? -1 : 1));
            } else {
                // An unknown tag is not skipped: its opening bracket is added as an ordinary
                // character and scanning resumes right after it.
                known = false;
            }
            if (known) {
                // Every recognised tag has flushed by now, so no text is lost here. The run is
                // rebuilt because flush used the stacks as they were before the tag changed them.
                run = TextRun{{}, colors.back(), sizes.back(), bold > 0, italic > 0, link};
                i = close + 1;
                continue;
            }
        }
        run.text.push_back(text[i]);
        ++i;
    }
    if (!run.text.empty())
        emit(run);
}

struct Line {
    float width = 0.0f;
    float maxSize = 0.0f;
};

// One drawn character: where it starts along its line and what it belongs to.
struct Glyph {
    float x = 0.0f;
    float advance = 0.0f;
    int line = 0;
    // Points into the TextRun the character came from, so the runs must outlive the glyphs.
    const std::string* link = nullptr;
};

// Lines of the text (with optional wrapping at maxWidth > 0, breaking at spaces where possible),
// and, when asked, where every character lies on them.
std::vector<Line> LayOut(const std::vector<TextRun>& runs, float baseSize, float maxWidth,
                         std::vector<Glyph>* glyphs = nullptr)
{
    std::vector<Line> lines(1);
    float sinceBreak = 0.0f;   // width since the last space of the current line
    std::size_t wordStart = 0; // the first glyph after the last space of the current line
    for (const TextRun& run : runs) {
        // Width depends only on the run's size, so every character of a run advances equally.
        const float advance = run.size * Text::kAdvancePerSize;
        for (char c : run.text) {
            if (c == '\n') {
                // A blank line has no character to give it a height, so it takes the size in force
                // at its newline.
                if (lines.back().maxSize == 0.0f)
                    lines.back().maxSize = run.size;
                lines.emplace_back();
                sinceBreak = 0.0f;
                wordStart = glyphs ? glyphs->size() : 0;
                continue;
            }
            // The small tolerance keeps rounding from wrapping a line that just fits. A line that
            // is still empty takes the character however narrow the limit, so each line makes
            // progress.
            if (maxWidth > 0.0f && lines.back().width + advance > maxWidth + 1e-4f && lines.back().width > 0.0f) {
                // Move the unfinished word to a new line when the line has a break in it.
                const float carried = sinceBreak < lines.back().width ? sinceBreak : 0.0f;
                // With a limit of 50 and advances of 10, "ab cdef" overflows at e: the 20 of "cd"
                // are carried over, the first line keeps 30 and the new one starts at 20. A word
                // that fills its whole line carries nothing and is split here.
                lines.back().width -= carried;
                lines.push_back({carried, run.size});
                sinceBreak = carried;
                if (glyphs) {
                    if (carried == 0.0f)
                        wordStart = glyphs->size();
                    // The carried glyphs are shifted so that the word starts at 0; in the example
                    // c and d move from 30 and 40 to 0 and 10.
                    const float shift = wordStart < glyphs->size() ? (*glyphs)[wordStart].x : 0.0f;
                    for (std::size_t i = wordStart; i < glyphs->size(); ++i) {
                        (*glyphs)[i].x -= shift;
                        (*glyphs)[i].line = static_cast<int>(lines.size()) - 1;
                    }
                }
            }
            if (glyphs)
                glyphs->push_back({lines.back().width, advance, static_cast<int>(lines.size()) - 1,
                                   run.link.empty() ? nullptr : &run.link});
            lines.back().width += advance;
            lines.back().maxSize = std::max(lines.back().maxSize, run.size);
            sinceBreak = c == ' ' ? 0.0f : sinceBreak + advance;
            if (c == ' ' && glyphs)
                wordStart = glyphs->size();
        }
    }
    // Covers empty text and a trailing newline, which leave a last line without characters.
    for (Line& line : lines)
        if (line.maxSize == 0.0f)
            line.maxSize = baseSize;
    return lines;
}

} // namespace

void Text::SetLayoutDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

const std::vector<TextRun>& Text::Runs() const
{
    const Color color = GetColor();
    // The text is compared last, after the cheaper checks. The returned reference shows new
    // contents once a later call cuts the runs again.
    if (m_runsCut && m_runsRich == m_richText && m_runsSize == m_fontSize && m_runsColor == color &&
        m_runsText == m_text)
        return m_runs;
    m_runs.clear();
    Parse(m_text, m_richText, color, m_fontSize, [&](const TextRun& run) { m_runs.push_back(run); });
    m_runsText = m_text;
    m_runsColor = color;
    m_runsSize = m_fontSize;
    m_runsRich = m_richText;
    m_runsCut = true;
    return m_runs;
}

std::string Text::ParsedText() const
{
    std::string out;
    ParsedTextInto(out);
    return out;
}

void Text::ParsedTextInto(std::string& out) const
{
    // Without a tag opening the parse gives the text back whole.
    if (!m_richText || m_text.find('<') == std::string::npos) {
        out.assign(m_text);
        return;
    }
    out.clear();
    Parse(m_text, m_richText, GetColor(), m_fontSize, [&](const TextRun& run) { out += run.text; });
}

float Text::PreferredWidth() const
{
    float width = 0.0f;
    // A limit of 0 turns wrapping off, so only newlines end a line here.
    for (const Line& line : LayOut(Runs(), m_fontSize, 0.0f))
        width = std::max(width, line.width);
    return width;
}

float Text::PreferredHeight() const
{
    float maxWidth = 0.0f;
    if (m_wrap == EHorizontalWrapMode::WRAP)
        if (const RectTransform* rect = GetRectTransform())
            maxWidth = rect->Rect().width;
    float height = 0.0f;
    for (const Line& line : LayOut(Runs(), m_fontSize, maxWidth))
        height += line.maxSize * kLineHeightPerSize * m_lineSpacing;
    return height;
}

} // namespace engine

namespace engine {

std::vector<std::string> Text::Links() const
{
    std::vector<std::string> links;
    for (const TextRun& run : Runs())
        if (!run.link.empty() && std::find(links.begin(), links.end(), run.link) == links.end())
            links.push_back(run.link);
    return links;
}

std::string Text::LinkAt(Vector2 screenPoint, const Camera* eventCamera) const
{
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local))
        return {};
    const ::engine::Rect area = rect->Rect();
    // A local copy, so the link pointers stored in the glyphs stay valid whatever happens to the
    // cached runs.
    const std::vector<TextRun> runs = Runs();
    std::vector<Glyph> glyphs;
    const float maxWidth = m_wrap == EHorizontalWrapMode::WRAP ? area.width : 0.0f;
    const std::vector<Line> lines = LayOut(runs, m_fontSize, maxWidth, &glyphs);

    std::vector<float> tops(lines.size());
    float height = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Offsets are negative because y grows upwards and lines are stacked downwards from the
        // top.
        tops[i] = -height;
        height += lines[i].maxSize * kLineHeightPerSize * m_lineSpacing;
    }
    // The alignment value counts row by row in threes: 5 gives column 2 and row 1, which is right
    // and middle.
    const int column = static_cast<int>(m_alignment) % 3; // left, centre, right
    const int row = static_cast<int>(m_alignment) / 3;    // upper, middle, lower
    const float top = row == 0 ? area.YMax() : row == 1 ? area.Center().y + height * 0.5f : area.y + height;
    for (const Glyph& glyph : glyphs) {
        if (!glyph.link)
            continue;
        const Line& line = lines[static_cast<std::size_t>(glyph.line)];
        const float left = column == 0 ? area.x
            : column == 1              ? area.Center().x - line.width * 0.5f
                                       : area.XMax() - line.width;
        const float x0 = left + glyph.x;
        const float y1 = top + tops[static_cast<std::size_t>(glyph.line)];
        const float y0 = y1 - line.maxSize * kLineHeightPerSize * m_lineSpacing;
        // One edge is open on each axis, so a point on the border between two characters or two
        // lines belongs to just one of them.
        if (local.x >= x0 && local.x < x0 + glyph.advance && local.y > y0 && local.y <= y1)
            return *glyph.link;
    }
    return {};
}

} // namespace engine
