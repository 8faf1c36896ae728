#pragma once
// The game's collection helpers, in two classes:
//   korvane::CollectionExtension            the weighted pick every gacha, random product, ability
//                                           roll and slot-effect draw goes through (weights scaled to
//                                           basis points), and the list shuffle;
//   Pellam::Extensions::CollectionExtensions safe lookups in dictionaries and lists, the emptiness
//                                           test, and the pick of an item by its integer rate.
// Draws come from the shared engine::Random source, so a seeded test replays them. "None" here is
// the element type's default value (nullptr for pointers).

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "game/core/collections/e_grade.h"

namespace korvane {

// An item with an integer weight.
class IRate {
public:
    virtual ~IRate() = default;
    virtual int Rate() const = 0;
};

// A rate item of a dice grade.
class IRateGrade : public IRate {
public:
    virtual EGrade Grade() const = 0;
};

class CollectionExtension {
public:
    // Scales the weights to basis points (integer part of 10000 / sum × weight, in float) and
    // draws one index with a uniform value in [0, 1) times the scaled total. An empty list or a
    // sum of 0 gives 0; a draw that walks past the end gives the last index, so a weight below
    // one ten-thousandth of the sum is never drawn (a zero-weight last entry neither).
    static int RandomInBasisPoint(std::span<const int> weights);

    // `repeat` passes of count random swaps each, then one element drawn at random. The list
    // must not be empty (std::out_of_range: a caller error).
    template <class T> static T& Shuffle(std::vector<T>& list, int repeat);
};

template <class T> T& CollectionExtension::Shuffle(std::vector<T>& list, int repeat)
{
    if (list.empty())
        throw std::out_of_range("Shuffle of an empty list");
    const int count = static_cast<int>(list.size());
    for (int pass = 0; pass < repeat; ++pass) {
        for (int i = 0; i < count; ++i) {
            const int a = engine::Random::Range(0, count);
            const int b = engine::Random::Range(0, count);
            using std::swap;
            swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
        }
    }
    return list[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

} // namespace korvane

namespace Pellam::Extensions {

class CollectionExtensions {
public:
    // The value stored for the key, or the value type's default when the key is absent.
    template <class TMap, class TKey> static typename TMap::mapped_type Get(const TMap& dictionary, const TKey& key)
    {
        auto found = dictionary.find(key);
        return found == dictionary.end() ? typename TMap::mapped_type{} : found->second;
    }

    // The first index that holds the very same object; -1 when absent or the list is none/empty.
    template <class T> static int GetIndex(const std::vector<T*>* list, const T* item)
    {
        if (list == nullptr)
            return -1;
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == item)
                return static_cast<int>(i);
        return -1;
    }
    template <class T> static int GetIndex(const std::vector<T*>& list, const T* item) { return GetIndex(&list, item); }

    // The item at index, or the default once index reaches the count. Negative indices are a
    // caller error and also give the default.
    template <class T> static T GetSafe(const std::vector<T>& list, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return T{};
        return list[static_cast<std::size_t>(index)];
    }

    template <class TSequence> static bool IsNullOrEmpty(const TSequence* sequence)
    {
        return sequence == nullptr || sequence->empty();
    }
    template <class TSequence> static bool IsNullOrEmpty(const TSequence& sequence) { return sequence.empty(); }
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }

    // An item drawn by its rate: r uniform in [0, total of every rate); items of rate below 1 are
    // skipped in the walk (a negative rate still lowers the total); the last item when the walk
    // finds none; nullptr for an empty list.
    template <class T> static T* PickByRate(const std::vector<T*>& list);

    // PickByRate over the items of the lowest grade only, in their order.
    template <class T> static T* PickByRateLowGrade(const std::vector<T*>& list);
};

template <class T> T* CollectionExtensions::PickByRate(const std::vector<T*>& list)
{
    if (list.empty())
        return nullptr;
    int total = 0;
    for (const T* item : list)
        total += item->Rate();
    const int r = engine::Random::Range(0, total);
    int running = 0;
    for (T* item : list) {
        if (item->Rate() < 1)
            continue;
        running += item->Rate();
        if (r < running)
            return item;
    }
    return list.back();
}

template <class T> T* CollectionExtensions::PickByRateLowGrade(const std::vector<T*>& list)
{
    if (list.empty())
        return nullptr;
    auto lowest = (*std::min_element(list.begin(), list.end(), [](const T* a, const T* b) {
                      return a->Grade() < b->Grade();
                  }))->Grade();
    std::vector<T*> low;
    for (T* item : list)
        if (item->Grade() == lowest)
            low.push_back(item);
    return PickByRate(low);
}

} // namespace Pellam::Extensions
