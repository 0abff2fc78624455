/*
 * Draws random numbers from the generator held by the current World, so draws made through Random
 * share one sequence, and the same seed with the same order of calls repeats it. Integer ranges go
 * through below() and fractions through value(); both end in next(), which advances the four state
 * words.
 */
#include "platform/engine/Random.h"

#include "platform/engine/World.h"

namespace engine {

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// splitmix advances the seed by reference, so the four words all differ and can't all be zero, a
// state next() would never leave.
void RandomState::seed_(uint64_t seed) {
    for (auto& s : s_)
        s = splitmix(seed);
}

uint64_t RandomState::next() {
    auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

uint64_t RandomState::below(uint64_t n) {
    if (n <= 1) return 0;
    // A multiple of n, so each remainder is equally likely below it. For n = 10 the limit ends in
    // 610, and draws from there up are thrown away.
    uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return r % n;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span can exceed int. Range(-2, 3) has span 5 and yields -2 to
    // 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(World::current().random().below(span)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
    uint64_t bits = World::current().random().next() >> 40;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::InitState(uint64_t seed) {
    World::current().random().seed_(seed);
}

} // namespace engine
