// One unlockable feature and whether it starts locked or is always off.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowFeature : Pellam::Table::IRow<korvane::EFeature> {
    // feature
    korvane::EFeature Key = korvane::EFeature::CONTENTS;
    std::string NameKey;         // name key
    std::string IconAddr;        // icon address
    bool IsForceDisable = false; // the feature is always off
    // the feature is off until it is unlocked; without it the feature is on
    bool IsInitialDisable = false;
    std::string EventTimeKey; // event time key
    std::string DescKey;      // description key

    RowFeature() = default;
    RowFeature(korvane::EFeature Key, std::string NameKey, std::string IconAddr, bool IsForceDisable,
               bool IsInitialDisable, std::string EventTimeKey, std::string DescKey);

    static const Kavro::ClassDescriptor<RowFeature>& Descriptor();
    const korvane::EFeature& GetKey() const override { return Key; }
};

} // namespace Vessa
