/*
 * Draws a weighted index by scaling the weights to whole basis points and walking them with one
 * random number.
 */
#include "game/core/collections/collection_extensions.h"

#include <vector>

namespace korvane {

int CollectionExtension::RandomInBasisPoint(std::span<const int> weights)
{
    // Single precision throughout, as the shared tables' weights were tuned with it.
    float sum = 0.0f;
    for (int weight : weights)
        sum += static_cast<float>(weight);
    if (sum == 0.0f || weights.empty())
        return 0;

    const float factor = 10000.0f / sum;
    std::vector<int> basisPoints;
    basisPoints.reserve(weights.size());
    float total = 0.0f;
    for (int weight : weights) {
        const int points = static_cast<int>(factor * static_cast<float>(weight));
        basisPoints.push_back(points);
        total += static_cast<float>(points);
    }

    // Drawn from the truncated total, so rounding loss does not favour the last index: weights 1,
    // 1, 1 give 3333 each and 9999 in all. With weights 1, 1, 2 and a random value of 0.6, the
    // draw of 6000 drops to 3500, then 1000, and picks index 2.
    float draw = total * engine::Random::Value();
    for (std::size_t i = 0; i < basisPoints.size(); ++i) {
        const float points = static_cast<float>(basisPoints[i]);
        if (draw < points)
            return static_cast<int>(i);
        draw -= points;
    }
    return static_cast<int>(basisPoints.size()) - 1;
}

} // namespace korvane
