#include "platform/Random.h"

#include <random>

#include "platform/RandomStream.h"

namespace platform {
namespace {

struct SeededStream {
  RandomStream stream{0};
  uint64_t seed = 0;

  void Seed(uint64_t value) {
    seed = value;
    stream = RandomStream(value);
  }
};

SeededStream& TheGenerator() {
  static SeededStream generator = [] {
    SeededStream g;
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
  return TheGenerator().stream.Range(minInclusive, maxExclusive);
}

float Random::value() {
  return TheGenerator().stream.value();
}

float Random::Range(float minInclusive, float maxInclusive) {
  return TheGenerator().stream.Range(minInclusive, maxInclusive);
}

}  // namespace platform
