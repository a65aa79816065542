#pragma once
// The one source of randomness. Seedable, so a seed plus an input script replays a run exactly.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class Rng {
  public:
    explicit Rng(std::uint64_t seed = 0x5eed) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next(); // raw 64 bits
    int rand(int n);      // uniform in 0..n-1; 0 when n <= 0
    double random();      // uniform in [0, 1)
    bool chance(int percent) { return percent > rand(100); }
    // Raw numbers drawn since the last seed: two runs that drew alike are in the same state.
    std::uint64_t draws() const { return draws_; }

  private:
    std::uint64_t s_[4]{};
    std::uint64_t draws_ = 0;
};

// A seed from the system's entropy, for a run that is not meant to be replayed.
std::uint64_t entropySeed();

// The shared generator every game system draws from.
Rng& rng();
inline int rand(int n) {
    return rng().rand(n);
}
inline double random() {
    return rng().random();
}
// A chance c in whole percent succeeds when c > rand(100): certain from 100, never at 0 or below.
inline bool chance(int percent) {
    return rng().chance(percent);
}

// Uniform choice among the given values.
template <typename T> T choose(std::initializer_list<T> values) {
    return *(values.begin() + rng().rand(static_cast<int>(values.size())));
}
template <typename T> const T& choose(const std::vector<T>& values) {
    return values[static_cast<std::size_t>(rng().rand(static_cast<int>(values.size())))];
}

} // namespace engine
