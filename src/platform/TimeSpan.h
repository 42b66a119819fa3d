#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace platform {

// A signed duration counted in 100-nanosecond ticks, the unit of the save format's date-times.
// Arithmetic saturates at the ends of the range instead of wrapping, so an edited save can never
// turn a huge duration into a negative one.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond) {}

  // Non-finite input gives zero; values beyond the range saturate.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

  constexpr int64_t Ticks() const { return _ticks; }
  // Whole components, truncated toward zero as the save format's own time span does.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((_ticks / kTicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((_ticks / kTicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((_ticks / kTicksPerSecond) % 60); }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace platform
