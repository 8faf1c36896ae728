#pragma once
// The player's inventory: every counted thing that is not a dice (currencies and the other
// Item-table entries), one stack per key as a rule, a second only when an add overflows the
// row's Max. It answers stocks and costs, pays and adds by key for every other system through its
// statics, keeps an observable stock per key for the screens and missions, and queues its record
// ("Inventory") after every add and take-out, also a failed one.
//
// The statics work on the player's inventory: the one the player's load step made and bound. The
// keys the code names itself are "gold", "dia" and "cube_coin"; all others come from the tables.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/core/results/e_result.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/inventory/item.h"
#include "game/progression/inventory/item_module.h"

namespace korvane {

struct InventorySystemData : IJsonRawData {
    std::vector<ItemData> ItemDatas;
    ENGINE_JSON_FIELDS(ItemDatas)
};

class InventorySystem : public Mirel::Inventory::IItemModuleDelegator, public IJsonSerializable<InventorySystemData> {
public:
    using StockProperty = engine::IReadOnlyReactiveProperty<std::int64_t>;

    InventorySystem();
    ~InventorySystem() override;

    // The player's inventory, or none before its load step.
    static InventorySystem* instance() { return s_instance; }
    // Makes inventory the player's (none: no inventory). An inventory that goes unbinds itself.
    static void Bind(InventorySystem* inventory) { s_instance = inventory; }

    // The sum of key's stacks; 0 for a key without stacks or without an inventory.
    static std::int64_t Stock(std::string_view key);
    // Stock(key) ≥ cost.
    static bool Enough(std::string_view key, std::int64_t cost);
    // SUCCESS, FAIL_NOT_EXIST (a key without stacks, or no inventory) or FAIL_NOT_ENOUGH.
    static EResult Pay(std::string_view key, std::int64_t value);
    // True when the whole value went in. The simulate flag changes nothing.
    static bool Add(std::string_view key, std::int64_t value, bool simulate = false);
    // The key's observable stock, or none when the key has none.
    static const StockProperty* ReactiveProp(std::string_view key);

    std::int64_t GetStock(std::string_view key) const { return _module.GetStock(key); }
    bool EnoughStock(std::string_view key, std::int64_t cost) const { return GetStock(key) >= cost; }
    const StockProperty* GetReactiveProp(std::string_view key) const;
    EResult Increase(const std::string& key, std::int64_t amount, bool simulate);
    EResult Decrease(const std::string& key, std::int64_t amount);
    // Every stack, in key order and stack order.
    std::vector<Item*> Items() const { return _module.GetAll(); }
    std::vector<Item*> Stacks(std::string_view key) const { return _module.GetStacks(key); }

    // A stack at the row's DefaultValue (clamped); none for a key without an Item row or with a
    // row whose Max is below its Min (logged).
    std::unique_ptr<Mirel::Inventory::ItemObject> GetItem(const std::string& guid, const std::string& key) override;

    InventorySystemData Save() const override;
    // Without a record (or with no entries) every Item row gets a stack at its default. Otherwise
    // the entries are filed in order and every row still without a stack gets one. An entry whose
    // key has no row is dropped, one that repeats a guid (or has none) gets a fresh guid and keeps
    // its amount, and a negative amount reads as 0; each is logged.
    void Load(const InventorySystemData* record) override;
    ETableName Table() const override { return ETableName::Inventory; }

private:
    void OnItemAdded(Item& item);
    void OnItemRemoved(Item& item);
    void OnItemUpdated(Item& item);
    void LoadEntry(const ItemData& entry);
    void AddDefaults();
    void QueueSave() const;

    static inline InventorySystem* s_instance = nullptr;

    Mirel::Inventory::ItemModule<Item> _module;
    std::map<std::string, std::unique_ptr<engine::ReactiveProperty<std::int64_t>>, std::less<>> _reactives;
    std::vector<engine::ScopedConnection> _connections;
};

} // namespace korvane
