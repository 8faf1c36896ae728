// One localised text: one column per language.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowLocalize : Pellam::Table::IRow<std::string> {
    std::string Key;    // localisation key
    std::string Korean; // Korean text
    // English text (also used for every language without a column)
    std::string English;
    std::string Japanese;   // Japanese text
    std::string Vietnamese; // Vietnamese text
    std::string Spanish;    // Spanish text
    std::string Indonesian; // Indonesian text
    std::string Chinese;    // Chinese text
    std::string Thai;       // Thai text
    std::string French;     // French text
    std::string Russian;    // Russian text

    RowLocalize() = default;
    RowLocalize(std::string Key, std::string Korean, std::string English, std::string Japanese, std::string Vietnamese,
                std::string Spanish, std::string Indonesian, std::string Chinese, std::string Thai, std::string French,
                std::string Russian);

    static const Kavro::ClassDescriptor<RowLocalize>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
