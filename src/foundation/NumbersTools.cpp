#include "foundation/NumbersTools.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/SpriteFont.h"

namespace brickvale {
namespace {

// The largest double has 309 whole digits.
constexpr int kMaxWholeDigits = 320;
constexpr std::string_view kInfinity = "\xE2\x88\x9E";  // U+221E, the infinity sign
// Below 2^57 the value times 100 still fits an unsigned 64-bit integer; above it every double is whole.
constexpr double kTwoPow57 = 144115188075855872.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DecimalLength(uint64_t n) {
  int length = 1;
  for (uint64_t bound = 10; length < 20 && n >= bound; bound *= 10) ++length;
  return length;
}

// Writes n in decimal at `out` ("0" for zero) and returns the number of digits.
int WriteDecimal(uint64_t n, char* out) {
  const int length = DecimalLength(n);
  char* p = out + length;
  while (n >= 100) {
    const auto pair = static_cast<size_t>(n % 100) * 2;
    n /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (n >= 10) {
    *--p = kDigitPairs[n * 2 + 1];
    *--p = kDigitPairs[n * 2];
  } else {
    *--p = static_cast<char>('0' + n);
  }
  return length;
}

// round(value * scale) with ties rounded up, computed exactly from the double's bits, because value * scale
// in floating point can itself round onto the half: 1000.005 is stored as 1000.00499..., yet times 100 gives
// exactly 100000.5. Needs 0 <= value < 2^57 and scale <= 100.
uint64_t RoundScaled(double value, uint64_t scale) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const auto biasedExponent = static_cast<int>(bits >> 52);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  if (biasedExponent != 0) mantissa |= uint64_t{1} << 52;
  // value = mantissa / 2^shift; subnormals share the exponent of the smallest normal.
  const int shift = 1075 - std::max(biasedExponent, 1);
  const uint64_t scaled = mantissa * scale;
  if (shift <= 0) return scaled << -shift;
  if (shift >= 64) return 0;  // below 2^60 / 2^64: rounds to zero
  return (scaled + (uint64_t{1} << (shift - 1))) >> shift;
}

// The whole digits of a finite value >= 0 rounded to 1/scale, written at `out` ("0" when the whole part is
// zero), with the remainder in `fraction`. Returns the number of digits.
int WriteRounded(double value, uint64_t scale, char* out, uint64_t& fraction) {
  if (value < kTwoPow57) {
    const uint64_t scaled = RoundScaled(value, scale);
    fraction = scaled % scale;
    return WriteDecimal(scaled / scale, out);
  }
  fraction = 0;
  if (value < kTwoPow64) return WriteDecimal(static_cast<uint64_t>(value), out);
  // Exact digits, not the shortest ones: the double nearest 1e23 is 99999999999999991611392 and must read
  // "99.99AC", not "100.00AC".
  const auto result = std::to_chars(out, out + kMaxWholeDigits, value, std::chars_format::fixed, 0);
  return static_cast<int>(result.ptr - out);
}

char* Append(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace

std::string NumbersTools::FormatedText(double value, std::span<const std::string_view> scales,
                                       bool decimals) {
  if (std::isnan(value) || value == 0.0) return "0";
  // Sign, whole digits, a comma, a point and two decimals.
  char text[kMaxWholeDigits + 8];
  char* p = text;
  if (value < 0.0) {
    *p++ = '-';
    value = -value;
  }
  if (std::isinf(value)) return std::string(text, Append(p, kInfinity));

  // The digits are written in place and then moved apart for the comma or the point: this runs for every
  // label every frame.
  char* const digits = p;
  uint64_t hundredths = 0;
  const int count = WriteRounded(value, 100, digits, hundredths);

  if (count <= 6 || scales.empty()) {
    char* end = digits + count;
    if (count >= 4 && count <= 6) {
      end[0] = end[-1];
      end[-1] = end[-2];
      end[-2] = end[-3];
      end[-3] = ',';
      ++end;
    }
    if (decimals) {
      *end++ = '.';
      *end++ = kDigitPairs[hundredths * 2];
      *end++ = kDigitPairs[hundredths * 2 + 1];
    }
    return std::string(text, end);
  }

  const int leading = count % 3 == 0 ? 3 : count % 3;
  const int scale = std::min((count - leading) / 3 - 1, static_cast<int>(scales.size()) - 1);
  // Past the last suffix the extra digits stay in front of the point.
  char* end = digits + count - 3 * (scale + 1);
  end[2] = end[1];
  end[1] = end[0];
  end[0] = '.';
  end += 3;
  const std::string_view suffix = scales[static_cast<size_t>(scale)];
  std::string result;
  result.reserve(static_cast<size_t>(end - text) + suffix.size());
  result.append(text, end).append(suffix);
  return result;
}

std::string NumbersTools::FormatShort(double value) {
  return FormatedText(value, ShortScales, true);
}

std::string NumbersTools::FormatShort(int value) {
  return FormatShort(static_cast<double>(value));
}

std::string NumbersTools::FormatedShortTextWithoutDecimals(double value) {
  return FormatedText(value, ShortScales, false);
}

std::string NumbersTools::FormatedShortTextWithoutDecimals(int value) {
  return FormatedShortTextWithoutDecimals(static_cast<double>(value));
}

std::string NumbersTools::MoneyShort(double value) {
  return std::string(SpriteFont::MONEY) + FormatShort(value);
}

std::string NumbersTools::PeopleShort(double value) {
  return std::string(SpriteFont::PEOPLE) + FormatedShortTextWithoutDecimals(value);
}

std::string NumbersTools::Percents(double value) {
  if (std::isnan(value)) return "0%";
  const double percent = value * 100.0;
  char text[kMaxWholeDigits + 8];
  char* p = text;
  if (std::isinf(percent)) {
    if (percent < 0.0) *p++ = '-';
    p = Append(p, kInfinity);
  } else {
    char digits[kMaxWholeDigits];
    uint64_t tenths = 0;
    const int count = WriteRounded(std::fabs(percent), 10, digits, tenths);
    // A value that rounds to zero shows no sign.
    if (percent < 0.0 && !(count == 1 && digits[0] == '0' && tenths == 0)) *p++ = '-';
    p = Append(p, {digits, static_cast<size_t>(count)});
    if (tenths != 0) {
      *p++ = '.';
      *p++ = static_cast<char>('0' + tenths);
    }
  }
  *p++ = '%';
  return std::string(text, p);
}

int NumbersTools::CountDigits(double value) {
  if (std::isnan(value) || value < 1.0) return 0;
  if (std::isinf(value)) return std::numeric_limits<int>::max();
  // Counted on the digits themselves: log10 rounds up to the next integer just below a power of ten.
  if (value < kTwoPow64) return DecimalLength(static_cast<uint64_t>(value));
  char digits[kMaxWholeDigits];
  uint64_t fraction = 0;
  return WriteRounded(value, 1, digits, fraction);
}

int64_t NumbersTools::ToOoM(double value) {
  if (std::isnan(value) || value < 1.0) return 0;
  if (std::isinf(value)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::log10(value) * 100.0);
}

double NumbersTools::Min(double a, double b) {
  return b < a ? b : a;
}

}  // namespace brickvale
