/*
 * Produces pseudo-random numbers from the state words in s_, which reseed() fills from one seed,
 * so the same seed gives the same sequence. rand() and random() both draw through next(), which
 * counts the draws. rng() hands out one shared generator, and nothing here locks it.
 */
#include "engine/Rng.h"

#include <random>

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Rng::reseed(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
    draws_ = 0;
}

// xoshiro256**
std::uint64_t Rng::next() {
    ++draws_;
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Rng::rand(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely.
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    // A multiple of bound: for n = 10 the remainder is 5, so values from UINT64_MAX - 5 up are
    // drawn again. One call can thus count several draws.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = next();
    while (v >= limit);
    return static_cast<int>(v % bound);
}

double Rng::random() {
    // The top 53 bits fill a double's precision, so the result is at least 0 and stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

Rng& rng() {
    static Rng shared;
    return shared;
}

} // namespace engine
