#pragma once
// A random generator whose draws the test scripts, installed for the test's scope.

#include <cmath>
#include <cstdint>
#include <deque>

#include "engine/random/random.h"

namespace korvane::testing {

class ScriptedRandom : public engine::RandomGenerator {
public:
    ScriptedRandom() { engine::Random::Install(this); }
    ~ScriptedRandom() override { engine::Random::Install(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The next Random::Value() gives `fraction` (rounded down to 24 bits), in [0, 1).
    void PushValue(double fraction)
    {
        bits.push_back(static_cast<std::uint64_t>(std::floor(fraction * 16777216.0)) << 40);
    }
    // The next Random::Range(lo, lo + span) gives lo + r.
    void PushRange(std::uint32_t r, std::uint32_t span)
    {
        const double x = (static_cast<double>(r) + 0.5) * 4294967296.0 / span;
        bits.push_back(static_cast<std::uint64_t>(x) << 32);
    }

    std::uint64_t NextUInt64() override
    {
        if (bits.empty())
            return engine::RandomGenerator::NextUInt64();
        const std::uint64_t next = bits.front();
        bits.pop_front();
        return next;
    }

private:
    std::deque<std::uint64_t> bits;
};

} // namespace korvane::testing
