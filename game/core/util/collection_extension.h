#pragma once
// The weighted pick every gacha, random product, ability roll and slot-effect draw goes through,
// and the list shuffle. Draws come from the shared engine::Random source, so a seeded test
// replays them.

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/random/random.h"

namespace korvane {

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
