// The process-wide random source every random draw of the game goes through, so a test can seed it
// and replay a run. It is its own generator (xoshiro256**) with its own mapping to ranges, so a seed
// gives the same draws on every platform and standard library.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A xoshiro256** generator with the range mappings of Random. Use it directly for a private stream
// of draws; use Random for the shared one. A test may derive from it and override NextUInt64 to
// script exact draws (all bits set gives Range(lo, hi) == hi for floats, 0 gives lo).
class RandomGenerator {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
    virtual ~RandomGenerator() = default;
    RandomGenerator(const RandomGenerator&) = default;
    RandomGenerator& operator=(const RandomGenerator&) = default;

    // Restarts the sequence; every seed (0 included) gives a full-period state.
    void Seed(std::uint64_t seed);
    // The next 64 random bits; every other draw is made from these.
    virtual std::uint64_t NextUInt64();

    // Uniform integer in [lo, hi); lo when hi <= lo. Unbiased.
    int Range(int lo, int hi);
    // Uniform float in [lo, hi], both ends reachable; the ends may be given in either order.
    float Range(float lo, float hi);
    // Uniform float in [0, 1).
    float Value();

    State GetState() const { return m_state; }
    void SetState(const State& state);

private:
    State m_state{};
};

// The shared random source (main thread only). Seeded from the system's entropy at first use;
// tests seed it or swap in their own generator.
class Random {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    static void Seed(std::uint64_t seed) { Generator().Seed(seed); }
    // Uniform integer in [lo, hi); lo when hi <= lo.
    static int Range(int lo, int hi) { return Generator().Range(lo, hi); }
    // Uniform float in [lo, hi], both ends included.
    static float Range(float lo, float hi) { return Generator().Range(lo, hi); }
    // Uniform float in [0, 1). For a draw with both ends included use Range(0.0f, 1.0f).
    static float Value() { return Generator().Value(); }
    // Uniform point in the closed unit disc.
    static Point InsideUnitCircle();

    static RandomGenerator::State GetState() { return Generator().GetState(); }
    static void SetState(const RandomGenerator::State& state) { Generator().SetState(state); }

    // The generator draws come from: the installed one, else the process's own.
    static RandomGenerator& Generator();
    // Routes every draw to `generator` (not owned; it must outlive its installation) or, with
    // nullptr, back to the process's own generator.
    static void Install(RandomGenerator* generator);
};

// Seeds the shared source for a scope and puts the previous state back at its end, so a test's
// fixed draws leave no trace on other tests.
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(std::uint64_t seed) : m_saved(Random::GetState()) { Random::Seed(seed); }
    ~ScopedRandomSeed() { Random::SetState(m_saved); }
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

private:
    RandomGenerator::State m_saved;
};

} // namespace engine
