#include "platform/Random.h"

#include <random>

#include "platform/RandomStream.h"

namespace platform {
namespace {

RandomStream& TheGenerator() {
  static RandomStream generator(Random::FreshSeed());
  return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) {
  TheGenerator().Seed(seed);
}

uint64_t Random::Seed() {
  return TheGenerator().seed();
}

uint64_t Random::FreshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

int Random::Range(int minInclusive, int maxExclusive) {
  return TheGenerator().Range(minInclusive, maxExclusive);
}

float Random::value() {
  return TheGenerator().value();
}

float Random::Range(float minInclusive, float maxInclusive) {
  return TheGenerator().Range(minInclusive, maxInclusive);
}

}  // namespace platform
