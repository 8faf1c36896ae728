/*
 * Ties a bounded stack to its Item row, which it keeps by reference, and restores saved values
 * directly, without clamping or raising onUpdated.
 */
#include "game/progression/inventory/item.h"

#include "game/tables/rows/row_item.h"

namespace korvane {

Item::Item(std::string guid, const Vessa::RowItem& row, std::int64_t amount) :
      ItemObjectStacked(std::move(guid), row.Key, amount, row.Min, row.Max),
      Row(row)
{}

void Item::Load(const ItemData& data)
{
    Guid = data.Guid;
    Key = data.Key;
    Amount = data.Amount;
}

ItemData Item::Save() const { return ItemData{Guid, Row.Key, Amount}; }

} // namespace korvane
