#pragma once
// Readers of small values from text (invariant format: "." decimal point). A text that does not
// read as a whole value gives nullopt; callers decide what a bad text means.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/log.h"
#include "engine/text/time_span.h"

namespace Pellam::Extensions {

class TypeExtensions {
public:
    // Surrounding white space and a leading sign are allowed, nothing else.
    static std::optional<std::int32_t> ToInt(std::string_view text);
    static std::optional<std::int64_t> ToLong(std::string_view text);
    // Also a fraction and an exponent ("1.5", "-2e3").
    static std::optional<float> ToFloat(std::string_view text);
    static std::optional<double> ToDouble(std::string_view text);
    // "[-]d", "[-][d.]hh:mm[:ss[.fffffff]]" with hours 0..23, minutes and seconds 0..59.
    static std::optional<engine::TimeSpan> ToTimeSpan(std::string_view text);

    // A member by name or by number. A text that names nothing logs
    // "Enum:<enumName> 파싱 실패: <text>" as an error (not for a blank text) and gives T{}.
    template <class T>
    static T ToEnum(std::string_view text, std::span<const std::pair<std::string_view, T>> members,
                    std::string_view enumName);
};

template <class T>
T TypeExtensions::ToEnum(std::string_view text, std::span<const std::pair<std::string_view, T>> members,
                         std::string_view enumName)
{
    for (const auto& [name, value] : members)
        if (name == text)
            return value;
    if (auto number = ToLong(text)) {
        for (const auto& [name, value] : members)
            if (static_cast<std::int64_t>(value) == *number)
                return value;
    }
    bool blank = true;
    for (char c : text)
        blank = blank && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (!blank)
        engine::Log::Error("Enum:" + std::string(enumName) + " 파싱 실패: " + std::string(text));
    return T{};
}

// Replaces the alpha of a UI graphic's colour, keeping red, green and blue.
class UiExtensions {
public:
    template <class TGraphic> static void SetAlpha(TGraphic* graphic, float alpha)
    {
        auto colour = graphic->Color();
        colour.a = alpha;
        graphic->SetColor(colour);
    }
};

} // namespace Pellam::Extensions
