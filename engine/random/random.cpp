#include "engine/random/random.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/codec/cipher.h"

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t EntropySeed()
{
    std::uint8_t bytes[8] = {};
    if (!codec::RandomBytes(bytes)) {
        std::random_device device;
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(device());
        }
    }
    std::uint64_t seed = 0;
    std::memcpy(&seed, bytes, sizeof(seed));
    return seed;
}

RandomGenerator* g_installed = nullptr;

} // namespace

void RandomGenerator::Seed(std::uint64_t seed)
{
    // SplitMix64 spreads any seed over the state and never yields the all-zero state.
    std::uint64_t x = seed;
    for (auto& word : m_state) {
        word = SplitMix64(x);
    }
}

void RandomGenerator::SetState(const State& state)
{
    m_state = state;
    if (m_state == State{}) {
        Seed(0); // all zero is xoshiro's one dead state
    }
}

std::uint64_t RandomGenerator::NextUInt64()
{
    auto& s = m_state;
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

int RandomGenerator::Range(int lo, int hi)
{
    if (hi <= lo) {
        return lo;
    }
    // Lemire's multiply-and-reject: an unbiased draw in [0, span) from 32 random bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    std::uint64_t m = (NextUInt64() >> 32) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = (NextUInt64() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

float RandomGenerator::Range(float lo, float hi)
{
    // 24 random bits over 0 .. 2^24 - 1, so that both 0 and 1 are reachable. The arithmetic is kept
    // in separate statements so no compiler fuses it into a multiply-add and changes the result.
    const auto k = static_cast<float>(NextUInt64() >> 40);
    const float u = k / 16777215.0f;
    const float span = hi - lo;
    const float offset = span * u;
    const float value = lo + offset;
    return std::clamp(value, std::min(lo, hi), std::max(lo, hi));
}

float RandomGenerator::Value()
{
    return static_cast<float>(NextUInt64() >> 40) * 0x1p-24f; // exact: a 24-bit integer over 2^24
}

Random::Point Random::InsideUnitCircle()
{
    RandomGenerator& g = Generator();
    // Rejection from the enclosing square: uniform over the disc, on average 1.27 tries. The cap only
    // matters for a scripted test generator that never lands inside (a real one fails 1000 tries
    // with odds far below 1e-600).
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const float x = g.Value() * 2.0f - 1.0f; // exact in float
        const float y = g.Value() * 2.0f - 1.0f;
        const float xx = x * x;
        const float yy = y * y;
        const float lengthSquared = xx + yy;
        if (lengthSquared <= 1.0f) {
            return {x, y};
        }
    }
    return {0.0f, 0.0f};
}

RandomGenerator& Random::Generator()
{
    if (g_installed != nullptr) {
        return *g_installed;
    }
    static RandomGenerator own(EntropySeed());
    return own;
}

void Random::Install(RandomGenerator* generator) { g_installed = generator; }

} // namespace engine
