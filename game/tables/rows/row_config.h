// One configuration value as text (for example "ability_default_cost", "interval_request_mail").
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowConfig : Pellam::Table::IRow<std::string> {
    std::string Key;      // configuration name
    std::string NameKeyv; // the value as text

    RowConfig() = default;
    RowConfig(std::string Key, std::string NameKeyv);

    static const Kavro::ClassDescriptor<RowConfig>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
