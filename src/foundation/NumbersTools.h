#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brickvale {

// The game's notation for big amounts. Below one million a number is written in full with a thousands
// comma ("1,234.57"); from one million on as one to three leading digits, a point, the next two digits cut
// (not rounded) and a suffix ("1.23m", "45.60b", "7.00AA"). The text never depends on the C locale.
class NumbersTools {
 public:
  // Index i names 10^(3i+3). "K" is never produced: numbers below a million are written in full. There is
  // no "AQ".
  static constexpr std::array<std::string_view, 23> ShortScales{
      "K",  "m",  "b",  "t",  "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH",
      "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AR", "AS", "AT"};

  // The short notation with the suffix list `scales`. `decimals` adds two rounded decimals below one
  // million ("7.00" rather than "7"); from one million on two digits always follow the point. The digits
  // are those of the value rounded to hundredths, so 999.996 gives "1,000.00" and 9,999,999.996 "10.00m".
  // Past the last suffix the leading digits grow ("1000.00AT" for 10^72). Exactly zero and NaN give "0",
  // +infinity "∞", and a negative value "-" followed by the notation of its magnitude.
  static std::string FormatedText(double value, std::span<const std::string_view> scales, bool decimals);
  static std::string FormatShort(double value);
  static std::string FormatShort(int value);
  static std::string FormatedShortTextWithoutDecimals(double value);
  static std::string FormatedShortTextWithoutDecimals(int value);
  // The money icon followed by FormatShort(value).
  static std::string MoneyShort(double value);
  // The citizens icon followed by FormatedShortTextWithoutDecimals(value).
  static std::string PeopleShort(double value);
  // A fraction as a percentage with at most one decimal, rounded half away from zero: 0.2 gives "20%",
  // 0.125 gives "12.5%".
  static std::string Percents(double value);
  // Digits before the decimal point; 0 below one and for NaN, the largest int for +infinity.
  static int CountDigits(double value);
  // The whole part of log10(value) x 100; 0 below one and for NaN, the largest int64 for +infinity.
  static int64_t ToOoM(double value);
  static double Min(double a, double b);
};

}  // namespace brickvale
