#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace platform {

// A UTC instant counted in 100-nanosecond ticks since 0001-01-01T00:00:00Z, the model of the save
// format's date-times. Every value lies in [MinValue, MaxValue]: arithmetic saturates at the ends,
// so an edited save can never push a date out of range or wrap it around.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999Z
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01T00:00:00Z.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  // Empty when the ticks lie outside [0, kMaxTicks].
  static std::optional<DateTime> FromTicks(int64_t ticks);
  // Empty for a date that does not exist (month 13, 30 February, year 0) or a time past 23:59:59.
  static std::optional<DateTime> FromDateAndTime(int year, int month, int day, int hour = 0, int minute = 0,
                                                 int second = 0);
  // Seconds since 1970-01-01T00:00:00Z, rounded to the tick; saturates at the range, NaN gives the epoch.
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);

  // The save format's 64-bit form: the ticks in the low 62 bits, the kind in the top two. Written
  // with the UTC kind; read with the kind ignored, since the game stores UTC only. Empty when the
  // ticks lie past MaxValue.
  uint64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(uint64_t binary);

  // "2025-06-14T08:15:42.1234567Z": always seven fractional digits.
  std::string ToIso8601() const;
  // Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of one to seven digits and a required
  // trailing "Z". Empty for anything else.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  double ToUnixSeconds() const;
  int Year() const;
  int Month() const;  // 1-12
  int Day() const;    // 1-31
  constexpr int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
  constexpr int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
  constexpr int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  // Exact: the difference of two dates in range always fits a TimeSpan.
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}

  int64_t _ticks = 0;
};

}  // namespace platform
