#pragma once
// The item store: for every key a list of stacks, filled in order before a new stack is made,
// and emptied in order by take-outs. New stacks come from the delegator, so the owner decides
// what a key's stack is (its bounds, its row). Keys keep the order they were first filed in and a
// key's stacks the order they were added, which is what a save writes.
//
// An increase past the last stack's bound opens overflow stacks that start empty and take what
// is left; one that would take nothing is not filed and ends the add with FAIL_ADD_ITEM, so a key
// whose bound is 0 never piles up stacks. A take-out checks the whole stock first and changes nothing when it
// falls short. Stacks found empty by a take-out leave the store (without an event).

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/progression/inventory/item_object.h"

namespace Mirel::Inventory {

class IItemModuleDelegator {
public:
    virtual ~IItemModuleDelegator() = default;
    // A new stack of key under guid, or none when the key cannot have one.
    virtual std::unique_ptr<ItemObject> GetItem(const std::string& guid, const std::string& key) = 0;
};

// Makes a fresh identity for a new stack.
std::string NewItemGuid();

template <class T> class ItemModule {
    static_assert(std::is_base_of_v<ItemObject, T>, "a store holds item stacks");

public:
    using EResult = korvane::EResult;

    explicit ItemModule(IItemModuleDelegator& delegator) : _delegator(delegator) {}
    ItemModule(const ItemModule&) = delete;
    ItemModule& operator=(const ItemModule&) = delete;

    bool Exist(std::string_view key) const { return Find(key) != nullptr; }

    T* Get(std::string_view key, std::string_view guid) const
    {
        const Stacks* stacks = Find(key);
        if (!stacks)
            return nullptr;
        for (const auto& stack : *stacks)
            if (stack->Guid == guid)
                return stack.get();
        return nullptr;
    }

    std::int64_t GetStock(std::string_view key) const
    {
        const Stacks* stacks = Find(key);
        std::int64_t sum = 0;
        if (stacks)
            for (const auto& stack : *stacks)
                sum += stack->Amount;
        return sum;
    }

    // Every stack, in key order and stack order.
    std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        for (const auto& [key, stacks] : _entries)
            for (const auto& stack : stacks)
                all.push_back(stack.get());
        return all;
    }

    // The stacks of key in order (empty for an unknown key).
    std::vector<T*> GetStacks(std::string_view key) const
    {
        std::vector<T*> list;
        if (const Stacks* stacks = Find(key))
            for (const auto& stack : *stacks)
                list.push_back(stack.get());
        return list;
    }

    // A new stack of key with a fresh guid from the delegator, not filed yet; none when the
    // delegator makes none or makes a stack of another class.
    std::unique_ptr<T> CreateNewItem(const std::string& key)
    {
        std::unique_ptr<ItemObject> made = _delegator.GetItem(NewItemGuid(), key);
        if (!dynamic_cast<T*>(made.get()))
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }

    // Files item under its key. FAIL_ALREADY_ITEM_ADDED when the key holds a stack of its guid
    // (the item is then dropped).
    EResult AddItem(std::unique_ptr<T> item)
    {
        if (!item || Get(item->Key, item->Guid))
            return EResult::FAIL_ALREADY_ITEM_ADDED;
        T& filed = *item;
        Entry(filed.Key).push_back(std::move(item));
        onItemAdded.Emit(filed);
        return EResult::SUCCESS;
    }

    T* AddNewItem(const std::string& key) { return AddFresh(CreateNewItem(key)); }

    // The simulate flag is taken for the callers' sake and changes nothing.
    EResult Increase(const std::string& key, std::int64_t amount, bool /*simulate*/)
    {
        // A negative add would be a take-out that skips the stock check.
        if (amount < 0)
            return EResult::FAIL_ADD_ITEM;
        if (!Exist(key))
            AddNewItem(key);
        std::int64_t rest = amount;
        if (Stacks* stacks = Find(key)) {
            for (const auto& stack : *stacks) {
                rest = stack->Increase(rest);
                if (rest <= 0) {
                    onItemUpdated.Emit(*stack);
                    return EResult::SUCCESS;
                }
            }
        }
        while (rest > 0) {
            std::unique_ptr<T> made = CreateNewItem(key);
            if (!made)
                return EResult::FAIL_ADD_ITEM;
            // An overflow stack holds only what overflowed; one that takes nothing is not filed.
            made->SetAmount(0);
            const std::int64_t left = made->Increase(rest);
            if (left == rest)
                return EResult::FAIL_ADD_ITEM;
            T* stack = AddFresh(std::move(made));
            if (!stack)
                return EResult::FAIL_ADD_ITEM;
            onItemUpdated.Emit(*stack);
            rest = left;
        }
        return EResult::SUCCESS;
    }

    EResult Decrease(const std::string& key, std::int64_t amount)
    {
        _removeEntry.clear();
        Stacks* stacks = Find(key);
        if (!stacks)
            return EResult::FAIL_NOT_EXIST;
        if (GetStock(key) < amount)
            return EResult::FAIL_NOT_ENOUGH;
        std::int64_t owed = amount;
        for (const auto& stack : *stacks) {
            if (owed <= 0)
                break;
            const std::int64_t before = stack->Amount;
            const std::int64_t shortfall = stack->Decrease(owed);
            onItemUpdated.Emit(*stack);
            if (before <= 0)
                _removeEntry.push_back(stack.get());
            else
                owed = shortfall;
        }
        ClearRemoveEntry(key);
        return EResult::SUCCESS;
    }

    void ClearRemoveEntry(std::string_view key)
    {
        if (Stacks* stacks = Find(key); stacks && !_removeEntry.empty())
            std::erase_if(*stacks, [this](const std::unique_ptr<T>& stack) {
                return std::find(_removeEntry.begin(), _removeEntry.end(), stack.get()) != _removeEntry.end();
            });
        _removeEntry.clear();
    }

    engine::Signal<T&> onItemAdded;
    engine::Signal<T&> onItemRemoved;
    engine::Signal<T&> onItemUpdated;

private:
    using Stacks = std::vector<std::unique_ptr<T>>;

    T* AddFresh(std::unique_ptr<T> item)
    {
        T* raw = item.get();
        return raw && AddItem(std::move(item)) == EResult::SUCCESS ? raw : nullptr;
    }

    const Stacks* Find(std::string_view key) const
    {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    Stacks* Find(std::string_view key)
    {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    Stacks& Entry(const std::string& key)
    {
        if (Stacks* stacks = Find(key))
            return *stacks;
        _index.emplace(key, _entries.size());
        return _entries.emplace_back(key, Stacks{}).second;
    }

    IItemModuleDelegator& _delegator;
    // Keys in the order first filed; _index finds a key's place.
    std::vector<std::pair<std::string, Stacks>> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;
    std::vector<T*> _removeEntry;
};

} // namespace Mirel::Inventory
