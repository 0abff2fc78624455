#pragma once
// Seedable random numbers of the running World.
#include <cstdint>

namespace engine {

class Random {
public:
    // Whole number in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Fraction in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Fraction in [0, 1], both ends included.
    static float value();
    static void InitState(uint64_t seed);
};

// xoshiro256** generator; small, fast and reproducible across platforms.
class RandomState {
public:
    explicit RandomState(uint64_t seed = 1) { seed_(seed); }
    void seed_(uint64_t seed);
    uint64_t next();
    // Uniform in [0, n) without modulo bias.
    uint64_t below(uint64_t n);

private:
    uint64_t s_[4];
};

} // namespace engine
