// KeptName: an object name kept for the whole run, for objects that are built again and again
// (the copies a pool makes mid-battle). An object created with one shares its text instead of
// copying it, so a name longer than a string's inline room costs no allocation per object.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class KeptName {
public:
    // The one kept text equal to text; the first call for a text stores it, for good.
    explicit KeptName(std::string_view text);

    const std::string& Text() const { return *m_text; }

private:
    const std::string* m_text;
};

} // namespace engine
