/*
 * Builds spans from floating-point amounts and does the arithmetic that has to stop at the ends of
 * the 64-bit tick range.
 */
#include "platform/TimeSpan.h"

#include <cmath>

namespace platform {
namespace {

TimeSpan FromTicks(double ticks) {
  // The NaN and range tests must precede the cast, since converting an unrepresentable double to
  // int64_t is undefined.
  if (std::isnan(ticks)) return TimeSpan();
  // 2^63 is exactly representable; anything at or past it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (ticks >= kLimit) return TimeSpan::MaxValue();
  if (ticks <= -kLimit) return TimeSpan::MinValue();
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // FromTicks would saturate an infinity, so it is turned into zero first.
  if (std::isinf(seconds)) return TimeSpan();
  return FromTicks(std::round(seconds * kTicksPerSecond));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  if (std::isinf(milliseconds)) return TimeSpan();
  return FromTicks(std::round(milliseconds * kTicksPerMillisecond));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t result = 0;
  // A sum overflows only when both signs agree, so the sign of one operand tells which end was
  // passed.
  if (__builtin_add_overflow(_ticks, other._ticks, &result))
    return other._ticks > 0 ? MaxValue() : MinValue();
  return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t result = 0;
  if (__builtin_sub_overflow(_ticks, other._ticks, &result))
    return other._ticks < 0 ? MaxValue() : MinValue();
  return TimeSpan(result);
}

TimeSpan TimeSpan::operator-() const {
  // The minimum has no positive counterpart in int64_t.
  return _ticks == MinValue()._ticks ? MaxValue() : TimeSpan(-_ticks);
}

}  // namespace platform
