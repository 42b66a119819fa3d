#include "platform/Random.h"

#include <random>

#include "platform/RandomStream.h"

namespace platform {
namespace {

// xoshiro256**: small, fast and well distributed; seeded through splitmix64 as its authors advise.
struct Generator {
  uint64_t s[4] = {};
  uint64_t seed = 0;
  // How many times it has been seeded: the streams restart on every seeding, the same seed again
  // included (a test that seeds 7 after another that did must see the same streams).
  uint64_t seedings = 0;

  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Seed(uint64_t value) {
    seed = value;
    ++seedings;
    uint64_t x = value;
    for (auto& word : s) word = SplitMix(x);
  }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

// The ranges, one way for Random and every RandomStream.
template <typename Next>
int RangeOf(Next&& next, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely, whatever the span.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do {
    draw = next();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float UnitOf(uint64_t draw) {
  // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(draw >> 40) / 16777215.0f;
}

Generator& TheGenerator() {
  static Generator generator = [] {
    Generator g;
    g.Seed(Random::FreshSeed());
    return g;
  }();
  return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) {
  TheGenerator().Seed(seed);
}

uint64_t Random::Seed() {
  return TheGenerator().seed;
}

uint64_t Random::FreshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

int Random::Range(int minInclusive, int maxExclusive) {
  return RangeOf([] { return TheGenerator().Next(); }, minInclusive, maxExclusive);
}

float Random::value() {
  return UnitOf(TheGenerator().Next());
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

uint64_t RandomStream::Next() {
  if (!_seeded || _seeding != TheGenerator().seedings) {
    Generator generator;
    generator.Seed(Random::Seed() ^ (_salt * 0xD1B54A32D192ED03ull));
    for (int i = 0; i < 4; ++i) _s[i] = generator.s[i];
    _seeding = TheGenerator().seedings;
    _seeded = true;
  }
  Generator generator;
  for (int i = 0; i < 4; ++i) generator.s[i] = _s[i];
  const uint64_t draw = generator.Next();
  for (int i = 0; i < 4; ++i) _s[i] = generator.s[i];
  return draw;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  return RangeOf([this] { return Next(); }, minInclusive, maxExclusive);
}

float RandomStream::value() {
  return UnitOf(Next());
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

RandomStream& RandomStream::Movers() {
  static RandomStream movers(1);
  return movers;
}

RandomStream& RandomStream::Sounds() {
  static RandomStream sounds(2);
  return sounds;
}

}  // namespace platform
