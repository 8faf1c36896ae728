/*
 * Supplies the random draws of the rows and a weighted pick over integer weights. A generator owns
 * one engine and each draw that reaches it moves the sequence on, so results depend on the order
 * of calls. The pick takes its randomness through the interface, with one Value() per pick, so a
 * caller can pass a generator with known results.
 */
#include "game/tables/rows/row_random.h"

#include <vector>

namespace Vessa {

float RowRandom::Value()
{
    // 2^24 + 1 equally spaced values, so that both 0 and 1 can be drawn.
    constexpr std::uint32_t kSteps = 1u << 24;
    // The distribution includes kSteps itself, and float holds every integer up to 2^24 exactly,
    // so neither cast below rounds.
    std::uniform_int_distribution<std::uint32_t> distribution(0, kSteps);
    return static_cast<float>(distribution(m_engine)) / static_cast<float>(kSteps);
}

std::int32_t RowRandom::Range(std::int32_t minInclusive, std::int32_t maxExclusive)
{
    // The distribution requires its lower bound not to exceed its upper one; an empty range
    // returns here without moving the engine on.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Both bounds are inclusive here, hence the - 1: Range(1, 4) draws 1, 2 or 3.
    std::uniform_int_distribution<std::int64_t> distribution(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<std::int32_t>(distribution(m_engine));
}

RowRandom& RowRandom::Default()
{
    // Built at the first call with the default seed and then shared by all callers, so the same
    // order of draws gives the same results in each run.
    static RowRandom random;
    return random;
}

std::int32_t RandomInBasisPoint(std::span<const std::int32_t> weights, IRowRandom& random)
{
    float sum = 0.0f;
    for (std::int32_t weight : weights) sum += static_cast<float>(weight);
    // Leaves before the division by sum and before a draw is used up.
    if (weights.empty() || sum == 0.0f) return 0;

    const float factor = 10000.0f / sum;
    std::vector<std::int32_t> basis;
    basis.reserve(weights.size());
    float total = 0.0f;
    for (std::int32_t weight : weights)
    {
        // Truncation can bring the total below 10000, which is why the draw is scaled by total:
        // weights 1 and 2 give 3333 and 6666, total 9999. With Value() = 0.5 the draw is 4999.5;
        // it passes the first entry, drops to 1666.5 and picks index 1.
        const auto points = static_cast<std::int32_t>(factor * static_cast<float>(weight));
        basis.push_back(points);
        total += static_cast<float>(points);
    }
    float draw = total * random.Value();
    for (std::size_t i = 0; i < basis.size(); ++i)
    {
        if (draw < static_cast<float>(basis[i])) return static_cast<std::int32_t>(i);
        draw -= static_cast<float>(basis[i]);
    }
    return static_cast<std::int32_t>(basis.size() - 1);
}

}  // namespace Vessa
