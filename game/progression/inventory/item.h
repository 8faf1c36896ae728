#pragma once
// The game's item stack: a bounded stack of one Item-table key, and its saved entry.

#include <cstdint>
#include <string>

#include "engine/codec/json_fields.h"
#include "game/progression/inventory/item_object.h"

namespace Vessa {
struct RowItem;
} // namespace Vessa

namespace korvane {

// One stack in the "Inventory" record.
struct ItemData {
    std::string Guid;
    std::string Key;
    std::int64_t Amount = 0;
    ENGINE_JSON_FIELDS(Guid, Key, Amount)
};

class Item : public Mirel::Inventory::ItemObjectStacked {
public:
    // Bounds from the row's Min and Max; the amount is clamped to them.
    Item(std::string guid, const Vessa::RowItem& row, std::int64_t amount);

    // The stored identity and amount, as stored: a saved amount above Max stays.
    void Load(const ItemData& data);
    ItemData Save() const;

    const Vessa::RowItem& Row;
};

} // namespace korvane
