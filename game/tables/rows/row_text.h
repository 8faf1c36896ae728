// Texts that rows give: localised keys and composite formats ("{0}", "{1}" …).
//
// The localisation controller reads the Localize table and knows the current language, so it sits
// above the rows; it installs its lookup here (and the same lookup serves the stat texts).
//
// STAND-IN: Format and FloatText cover what the rows need of the composite formatting and default
// number texts of engine/text, which is not in main yet; switch to it when it lands.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vessa {

class RowText
{
public:
    using Localizer = std::function<std::string(std::string_view key)>;

    // Installs the lookup of localisation keys for rows and stat texts; none shows the keys.
    static void SetLocalizer(Localizer localizer);
    static std::string Localize(std::string_view key);

    // Replaces "{n}" (and "{n:format}", whose format part is ignored) by argument n; "{{" and "}}"
    // give braces. A placeholder without an argument stays as it is.
    static std::string Format(std::string_view format, std::initializer_list<std::string> arguments);

    // A float in its shortest round-trip text with a point ("1.5", "110", "1E-05"), the default
    // number text of the tables' descriptions.
    static std::string FloatText(float value);
};

}  // namespace Vessa
