/*
 * Converts between a tick count and calendar fields, Unix time, the 64-bit save form and ISO 8601
 * text. Input that names no valid instant gives an empty optional, while the Unix conversions and
 * the arithmetic saturate at the ends of the range. The private constructor checks nothing, so
 * each path that calls it must first have proved or clamped its ticks. Calendar work is left to
 * std::chrono, reached by counting whole days from 1970.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// kMaxTicks is below 2^62, so a valid tick count never reaches the two kind bits and can be
// combined with them by a plain OR.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcKind = uint64_t{1} << 62;

int64_t Clamp(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

std::chrono::year_month_day CivilDate(int64_t ticks) {
  // Both counts are cut to whole days before subtracting. Dividing the difference instead would
  // round towards zero and put times before 1970 on the wrong day. Tick 0 gives -719162, which is
  // 0001-01-01.
  const int64_t daysSinceEpoch =
      ticks / TimeSpan::kTicksPerDay - DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(daysSinceEpoch)));
}

// Reads exactly `count` decimal digits at `pos`; -1 when any of them is not a digit.
int Digits(std::string_view text, size_t pos, size_t count) {
  // There is no bounds check: the caller must know that the text reaches pos + count. Up to nine
  // digits fit the int; the callers here ask for seven at most.
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromDateAndTime(int year, int month, int day, int hour, int minute,
                                                  int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The range checks above let through days that a month lacks, such as 30 February or 29 February
  // 2023; ok() catches them.
  if (!date.ok()) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  return DateTime(kUnixEpochTicks + days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                  minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  if (std::isinf(seconds)) return seconds > 0 ? MaxValue() : MinValue();
  return DateTime(kUnixEpochTicks) + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // Bounding the input first keeps the multiplication and the added epoch within 64 bits: their
  // sum stays below 3.8e18, against a limit of about 9.2e18. Clamp then brings it into the date
  // range.
  constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
  if (milliseconds > kLimit) return MaxValue();
  if (milliseconds < -kLimit) return MinValue();
  return DateTime(Clamp(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond));
}

uint64_t DateTime::ToBinary() const {
  return static_cast<uint64_t>(_ticks) | kUtcKind;
}

std::optional<DateTime> DateTime::FromBinary(uint64_t binary) {
  // The 62 bits can hold values past kMaxTicks, so the range check in FromTicks is still needed.
  return FromTicks(static_cast<int64_t>(binary & kTicksMask));
}

std::string DateTime::ToIso8601() const {
  const std::chrono::year_month_day date = CivilDate(_ticks);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), Hour(), Minute(),
                Second(), static_cast<long long>(_ticks % TimeSpan::kTicksPerSecond));
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  // "YYYY-MM-DDTHH:MM:SS" is 19 characters; the fraction and the "Z" follow.
  if (text.size() < 20 || text.back() != 'Z') return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 5, 2);
  const int day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2);
  const int minute = Digits(text, 14, 2);
  const int second = Digits(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;

  int64_t fraction = 0;
  const size_t fractionEnd = text.size() - 1;
  if (fractionEnd > 19) {
    const size_t digits = fractionEnd - 20;
    if (text[19] != '.' || digits < 1 || digits > 7) return std::nullopt;
    const int value = Digits(text, 20, digits);
    if (value < 0) return std::nullopt;
    fraction = value;
    // Scales the fraction to seven digits, that is to ticks: ".5" is read as 5 and multiplied by
    // ten six times, giving 5,000,000.
    for (size_t i = digits; i < 7; ++i) fraction *= 10;
  }

  const std::optional<DateTime> whole = FromDateAndTime(year, month, day, hour, minute, second);
  if (!whole) return std::nullopt;
  // The fraction is at most 9,999,999 ticks, less than a second, so even the last second of year
  // 9999 ends exactly at kMaxTicks.
  return DateTime(whole->_ticks + fraction);
}

double DateTime::ToUnixSeconds() const {
  // A double holds whole ticks exactly up to 2^53, about 28 years either side of 1970; further out
  // the last ticks are rounded.
  return static_cast<double>(_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
  return static_cast<int>(CivilDate(_ticks).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
  int64_t result = 0;
  // _ticks is never negative, so only a positive span can overflow here; sums that fit but leave
  // the date range are clamped below.
  if (__builtin_add_overflow(_ticks, span.Ticks(), &result))
    return span.Ticks() > 0 ? MaxValue() : MinValue();
  return DateTime(Clamp(result));
}

DateTime DateTime::operator-(TimeSpan span) const {
  int64_t result = 0;
  // Subtracting directly, not adding the negated span, matters for the lowest 64-bit value, which
  // has no positive counterpart.
  if (__builtin_sub_overflow(_ticks, span.Ticks(), &result))
    return span.Ticks() < 0 ? MaxValue() : MinValue();
  return DateTime(Clamp(result));
}

}  // namespace platform
