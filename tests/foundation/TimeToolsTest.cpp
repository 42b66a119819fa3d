/*
 * Runs one table of time spans through the short format, with and without the sprite prefix, and
 * the long format. The table pins down which units appear, singular and plural names, and what a
 * span with nothing to show becomes.
 */
#include <gtest/gtest.h>

#include "foundation/TimeTools.h"

namespace brickvale {
namespace {

using platform::TimeSpan;

struct DurationCase {
  TimeSpan span;
  const char* shortText;
  const char* shortWithClock;
  const char* longText;
};

TEST(TimeTools, TheTwoLargestNonZeroUnits) {
  // Units that are zero are skipped, not counted as one of the two: 2 days, 0 hours, 5 minutes, 9
  // seconds gives "2d 5m", and the seconds are dropped. 24 hours carry over into "1d". The plain
  // short form of an empty span is "", while the other two say 0s.
  const DurationCase cases[] = {
      {TimeSpan(2, 0, 5, 9), "2d 5m", "<sprite=16>2d 5m", "2 days 5 minutes"},
      {TimeSpan(2, 0, 0, 7), "2d 7s", "<sprite=16>2d 7s", "2 days 7 seconds"},
      {TimeSpan(1, 2, 3, 4), "1d 2h", "<sprite=16>1d 2h", "1 day 2 hours"},
      {TimeSpan(1, 3, 0, 0), "1d 3h", "<sprite=16>1d 3h", "1 day 3 hours"},
      {TimeSpan(0, 1, 1, 0), "1h 1m", "<sprite=16>1h 1m", "1 hour 1 minute"},
      {TimeSpan(0, 3, 0, 10), "3h 10s", "<sprite=16>3h 10s", "3 hours 10 seconds"},
      {TimeSpan(0, 0, 5, 1), "5m 1s", "<sprite=16>5m 1s", "5 minutes 1 second"},
      {TimeSpan(0, 0, 0, 45), "45s", "<sprite=16>45s", "45 seconds"},
      {TimeSpan(0, 0, 0, 1), "1s", "<sprite=16>1s", "1 second"},
      {TimeSpan(0, 24, 0, 0), "1d", "<sprite=16>1d", "1 day"},
      {TimeSpan(), "", "<sprite=16>0s", "0s"},
      // Fractions of a second and negative spans show like a zero span.
      {TimeSpan(TimeSpan::kTicksPerSecond - 1), "", "<sprite=16>0s", "0s"},
      {TimeSpan(0, 0, 0, -30), "", "<sprite=16>0s", "0s"},
      {TimeSpan::MaxValue(), "10675199d 2h", "<sprite=16>10675199d 2h", "10675199 days 2 hours"},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.longText);
    EXPECT_EQ(TimeTools::FormatShort(c.span, false), c.shortText);
    EXPECT_EQ(TimeTools::FormatShort(c.span, true), c.shortWithClock);
    EXPECT_EQ(TimeTools::FormatLong(c.span), c.longText);
  }
}

}  // namespace
}  // namespace brickvale
