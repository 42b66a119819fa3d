/*
 * Pins the exact text NumbersTools gives for game amounts, money, head counts and percentages,
 * together with its digit counting. Amounts below a million are written out with commas, while
 * larger ones are cut to two decimals and take a suffix from a list. Many cases sit where binary
 * doubles and decimal text part ways: values stored just under a power of ten, halves that are not
 * exact, and rounding that carries into a new digit. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/NumbersTools.h"

namespace brickvale {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ShortCase {
  double value;
  const char* withDecimals;
  const char* withoutDecimals;
};

// Both formatters run over each row. Leaving out decimals touches only the amounts below a
// million: 123456 loses its ".00", while 2500000 is "2.50m" in both columns. Zero has no decimals
// in either.
TEST(NumbersTools, ShortNotationAcrossTheRanges) {
  const ShortCase cases[] = {
      {0.0, "0", "0"},
      {0.5, "0.50", "0"},
      {7.0, "7.00", "7"},
      {1234.567, "1,234.57", "1,234"},
      {123456.0, "123,456.00", "123,456"},
      {999999.99, "999,999.99", "999,999"},
      {1000000.0, "1.00m", "1.00m"},
      {1239999.0, "1.23m", "1.23m"},
      {2500000.0, "2.50m", "2.50m"},
      {12345678.0, "12.34m", "12.34m"},
      {123456789.0, "123.45m", "123.45m"},
      {1.5e9, "1.50b", "1.50b"},
      {1e12, "1.00t", "1.00t"},
      {1e15, "1.00AA", "1.00AA"},
      {1e18, "1.00AB", "1.00AB"},
      {1e63, "1.00AR", "1.00AR"},  // straight from AP to AR
      {1e69, "1.00AT", "1.00AT"},
      {45.6e9, "45.60b", "45.60b"},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumbersTools::FormatShort(c.value), c.withDecimals);
    EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(c.value), c.withoutDecimals);
  }
}

TEST(NumbersTools, EverySuffixCoversThreeDigitCounts) {
  // Mantissas whose cut digits cannot flip, whichever side of the decimal value the double lies.
  for (size_t i = 1; i < NumbersTools::ShortScales.size(); ++i) {
    // Suffix i stands for 10^(3i+3), so index 1 is a million. Index 0 would be the thousands,
    // which the short form writes in full, and so the loop starts at 1.
    const double power = std::pow(10.0, 3 * static_cast<int>(i) + 3);
    SCOPED_TRACE(i);
    const std::string suffix(NumbersTools::ShortScales[i]);
    EXPECT_EQ(NumbersTools::FormatShort(1.234567 * power), "1.23" + suffix);
    EXPECT_EQ(NumbersTools::FormatShort(12.34567 * power), "12.34" + suffix);
    EXPECT_EQ(NumbersTools::FormatShort(123.4567 * power), "123.45" + suffix);
  }
}

TEST(NumbersTools, DecimalsAreRoundedBelowAMillionAndCutAbove) {
  EXPECT_EQ(NumbersTools::FormatShort(0.125), "0.13");  // an exact half rounds up
  EXPECT_EQ(NumbersTools::FormatShort(0.995), "0.99");  // stored just below the half
  EXPECT_EQ(NumbersTools::FormatShort(0.005), "0.01");  // stored just above it
  // Stored as 1000.00499...: multiplying by 100 in floating point would round it up to 100000.5.
  EXPECT_EQ(NumbersTools::FormatShort(1000.005), "1,000.00");
  // A positive amount too small to show still gets its decimals; the bare "0" is what zero itself
  // gives.
  EXPECT_EQ(NumbersTools::FormatShort(1e-300), "0.00");
  EXPECT_EQ(NumbersTools::FormatShort(std::numeric_limits<double>::denorm_min()), "0.00");
  // Rounding would give "2.00m" here, showing more than the player has.
  EXPECT_EQ(NumbersTools::FormatShort(1999999.0), "1.99m");
  // Cutting also keeps the suffix right, since rounding 999.999999 would give "1000.00m".
  EXPECT_EQ(NumbersTools::FormatShort(999999999.0), "999.99m");
  // Without decimals the whole part is cut, not rounded, unless the hundredths carry into it.
  EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(7.99), "7");
  // Hundredths are rounded first, so 7.996 becomes 8.00 and is then cut to 8, while 7.99 stays as
  // it is and is cut to 7.
  EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(7.996), "8");
}

TEST(NumbersTools, DigitsComeFromTheRenderedText) {
  // log10 rounds these up to the next power of ten, which used to show them ten times too large.
  EXPECT_EQ(NumbersTools::FormatShort(99999999999999991611392.0), "99.99AC");
  EXPECT_EQ(NumbersTools::FormatShort(999999999999999.9), "999.99t");
  // Rounding to hundredths carries into a new digit.
  EXPECT_EQ(NumbersTools::FormatShort(999.996), "1,000.00");
  // The rounded text is 1000000.00, which has seven whole digits, so the suffix has to be chosen
  // after rounding and not from the raw value.
  EXPECT_EQ(NumbersTools::FormatShort(999999.996), "1.00m");
  // The same order applies above a million: rounding to hundredths gives 10000000.00 before the
  // cut, where cutting the raw value would give "9.99m".
  EXPECT_EQ(NumbersTools::FormatShort(9999999.996), "10.00m");
  EXPECT_EQ(NumbersTools::FormatShort(0.996), "1.00");
}

TEST(NumbersTools, HugeValuesKeepTheLastSuffixAndGrowInFront) {
  // The last suffix stands for 10^69, so 1.5e72 is 1500 of them. The digits in front of a suffix
  // are not grouped with commas.
  EXPECT_EQ(NumbersTools::FormatShort(1.5e72), "1500.00AT");
  EXPECT_EQ(NumbersTools::FormatShort(1e73), "9999.99AT");     // the double is just below 10^73
  EXPECT_EQ(NumbersTools::FormatShort(2e75), "1999999.99AT");  // 76 digits, stored below 2 x 10^75

  const std::string largest = NumbersTools::FormatShort(std::numeric_limits<double>::max());
  // 309 whole digits, 69 of them taken by the suffix.
  ASSERT_EQ(largest.size(), 240u + 3u + 2u);
  EXPECT_EQ(largest.substr(0, 10), "1797693134");
  // The text ends in a point, two decimals and a two-letter suffix. The size is asserted first
  // because substr throws when the start lies past the end.
  EXPECT_EQ(largest.substr(240), ".33AT");
}

TEST(NumbersTools, NonFiniteAndNegativeValues) {
  EXPECT_EQ(NumbersTools::FormatShort(kInfinity), "\xE2\x88\x9E");
  EXPECT_EQ(NumbersTools::FormatShort(-kInfinity), "-\xE2\x88\x9E");
  // NaN and negative zero both fall back to the plain "0".
  EXPECT_EQ(NumbersTools::FormatShort(std::nan("")), "0");
  EXPECT_EQ(NumbersTools::FormatShort(-0.0), "0");
  EXPECT_EQ(NumbersTools::FormatShort(-1234.5), "-1,234.50");
  // The sign belongs to the value and not to the digits left after the cut, so -0.5 keeps its
  // minus although the whole part is 0.
  EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(-0.5), "-0");
  EXPECT_EQ(NumbersTools::FormatShort(-1.5e9), "-1.50b");
  // Only the start is compared, as the full text runs to more than two hundred characters.
  EXPECT_EQ(NumbersTools::FormatShort(-1e300).substr(0, 3), "-10");
}

TEST(NumbersTools, OtherSuffixLists) {
  // The first entry of a list stands for thousands, so 2.5e6 takes the second and 7.25e9 the
  // third. Past the end of the list the last suffix stays and the number in front grows.
  constexpr std::array<std::string_view, 3> kScales{"K", "M", "B"};
  EXPECT_EQ(NumbersTools::FormatedText(2.5e6, kScales, true), "2.50M");
  EXPECT_EQ(NumbersTools::FormatedText(7.25e9, kScales, false), "7.25B");
  EXPECT_EQ(NumbersTools::FormatedText(1.5e12, kScales, true), "1500.00B");
  // With no suffix at all the number is written in full.
  EXPECT_EQ(NumbersTools::FormatedText(12345678.9, {}, true), "12345678.90");
  EXPECT_EQ(NumbersTools::FormatedText(1234.5, {}, false), "1,234");
}

TEST(NumbersTools, IntegerOverloads) {
  EXPECT_EQ(NumbersTools::FormatShort(0), "0");
  EXPECT_EQ(NumbersTools::FormatShort(1500), "1,500.00");
  EXPECT_EQ(NumbersTools::FormatShort(std::numeric_limits<int>::max()), "2.14b");
  // The magnitude 2147483648 does not fit in an int, so the value must be widened before its sign
  // is taken off.
  EXPECT_EQ(NumbersTools::FormatShort(std::numeric_limits<int>::min()), "-2.14b");
  EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(123456), "123,456");
  EXPECT_EQ(NumbersTools::FormatedShortTextWithoutDecimals(2500000), "2.50m");
}

// Each text starts with a sprite tag, a different one for money and for people. Money keeps its
// decimals, while people are cut to whole numbers: 12.7 shows as 12.
TEST(NumbersTools, MoneyAndPeople) {
  EXPECT_EQ(NumbersTools::MoneyShort(0.0), "<sprite=3>0");
  EXPECT_EQ(NumbersTools::MoneyShort(1500.0), "<sprite=3>1,500.00");
  EXPECT_EQ(NumbersTools::MoneyShort(12345678.0), "<sprite=3>12.34m");
  EXPECT_EQ(NumbersTools::PeopleShort(12.0), "<sprite=6>12");
  EXPECT_EQ(NumbersTools::PeopleShort(12.7), "<sprite=6>12");
  EXPECT_EQ(NumbersTools::PeopleShort(0.0), "<sprite=6>0");
}

// The fraction is multiplied by 100 and rounded to one decimal, which is dropped when it is zero.
// So 0.12345 gives 12.3, 0.9999 rounds up to 100, and -0.0001 rounds to zero and loses its minus.
TEST(NumbersTools, Percents) {
  const std::pair<double, const char*> cases[] = {
      {0.2, "20%"},
      {0.125, "12.5%"},
      {0.0, "0%"},
      {1.0, "100%"},
      {0.12345, "12.3%"},
      {0.00049, "0%"},
      {0.9999, "100%"},
      {-0.5, "-50%"},
      {-0.0001, "0%"},
      {2.5, "250%"},
      {1e20, "10000000000000000000000%"},
      {std::nan(""), "0%"},
      {kInfinity, "\xE2\x88\x9E%"},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(NumbersTools::Percents(value), expected);
  }
}

TEST(NumbersTools, CountDigitsAndOrderOfMagnitude) {
  // Counts the digits of the whole part, so anything below 1, negative numbers included, has none.
  EXPECT_EQ(NumbersTools::CountDigits(999.0), 3);
  EXPECT_EQ(NumbersTools::CountDigits(1000.0), 4);
  EXPECT_EQ(NumbersTools::CountDigits(1.0), 1);
  EXPECT_EQ(NumbersTools::CountDigits(0.5), 0);
  EXPECT_EQ(NumbersTools::CountDigits(-50.0), 0);
  // log10 gives one digit too many for these.
  EXPECT_EQ(NumbersTools::CountDigits(999.9999999999999), 3);
  EXPECT_EQ(NumbersTools::CountDigits(99999999999999991611392.0), 23);
  EXPECT_EQ(NumbersTools::CountDigits(1e300), 301);
  EXPECT_EQ(NumbersTools::CountDigits(std::nan("")), 0);
  EXPECT_EQ(NumbersTools::CountDigits(kInfinity), std::numeric_limits<int>::max());

  // The result is a hundred times the base-ten logarithm, cut to a whole number: log10(2) is
  // 0.301, which gives 30, and log10(1.5e9) is 9.176, which gives 917. Values below 1 give 0
  // instead of a negative number.
  EXPECT_EQ(NumbersTools::ToOoM(1.0), 0);
  EXPECT_EQ(NumbersTools::ToOoM(2.0), 30);
  EXPECT_EQ(NumbersTools::ToOoM(1000.0), 300);
  EXPECT_EQ(NumbersTools::ToOoM(1.5e9), 917);
  EXPECT_EQ(NumbersTools::ToOoM(0.5), 0);
  EXPECT_EQ(NumbersTools::ToOoM(std::nan("")), 0);
  EXPECT_EQ(NumbersTools::ToOoM(kInfinity), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace brickvale
