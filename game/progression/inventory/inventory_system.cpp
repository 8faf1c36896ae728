/*
 * Puts the player's inventory on top of an ItemModule, which holds the stacks and calls back into
 * GetItem whenever it needs a new one. The statics forward to the bound instance, whose Increase
 * and Decrease change the module and then queue a save. The module's events refresh _reactives,
 * the stock that observers see, so that map is never written by the add and pay paths themselves.
 * Loading files saved stacks first and fills the gaps with defaults afterwards.
 */
#include "game/progression/inventory/inventory_system.h"

#include <set>

#include "engine/log/log.h"
#include "game/player/records/json_record_io.h"
#include "game/player/records/save_hook.h"
#include "game/tables/tables.h"

namespace korvane {

InventorySystem::InventorySystem() : IJsonSerializable(JsonRecordIoOf<InventorySystemData>()), _module(*this)
{
    // Connected before any load, because the stacks filed by Load create their observable stock
    // through onItemAdded.
    _connections.emplace_back(_module.onItemAdded.Connect([this](Item& item) { OnItemAdded(item); }));
    _connections.emplace_back(_module.onItemRemoved.Connect([this](Item& item) { OnItemRemoved(item); }));
    _connections.emplace_back(_module.onItemUpdated.Connect([this](Item& item) { OnItemUpdated(item); }));
}

InventorySystem::~InventorySystem()
{
    // Unbinds only itself: when another inventory has been bound meanwhile, destroying this one
    // leaves that binding alone.
    if (s_instance == this)
        s_instance = nullptr;
}

// --- statics on the player's inventory -------------------------------------------------------

std::int64_t InventorySystem::Stock(std::string_view key) { return s_instance ? s_instance->GetStock(key) : 0; }

// A cost of 0 is enough even for a key without stacks, for which Pay answers FAIL_NOT_EXIST.
bool InventorySystem::Enough(std::string_view key, std::int64_t cost) { return Stock(key) >= cost; }

EResult InventorySystem::Pay(std::string_view key, std::int64_t value)
{
    if (!s_instance) {
        engine::Log::Error("a payment of " + std::string(key) + " was asked for before the inventory loaded");
        return EResult::FAIL_NOT_EXIST;
    }
    // The module checks the whole stock before taking anything. With stacks of 100 and 20, paying
    // 110 leaves 0 and 10; the emptied stack stays until a later take-out passes over it.
    return s_instance->Decrease(std::string(key), value);
}

bool InventorySystem::Add(std::string_view key, std::int64_t value, bool simulate)
{
    if (!s_instance) {
        engine::Log::Error("an add of " + std::string(key) + " was asked for before the inventory loaded");
        return false;
    }
    // A negative value is refused by the module. False does not mean that nothing changed, as part
    // of the value may have gone in.
    return s_instance->Increase(std::string(key), value, simulate) == EResult::SUCCESS;
}

const InventorySystem::StockProperty* InventorySystem::ReactiveProp(std::string_view key)
{
    return s_instance ? s_instance->GetReactiveProp(key) : nullptr;
}

// --- instance --------------------------------------------------------------------------------

const InventorySystem::StockProperty* InventorySystem::GetReactiveProp(std::string_view key) const
{
    const auto found = _reactives.find(key);
    return found == _reactives.end() ? nullptr : found->second.get();
}

EResult InventorySystem::Increase(const std::string& key, std::int64_t amount, bool simulate)
{
    const EResult result = _module.Increase(key, amount, simulate);
    // Queued whatever the result, since a failed add can already have filed the key's first stack.
    QueueSave();
    return result;
}

EResult InventorySystem::Decrease(const std::string& key, std::int64_t amount)
{
    const EResult result = _module.Decrease(key, amount);
    QueueSave();
    return result;
}

std::unique_ptr<Mirel::Inventory::ItemObject> InventorySystem::GetItem(const std::string& guid, const std::string& key)
{
    const Vessa::RowItem* row = Vessa::Tables::Item().Get(key);
    if (!row) {
        engine::Log::Error("the Item table has no row \"" + key + "\"; no stack of it can be made");
        return nullptr;
    }
    // Caught here because the stack's constructor treats such bounds as a failed ENGINE_CHECK.
    if (row->Max < row->Min) {
        engine::Log::Error("the Item row \"" + key + "\" has Max below Min; no stack of it can be made");
        return nullptr;
    }
    // The default counts for a key's first stack; for an overflow stack the module sets the amount
    // to 0 before filling it.
    return std::make_unique<Item>(guid, *row, row->DefaultValue);
}

// The stock, not the added stack's amount: a key loaded with two stacks shows both.
void InventorySystem::OnItemAdded(Item& item)
{
    // A new key yields an empty pointer here. Later stacks of the key update the same property, so
    // pointers handed out by GetReactiveProp stay valid.
    auto& reactive = _reactives[item.Key];
    if (!reactive)
        reactive = std::make_unique<engine::ReactiveProperty<std::int64_t>>(GetStock(item.Key));
    else
        reactive->SetValue(GetStock(item.Key));
}

void InventorySystem::OnItemRemoved(Item& item)
{
    if (const auto found = _reactives.find(item.Key); found != _reactives.end())
        _reactives.erase(found);
}

void InventorySystem::OnItemUpdated(Item& item)
{
    // Sums all stacks because an add may fill several and announce only the last: 90 of 100 plus
    // 30 gives 100 and 20, shown as 120.
    if (const auto found = _reactives.find(item.Key); found != _reactives.end())
        found->second->SetValue(GetStock(item.Key));
}

void InventorySystem::QueueSave() const { QueueRecordSave(*this); }

// --- record ----------------------------------------------------------------------------------

InventorySystemData InventorySystem::Save() const
{
    // Empty stacks are written too. A key spent down to 0 therefore loads as 0 instead of getting
    // its default again.
    InventorySystemData record;
    for (const Item* item : _module.GetAll())
        record.ItemDatas.push_back(item->Save());
    return record;
}

void InventorySystem::Load(const InventorySystemData* record)
{
    // Saved entries go in before the defaults; the other way round, a default of 100 and a saved
    // 40 would both be filed and show 140.
    if (record)
        for (const ItemData& entry : record->ItemDatas)
            LoadEntry(entry);
    AddDefaults();
}

void InventorySystem::LoadEntry(const ItemData& entry)
{
    const Vessa::RowItem* row = Vessa::Tables::Item().Get(entry.Key);
    if (!row) {
        engine::Log::Warning("the saved item \"" + entry.Key + "\" has no Item row; its " +
                             std::to_string(entry.Amount) + " are dropped");
        return;
    }
    if (row->Max < row->Min) {
        engine::Log::Error("the Item row \"" + entry.Key + "\" has Max below Min; the saved stack is dropped");
        return;
    }
    ItemData data = entry;
    if (data.Amount < 0) {
        engine::Log::Warning("the saved item \"" + entry.Key + "\" holds " + std::to_string(entry.Amount) +
                             "; it reads as 0");
        data.Amount = 0;
    }
    // Guids need to be unique only within a key, as the lookup takes both.
    if (data.Guid.empty() || _module.Get(data.Key, data.Guid)) {
        const std::string fresh = Mirel::Inventory::NewItemGuid();
        engine::Log::Warning("the saved item \"" + entry.Key + "\" repeats the guid \"" + entry.Guid +
                             "\" or has none; its stack of " + std::to_string(data.Amount) + " gets " + fresh);
        data.Guid = fresh;
    }
    auto item = std::make_unique<Item>(data.Guid, *row, data.Amount);
    // The constructor clamps, then Load puts the stored amount back: 150 under a Max of 100 stays
    // 150. This must precede AddItem, whose event publishes the stock at once.
    item->Load(data);
    _module.AddItem(std::move(item));
}

// Every row's key has a stack after loading, in table order.
void InventorySystem::AddDefaults()
{
    for (const Vessa::RowItem& row : Vessa::Tables::Item())
        if (!_module.Exist(row.Key))
            _module.AddNewItem(row.Key);
}

} // namespace korvane
