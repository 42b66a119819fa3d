#pragma once

#include <string>

#include "platform/TimeSpan.h"

namespace brickvale {

// Durations as their two largest non-zero units among whole days, hours (0-23), minutes (0-59) and
// seconds (0-59). The two need not be neighbours: two days and seven seconds read "2d 7s". Negative
// components count as zero, so a negative span reads like a zero one.
class TimeTools {
 public:
  // "2d 5h", "3m 10s"; with the clock icon in front when showClockSprite is set. A zero span gives ""
  // without the clock and the clock followed by "0s" with it.
  static std::string FormatShort(platform::TimeSpan span, bool showClockSprite);
  // "1 day 3 hours", "5 minutes 1 second"; "0s" for a zero span.
  static std::string FormatLong(platform::TimeSpan span);
};

}  // namespace brickvale
