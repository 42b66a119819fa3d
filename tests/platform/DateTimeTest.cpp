/*
 * Pins down a calendar date held as a count of 100-nanosecond ticks from the start of year 1. The
 * tests convert it to and from civil fields, ISO 8601 text, Unix time and a 64-bit binary form.
 * Bad input is handled in two ways: building from fields, ticks, text or binary gives an empty
 * optional, while arithmetic and Unix conversions clamp to the smallest or largest date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace platform {
namespace {

// Builds a date known to exist; value() throws std::bad_optional_access on an impossible one, so a
// mistake in a test's own date shows up at once.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromDateAndTime(year, month, day, hour, minute, second).value();
}

TEST(DateTime, CivilFieldsMatchTicksAndIsoText) {
  struct Case {
    DateTime date;
    int64_t ticks;
    const char* iso;
  };
  const Case cases[] = {
      {DateTime::MinValue(), 0, "0001-01-01T00:00:00.0000000Z"},
      {At(1970, 1, 1), DateTime::kUnixEpochTicks, "1970-01-01T00:00:00.0000000Z"},
      {At(2000, 2, 29, 23, 59, 59), 630'874'655'990'000'000, "2000-02-29T23:59:59.0000000Z"},
      {At(2024, 3, 1, 12), 638'448'912'000'000'000, "2024-03-01T12:00:00.0000000Z"},
      {DateTime::MaxValue(), DateTime::kMaxTicks, "9999-12-31T23:59:59.9999999Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iso);
    EXPECT_EQ(c.date.Ticks(), c.ticks);
    EXPECT_EQ(c.date.ToIso8601(), c.iso);
    EXPECT_EQ(DateTime::ParseIso8601(c.iso), c.date);
  }
  const DateTime leap = At(2000, 2, 29, 23, 58, 7);
  EXPECT_EQ(leap.Year(), 2000);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.Hour(), 23);
  EXPECT_EQ(leap.Minute(), 58);
  EXPECT_EQ(leap.Second(), 7);
}

TEST(DateTime, RejectsDatesThatDoNotExist) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  // One field is wrong per row. 1900 divides by 100 but not by 400, so it has no 29 February, and
  // second 60 is refused, which leaves no room for leap seconds.
  const Case cases[] = {{0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
                        {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                        {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0},
                        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::FromDateAndTime(c.year, c.month, c.day, c.hour, c.minute, c.second), std::nullopt)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(DateTime, ParsesFractionsAndRejectsEverythingElse) {
  const DateTime base = At(2025, 6, 14, 8, 15, 42);
  EXPECT_EQ(DateTime::ParseIso8601("2025-06-14T08:15:42.1234567Z"), base + TimeSpan(1'234'567));
  // The digits count by place, not as a whole number: .5 is half a second, or 5,000,000 ticks, not
  // 5.
  EXPECT_EQ(DateTime::ParseIso8601("2025-06-14T08:15:42.5Z"), base + TimeSpan(5'000'000));
  EXPECT_EQ(DateTime::ParseIso8601("2025-06-14T08:15:42Z"), base);
  EXPECT_EQ((base + TimeSpan(1'234'567)).ToIso8601(), "2025-06-14T08:15:42.1234567Z");

  // A fraction has one to seven digits after a point, the Z is required, and even a zero offset
  // such as +00:00 is not taken in its place.
  const char* rejected[] = {"",
                            "2025-06-14T08:15:42",
                            "2025-06-14T08:15:42.1234567",
                            "2025-06-14T08:15:42.12345678Z",
                            "2025-06-14T08:15:42.Z",
                            "2025-06-14T08:15:42,5Z",
                            "2025-06-14 08:15:42Z",
                            "2025-6-14T08:15:42Z",
                            "2025-06-14T08:15:42+00:00",
                            "2025-06-14T08:15:4xZ",
                            "2025-06-31T08:15:42Z",
                            "0000-01-01T00:00:00Z",
                            "2025-06-14T24:00:00Z",
                            "2025-06-14T08:15:42.12a4567Z",
                            " 2025-06-14T08:15:42Z"};
  for (const char* text : rejected)
    EXPECT_EQ(DateTime::ParseIso8601(text), std::nullopt) << '"' << text << '"';
}

TEST(DateTime, ArithmeticSaturatesAtTheEndsOfTheRange) {
  const DateTime date = At(2024, 3, 1, 12);
  EXPECT_EQ(date + TimeSpan(0, 3, 0, 0), At(2024, 3, 1, 15));
  EXPECT_EQ(date - TimeSpan(1, 0, 0, 0), At(2024, 2, 29, 12));
  EXPECT_EQ(At(2024, 3, 1, 15) - date, TimeSpan(0, 3, 0, 0));
  EXPECT_EQ(date - At(2024, 3, 1, 15), TimeSpan(0, -3, 0, 0));

  // The largest span added to a date in 2024 goes far past year 9999, so the sum has to be clamped
  // without first overflowing. A negative span turns the direction round, so subtracting the
  // smallest span ends at the latest date.
  EXPECT_EQ(date + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(date - TimeSpan::MaxValue(), DateTime::MinValue());
  EXPECT_EQ(date + TimeSpan::MinValue(), DateTime::MinValue());
  EXPECT_EQ(date - TimeSpan::MinValue(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::kMaxTicks));
}

TEST(DateTime, ConvertsUnixTimeAndSaturatesOutOfRange) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0.0), At(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1'709'294'400.0), At(2024, 3, 1, 12));
  // A day and half a second before the epoch: 31 December 1969 at midnight, less 5,000,000 ticks,
  // is 30 December at 23:59:59.5.
  EXPECT_EQ(DateTime::FromUnixSeconds(-86'400.5), At(1969, 12, 31) - TimeSpan(5'000'000));
  EXPECT_DOUBLE_EQ(At(2024, 3, 1, 12).ToUnixSeconds(), 1'709'294'400.0);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'294'400'123), At(2024, 3, 1, 12) + TimeSpan(1'230'000));

  EXPECT_EQ(DateTime::FromUnixSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(-1e300), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue());
  // NaN compares false with both limits, so clamping by comparison cannot place it; the expected
  // answer is the epoch.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::nan("")), At(1970, 1, 1));
  // About 2,218 years before 1970 is earlier than year 1, although the tick count, around -7e17,
  // would still fit in 64 bits.
  EXPECT_EQ(DateTime::FromUnixSeconds(-7e10), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
}

TEST(DateTime, BinaryFormCarriesTheUtcKindAndIgnoresItOnRead) {
  const DateTime date = At(2024, 3, 1, 12);
  // The top two bits carry the kind and the low 62 the ticks; kMaxTicks, about 3.16e18, is below
  // 2^62, about 4.61e18, so the two do not overlap.
  constexpr uint64_t kUtc = uint64_t{1} << 62;
  EXPECT_EQ(date.ToBinary(), static_cast<uint64_t>(date.Ticks()) | kUtc);
  for (uint64_t kind : {uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{3}}) {
    EXPECT_EQ(DateTime::FromBinary(static_cast<uint64_t>(date.Ticks()) | kind << 62), date)
        << "kind " << kind;
  }
  EXPECT_EQ(DateTime::FromBinary(DateTime::MaxValue().ToBinary()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromBinary(static_cast<uint64_t>(DateTime::kMaxTicks + 1) | kUtc), std::nullopt);
  EXPECT_EQ(DateTime::FromTicks(-1), std::nullopt);
  EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks + 1), std::nullopt);
}

}  // namespace
}  // namespace platform
