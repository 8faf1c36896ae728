// The random draws of the rows (the gacha dice's level and rank-experience bands).
//
// STAND-IN: the weighted pick below is the game's shared RandomInBasisPoint and the source is the
// game's injectable random generator; both belong to the core layer and replace these once they
// are in main.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace Vessa {

class IRowRandom
{
public:
    virtual ~IRowRandom() = default;
    // A uniform float in [0, 1], both ends included.
    virtual float Value() = 0;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
};

// A seeded Mersenne twister; the default source of the rows is one with a fixed seed.
class RowRandom final : public IRowRandom
{
public:
    explicit RowRandom(std::uint32_t seed = 5489u) : m_engine(seed) {}
    float Value() override;
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

    static RowRandom& Default();

private:
    std::mt19937 m_engine;
};

// The weighted pick: weights scaled to basis points (10000 in total, truncated), one draw of
// total × Value() walked over them; 0 for an empty list or a zero sum, the last index when the
// draw reaches the total. Single precision where the original rule says float.
std::int32_t RandomInBasisPoint(std::span<const std::int32_t> weights, IRowRandom& random);

}  // namespace Vessa
