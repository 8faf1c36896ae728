// Custom numeric patterns ("#,0.##", "0.00", "#,00.0", "0;(0);zero", "0.0E+0", ...).
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/text/number_format.h"

namespace engine::detail {
namespace {

// Splits at ';' outside quotes and escapes; at most three sections (a later ';' ends the third).
std::optional<std::vector<std::string_view>> SplitSections(std::string_view format)
{
    // The later passes rely on the checks made here: in a returned section each backslash has a
    // character after it and each opening quote has its closing one. There is always at least one
    // section, possibly empty. "0;(0);zero" splits into "0", "(0)" and "zero".
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            if (++i >= format.size()) {
                return std::nullopt;
            }
        } else if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // Jumps over the quoted text, so a ';' or a backslash inside it is plain text.
            i = close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
            if (sections.size() == 3) {
                // The rest of the format is neither checked nor used.
                return sections;
            }
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What a section asks for, gathered in one pass before any digit is written.
struct Layout {
    int digitCount = 0;      // all 0 and # placeholders (exponent digits excluded)
    int decimalPos = -1;     // placeholders before the point
    int firstZero = INT_MAX; // index of the first '0' placeholder
    int lastZero = 0;        // one past the index of the last '0' placeholder
    bool groups = false;     // thousands separators wanted
    int scaleAdjust = 0;     // decimal exponent added: +2 per '%', -3 per scaling ','
    // Set when the section has an exponent marker; digitCount is then the number of significant
    // digits to keep.
    bool scientific = false;
};

// Length of an exponent marker at `i` ("E0", "e+00", "E-0"), or 0 when the 'E' is a literal.
std::size_t ExponentLength(std::string_view s, std::size_t i)
{
    // The length includes the letter and the sign: "E+00" gives 4. At least one '0' must follow,
    // so the "E" of "EUR" gives 0.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        ++j;
    }
    if (j >= s.size() || s[j] != '0') {
        return 0;
    }
    while (j < s.size() && s[j] == '0') {
        ++j;
    }
    return j - i;
}

Layout Analyse(std::string_view s)
{
    Layout layout;
    // Position, in placeholders, of the latest run of commas, and below it the length of that run.
    // Whether the run means grouping or scaling is known only once the decimal point has been
    // found.
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            layout.firstZero = std::min(layout.firstZero, layout.digitCount);
            ++layout.digitCount;
            layout.lastZero = layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0) {
                layout.decimalPos = layout.digitCount;
            }
            break;
        case ',':
            // Commas before the first placeholder or after the point have no effect.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == layout.digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // Placeholders have followed the earlier run, so that one stood between digits
                    // and asks for grouping. The new run starts its own count.
                    layout.groups = true;
                }
                thousandPos = layout.digitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\\':
            // Skips the escaped character, so "\\0" adds no placeholder.
            ++i;
            break;
        case '\'':
        case '"':
            // SplitSections has made sure that the closing quote exists; without it the npos
            // result would wrap round to the start of the section.
            i = s.find(c, i + 1);
            break;
        case 'E':
        case 'e':
            if (const std::size_t length = ExponentLength(s, i); length > 0) {
                layout.scientific = true;
                // Steps over the marker, so its zeros are not counted as placeholders.
                i += length - 1;
            }
            break;
        default:
            break;
        }
    }
    if (layout.decimalPos < 0) {
        layout.decimalPos = layout.digitCount;
    }
    if (thousandPos >= 0) {
        // A run directly before the point, or at the end of the digits when there is no point,
        // divides by 1000 per comma: "0,," gives -6, so 1234567890 is written as 1235. In "#,##0"
        // the run is at 1 and the point at 4, which means grouping. "#,##0," does both.
        if (thousandPos == layout.decimalPos) {
            layout.scaleAdjust -= 3 * thousandCount;
        } else {
            layout.groups = true;
        }
    }
    return layout;
}

// Writes one section for an already rounded number.
class SectionWriter {
public:
    SectionWriter(const DecimalDigits& number, const Layout& layout, int exponent) :
          m_number(number),
          m_layout(layout),
          m_exponent(exponent)
    {
        // A '0' forces every integer place from itself to the point: "#,000.0#" has firstZero 1
        // and decimalPos 4, so at least three integer digits. Its lastZero is 5, which makes one
        // fraction digit the minimum. With no '0' at all, firstZero is INT_MAX and the minimum is
        // 0.
        const int minInteger = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
        m_shownInteger = std::max(std::max(number.scale, 0), minInteger);
        m_minFraction = layout.lastZero > layout.decimalPos ? layout.lastZero - layout.decimalPos : 0;
        // scale counts the digits before the point and may be negative: 0.05 has the single digit
        // 5 and scale -1, which makes two fraction digits.
        m_fractionDigits = std::max(0, static_cast<int>(number.digits.size()) - number.scale);
    }

    // Usable once per writer: it advances the placeholder state and moves the output away. The
    // sign goes before everything, including literal text at the start of the section.
    std::string Write(std::string_view s, bool withSign)
    {
        if (withSign) {
            m_out.push_back('-');
        }
        bool exponentWritten = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            switch (c) {
            case '#':
            case '0':
                WritePlaceholder();
                break;
            case '.':
                // Needed for patterns without an integer placeholder: 12.5 in ".00" gets its "12"
                // here and becomes "12.50".
                WriteLeadingDigits();
                if (!m_pointWritten && m_placeholder == m_layout.decimalPos) {
                    m_pointWritten = true;
                    // The point is left out when no fraction digit will follow: 5 gives "5" in
                    // "0.##" but "5.00" in "0.00".
                    if (m_minFraction > 0 || m_fractionDigits > 0) {
                        m_out.push_back('.');
                    }
                }
                break;
            case ',':
                // The layout pass has already given commas their meaning; separators are written
                // together with the digits.
                break;
            case '%':
                m_out.push_back('%');
                break;
            case '\\':
                m_out.push_back(s[++i]);
                break;
            case '\'':
            case '"': {
                const std::size_t close = s.find(c, i + 1);
                m_out.append(s.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case 'E':
            case 'e': {
                const std::size_t length = ExponentLength(s, i);
                if (length == 0 || exponentWritten || !m_layout.scientific) {
                    m_out.push_back(c);
                    break;
                }
                exponentWritten = true;
                WriteExponent(c, s.substr(i + 1, length - 1));
                i += length - 1;
                break;
            }
            default:
                m_out.push_back(c);
                break;
            }
        }
        return std::move(m_out);
    }

private:
    void WriteIntegerDigit(int exponent)
    {
        m_out.push_back(DigitAt(m_number, exponent));
        // Separators follow the power of ten, not the place of the comma in the pattern: 1234567
        // gets one after exponents 6 and 3, giving "1,234,567".
        if (m_layout.groups && exponent > 0 && exponent % 3 == 0) {
            m_out.push_back(',');
        }
    }

    // Integer digits beyond the pattern's integer placeholders go before the first of them.
    void WriteLeadingDigits()
    {
        if (m_leadingWritten) {
            return;
        }
        m_leadingWritten = true;
        // 12345 in "0-00" has decimalPos 3, so the digits for exponents 4 and 3 are written here
        // and the placeholders take the rest: "123-45".
        for (int e = m_shownInteger - 1; e >= m_layout.decimalPos; --e) {
            WriteIntegerDigit(e);
        }
    }

    void WritePlaceholder()
    {
        WriteLeadingDigits();
        if (m_placeholder < m_layout.decimalPos) {
            const int exponent = m_layout.decimalPos - 1 - m_placeholder;
            // Places above the shown digits write nothing: 42 gives "42" in "####", while in
            // "0000" the minimum of four makes it "0042".
            if (exponent < m_shownInteger) {
                WriteIntegerDigit(exponent);
            }
        } else {
            const int k = m_placeholder - m_layout.decimalPos + 1; // 1 = tenths
            if (k <= m_fractionDigits) {
                m_out.push_back(DigitAt(m_number, -k));
            } else if (k <= m_minFraction) {
                // Fills up to the last '0' of the pattern: 1.5 in "0.00#" has one fraction digit
                // and a minimum of two, so it gives "1.50".
                m_out.push_back('0');
            }
        }
        ++m_placeholder;
    }

    void WriteExponent(char letter, std::string_view marker)
    {
        m_out.push_back(letter);
        // The marker always holds at least one '0', as ExponentLength requires it. With "+00" an
        // exponent of 3 becomes "+03"; with "-0" or "0" a sign appears only for negative
        // exponents.
        const bool alwaysSign = !marker.empty() && marker[0] == '+';
        if (m_exponent < 0) {
            m_out.push_back('-');
        } else if (alwaysSign) {
            m_out.push_back('+');
        }
        const std::size_t minDigits = marker.size() - ((marker[0] == '+' || marker[0] == '-') ? 1 : 0);
        const std::string digits = std::to_string(m_exponent < 0 ? -m_exponent : m_exponent);
        if (digits.size() < minDigits) {
            m_out.append(minDigits - digits.size(), '0');
        }
        m_out += digits;
    }

    // References to the caller's objects, which must outlive the writer.
    const DecimalDigits& m_number;
    const Layout& m_layout;
    int m_exponent;
    int m_shownInteger = 0;
    int m_minFraction = 0;
    int m_fractionDigits = 0;
    int m_placeholder = 0;
    bool m_leadingWritten = false;
    bool m_pointWritten = false;
    std::string m_out;
};

// The section for a value: 1 for negatives, 2 for zero, when present and not empty; else 0.
std::size_t PickSection(const std::vector<std::string_view>& sections, std::size_t wanted)
{
    if (wanted < sections.size() && !sections[wanted].empty()) {
        return wanted;
    }
    return 0;
}

} // namespace

std::optional<std::string> FormatCustomNumber(const DecimalDigits& input, std::string_view format, ERounding rounding)
{
    const std::optional<std::vector<std::string_view>> sections = SplitSections(format);
    if (!sections) {
        return std::nullopt;
    }
    DecimalDigits number = input;
    std::size_t section = PickSection(*sections, number.IsZero() ? 2 : (number.negative ? 1 : 0));
    // Runs at most twice: a second pass happens only after number has become zero, and a zero
    // skips the rounding block that leads to the continue.
    for (;;) {
        const std::string_view text = (*sections)[section];
        const Layout layout = Analyse(text);
        DecimalDigits shown = number;
        int exponent = 0;
        if (!shown.IsZero()) {
            // Moving the scale multiplies by a power of ten and leaves the digits alone: 0.25 in
            // "0%" goes from scale 0 to 2 and shows as 25%.
            shown.scale += layout.scaleAdjust;
            const int keep =
                layout.scientific ? layout.digitCount : shown.scale + layout.digitCount - layout.decimalPos;
            // Outside scientific form, keep is the integer digits plus the fraction placeholders:
            // 1234.567 in "0.00" keeps 4 + 2 digits. It can be zero or negative for values below
            // the last shown place, such as -1 for 0.0004.
            RoundToSignificant(shown, keep, rounding);
            if (shown.IsZero()) {
                // Rounded to zero: the zero section, or the first one when there is none.
                const std::size_t zeroSection = PickSection(*sections, 2);
                if (zeroSection != section) {
                    number = shown;
                    section = zeroSection;
                    continue;
                }
            } else if (layout.scientific) {
                // Taken after rounding, since a carry can raise the scale. 1234 in "0.0E+0" is
                // rounded to 12 with scale 4; one integer placeholder leaves exponent 3 and the
                // result "1.2E+3".
                exponent = shown.scale - layout.decimalPos;
                shown.scale = layout.decimalPos;
            }
        }
        // The second section supplies its own sign: -5 gives "(5)" with "0;(0)". When that section
        // is empty, the first one is used and the minus is added.
        const bool withSign = section == 0 && shown.negative && !shown.IsZero();
        return SectionWriter(shown, layout, exponent).Write(text, withSign);
    }
}

} // namespace engine::detail
