/*
 * Checks the global generator and separately seeded streams by their draws: one seed has to give
 * one sequence, ranges have to stay inside their bounds, and stream draws have to leave the global
 * sequence alone. The generator is state shared by the whole process, so each test seeds it before
 * drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "platform/RandomStream.h"

namespace platform {
namespace {

TEST(Random, SameSeedReplaysTheSameDraws) {
  auto draw = [] {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(Random::Range(0, 1000));
      values.push_back(Random::Range(-2.0f, 2.0f));
      values.push_back(Random::value());
    }
    return values;
  };
  Random::InitState(1234);
  auto first = draw();
  Random::InitState(1234);
  EXPECT_EQ(draw(), first);
  Random::InitState(1235);
  EXPECT_NE(draw(), first);
  EXPECT_EQ(Random::Seed(), 1235u);
}

TEST(Random, RangesKeepTheirBoundsAndCoverThem) {
  Random::InitState(7);
  std::vector<int> seen(11, 0);
  for (int i = 0; i < 20000; ++i) {
    int whole = Random::Range(0, 11);
    ASSERT_GE(whole, 0);
    ASSERT_LT(whole, 11);
    ++seen[whole];
    float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // 20,000 draws over 11 values average about 1,818 each, so 1,500 leaves room for chance, and the
  // fixed seed repeats the same counts on every run.
  for (int count : seen) EXPECT_GT(count, 1500) << "each of 0..10 comes up about 1 in 11";
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed range, like the empty one above, returns its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(RandomStream, EverySeedingRestartsItTheSameSeedAgainIncludedAndItNeverMovesRandom) {
  RandomStream stream(99);
  Random::InitState(7);
  const float first = stream.value();
  const float second = stream.value();
  Random::InitState(7);
  EXPECT_EQ(stream.value(), first) << "seeded again with the same seed: the stream starts over";
  EXPECT_EQ(stream.value(), second);

  Random::InitState(7);
  const float game = Random::value();
  Random::InitState(7);
  for (int i = 0; i < 5; ++i) stream.value();
  EXPECT_EQ(Random::value(), game) << "draws from a stream leave the game's own draws as they were";
  EXPECT_NE(RandomStream(98).value(), stream.value());
}

}  // namespace
}  // namespace platform
