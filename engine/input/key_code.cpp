/*
 * Turns a keyboard control name into its key code. The name is lower-cased, single letters and
 * digits are computed from the enum's consecutive values, and anything else is searched for in a
 * short table. Names found in neither way, the empty one included, give NONE.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

EKeyCode KeyFromControlName(std::string_view name)
{
    std::string lower;
    lower.reserve(name.size());
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Relies on A to Z and ALPHA0 to ALPHA9 being consecutive: "c" gives 97 + 2 = 99, "7" gives 48
    // + 7 = 55.
    if (lower.size() == 1) {
        const char c = lower[0];
        if (c >= 'a' && c <= 'z')
            return static_cast<EKeyCode>(static_cast<int>(EKeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9')
            return static_cast<EKeyCode>(static_cast<int>(EKeyCode::ALPHA0) + (c - '0'));
    }
    // Entries must be in lower case, as they are compared with the lowered name. The array size
    // has to grow with each added row.
    static const std::array<std::pair<std::string_view, EKeyCode>, 14> kNamed{{
        {"escape", EKeyCode::ESCAPE},
        {"enter", EKeyCode::RETURN},
        {"return", EKeyCode::RETURN},
        {"space", EKeyCode::SPACE},
        {"backspace", EKeyCode::BACKSPACE},
        {"tab", EKeyCode::TAB},
        {"delete", EKeyCode::DELETE},
        {"uparrow", EKeyCode::UP_ARROW},
        {"downarrow", EKeyCode::DOWN_ARROW},
        {"leftarrow", EKeyCode::LEFT_ARROW},
        {"rightarrow", EKeyCode::RIGHT_ARROW},
        {"leftshift", EKeyCode::LEFT_SHIFT},
        {"leftctrl", EKeyCode::LEFT_CONTROL},
        {"leftcontrol", EKeyCode::LEFT_CONTROL},
    }};
    for (const auto& [text, code] : kNamed)
        if (lower == text)
            return code;
    return EKeyCode::NONE;
}

} // namespace engine
