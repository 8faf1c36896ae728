// Localised texts of the rows.
//
// The localisation controller reads the Localize table and knows the current language, so it sits
// above the rows; it installs its lookup here, and the same lookup serves the stat texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vessa {

class RowText {
public:
    using Localizer = std::function<std::string(std::string_view key)>;

    // Installs the lookup of localisation keys for rows and stat texts; none shows the keys.
    static void SetLocalizer(Localizer localizer);
    static std::string Localize(std::string_view key);
};

} // namespace Vessa
