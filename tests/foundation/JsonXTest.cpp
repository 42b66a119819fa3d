#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/JsonX.h"
#include "support/LogCapture.h"

namespace tessel::common {
namespace {

using Value = JsonX::Value;
using Array = JsonX::Array;
using Object = JsonX::Object;

// Reads `json`, expecting it to be read without any problem.
Value ReadClean(std::string_view json) {
  // The text set beforehand proves that a successful read clears the caller's string rather than
  // leaving it alone.
  std::string problem = "not cleared";
  Value value = JsonX::Deserialize(json, &problem);
  EXPECT_EQ(problem, "") << json;
  return value;
}

// Reads `json`, returning the problem it reports.
std::string ProblemOf(std::string_view json, Value* value = nullptr) {
  std::string problem;
  Value read = JsonX::Deserialize(json, &problem);
  // The value is handed out even when a problem was reported, since many faults still leave a
  // partial result to check.
  if (value != nullptr) *value = std::move(read);
  return problem;
}

// Compares representations because == would treat 0.0 and -0.0 as equal.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(JsonXRead, ObjectsHoldIntegersAndDoublesApart) {
  const Value value = ReadClean(R"( {"a" : 1, "b":1.5 ,"c":"x", "d":[true,false,null], "e":{}} )");
  ASSERT_TRUE(value.Is<Object>());
  ASSERT_NE(value.Find("a"), nullptr);
  EXPECT_EQ(*value.Find("a"), Value(int64_t{1}));
  ASSERT_TRUE(value.Find("b")->Is<double>());
  EXPECT_EQ(*value.Find("b")->Get<double>(), 1.5);
  EXPECT_EQ(*value.Find("c"), Value("x"));
  EXPECT_EQ(*value.Find("d"), Value(Array{true, false, Value()}));
  EXPECT_EQ(*value.Find("e"), Value(Object{}));
  EXPECT_EQ(value.Find("f"), nullptr);
  // Members keep the order of the text.
  const Object& members = *value.Get<Object>();
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0].first, "a");
  EXPECT_EQ(members[4].first, "e");
}

// The decimal point alone decides the kind. "1e5" has none, so it is tried as an integer, fails
// and reads as integer 0, while "1.0e5" reads as 100000.0. "9223372036854775808" is one more than
// int64 can hold, and "1.0e999" is beyond the range of a double; both read as 0 and report a
// problem.
TEST(JsonXRead, NumbersWithoutAPointAreIntegers) {
  struct Case {
    const char* json;
    Value expected;
    bool clean;
  };
  const Case cases[] = {
      {"42", Value(int64_t{42}), true},
      {"-12", Value(int64_t{-12}), true},
      {"007", Value(int64_t{7}), true},
      {"9223372036854775807", Value(std::numeric_limits<int64_t>::max()), true},
      {"-9223372036854775808", Value(std::numeric_limits<int64_t>::min()), true},
      {"1.0e5", Value(100000.0), true},
      {"-0.25", Value(-0.25), true},
      {"1.0E+20", Value(1e20), true},
      // What does not parse reads as 0 of its kind.
      {"1e5", Value(int64_t{0}), false},
      {"9223372036854775808", Value(int64_t{0}), false},
      {"12abc", Value(int64_t{0}), false},
      {"-", Value(int64_t{0}), false},
      {"1.5.5", Value(0.0), false},
      {"1.0e999", Value(0.0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string problem;
    const Value value = JsonX::Deserialize(c.json, &problem);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(problem.empty(), c.clean) << problem;
  }
  // A bad number costs only itself in the text; the offset is that of its first character, counted
  // from 0.
  EXPECT_EQ(ProblemOf("[1, 1e5]"), "Not a number '1e5', read as 0 at offset 4");
}

TEST(JsonXRead, LenientArrays) {
  // Commas only separate: a doubled, leading or trailing one adds no element, and a missing one
  // does no harm.
  EXPECT_EQ(ReadClean("[1,,2]"), Value(Array{1, 2}));
  EXPECT_EQ(ReadClean("[,1,]"), Value(Array{1}));
  EXPECT_EQ(ReadClean("[1 2]"), Value(Array{1, 2}));
  EXPECT_EQ(ReadClean("[null]"), Value(Array{Value()}));
  EXPECT_EQ(ReadClean("[[],{}]"), Value(Array{Array{}, Object{}}));

  // A broken nested value stays as an empty element...
  Value value;
  // The offset points at the closing brace, where the colon should be. Reading resumes after the
  // broken object, so the 2 still arrives.
  EXPECT_EQ(ProblemOf(R"([{"a"}, 2])", &value), "Expected ':' after the key 'a' at offset 5");
  EXPECT_EQ(value, Value(Array{Value(), 2}));
  // ...while an unknown word, a colon or a closing brace breaks the whole array.
  EXPECT_EQ(ProblemOf("[1, foo]", &value), "Unrecognised word 'foo' at offset 4");
  EXPECT_TRUE(value.IsNothing());
  EXPECT_EQ(ProblemOf("[1:2]", &value), "Unexpected ':' in an array at offset 2");
  EXPECT_TRUE(value.IsNothing());
  EXPECT_EQ(ProblemOf("[1}", &value), "Unexpected '}' in an array at offset 2");
  EXPECT_TRUE(value.IsNothing());
}

TEST(JsonXRead, LenientObjects) {
  Value value;
  // Without a colon or a proper key there is no member to keep, so the object itself reads as
  // nothing.
  EXPECT_EQ(ProblemOf(R"({"a" 1})", &value), "Expected ':' after the key 'a' at offset 5");
  EXPECT_TRUE(value.IsNothing());
  EXPECT_EQ(ProblemOf(R"({1:2})", &value), "Expected a key at offset 1");
  EXPECT_TRUE(value.IsNothing());
  EXPECT_EQ(ProblemOf(R"({"a":1, foo})", &value), "Unrecognised word 'foo' at offset 8");
  EXPECT_TRUE(value.IsNothing());

  // A value that is an unknown word or missing reads as nothing, and the object survives.
  EXPECT_EQ(ProblemOf(R"({"a":foo,"b":2})", &value), "Unrecognised word 'foo' at offset 5");
  EXPECT_EQ(value, Value(Object{{"a", Value()}, {"b", 2}}));
  // The comma is reported as the missing value but still does its work as a separator, so "b" is
  // read normally.
  EXPECT_EQ(ProblemOf(R"({"a":,"b":2})", &value), "Expected a value at offset 5");
  EXPECT_EQ(value, Value(Object{{"a", Value()}, {"b", 2}}));

  EXPECT_EQ(ReadClean(R"({,"a":1,,})"), Value(Object{{"a", 1}}));
}

TEST(JsonXRead, ARepeatedKeyKeepsItsPlaceAndItsLastValue) {
  EXPECT_EQ(ReadClean(R"({"a":1,"b":2,"a":3})"), Value(Object{{"a", 3}, {"b", 2}}));

  // Large objects find repeated keys through an index; the result must be the same.
  std::string json = "{";
  Object expected;
  for (int i = 0; i < 40; ++i) {
    std::string key = "k";
    key += std::to_string(i);
    json += '"' + key + "\":" + std::to_string(i) + ",";
    // Key "k" + i lands at position i, which lets the replacements below index `expected` by
    // number.
    expected.emplace_back(key, i);
  }
  // "k3" is repeated twice with "k30" in between: the last value, "again", has to win, and both
  // keys have to stay at positions 3 and 30.
  json += R"("k3":"three","k30":"thirty","k3":"again"})";
  expected[3].second = Value("again");
  expected[30].second = Value("thirty");
  EXPECT_EQ(ReadClean(json), Value(expected));
}

TEST(JsonXRead, StringEscapes) {
  EXPECT_EQ(ReadClean(R"("a\u0041\n")"), Value("aA\n"));
  EXPECT_EQ(ReadClean(R"("\"\\\/\b\f\n\r\t")"), Value("\"\\/\b\f\n\r\t"));
  EXPECT_EQ(ReadClean(R"("x\qy")"), Value("xy"));  // an unknown escape drops both characters
  EXPECT_EQ(ReadClean(R"("\q")"), Value(""));
  EXPECT_EQ(ReadClean(R"("\u00e9\u00C9")"), Value("\xC3\xA9\xC3\x89"));
  EXPECT_EQ(ReadClean(R"("\u20ac")"), Value("\xE2\x82\xAC"));
  // A UTF-16 pair is one character; a lone half is the replacement character.
  EXPECT_EQ(ReadClean(R"("\ud83d\ude00")"), Value("\xF0\x9F\x98\x80"));
  // The character after a lone half is kept, not swallowed as the missing second half. In the next
  // case the halves are in the wrong order, so each counts as lone and gives its own replacement.
  EXPECT_EQ(ReadClean(R"("\ud83dx")"), Value("\xEF\xBF\xBDx"));
  EXPECT_EQ(ReadClean(R"("\ude00\ud83d")"), Value("\xEF\xBF\xBD\xEF\xBF\xBD"));
  // UTF-8 that is not escaped passes through; bytes that are not UTF-8 become U+FFFD.
  EXPECT_EQ(ReadClean("\"caf\xC3\xA9 {}[]:, \xEF\xBF\xBD\""), Value("caf\xC3\xA9 {}[]:, \xEF\xBF\xBD"));
  Value value;
  // Two bytes are bad, at offsets 2 and 5, but only the first is reported. The last \xC3 must not
  // take the closing quote as its continuation byte.
  EXPECT_EQ(ProblemOf("\"a\xFF\xC3\xA9\xC3\"", &value), "Invalid UTF-8, read as U+FFFD at offset 2");
  EXPECT_EQ(value, Value("a\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD"));
}

TEST(JsonXRead, WordsAndEmptyInput) {
  EXPECT_EQ(ReadClean("true"), Value(true));
  EXPECT_EQ(ReadClean(" false "), Value(false));
  EXPECT_TRUE(ReadClean("null").IsNothing());
  // Empty or blank input is nothing without a problem, unlike the unknown word below, which is
  // nothing with one.
  EXPECT_TRUE(ReadClean("").IsNothing());
  EXPECT_TRUE(ReadClean(" \t\r\n").IsNothing());
  Value value;
  EXPECT_EQ(ProblemOf("nul", &value), "Unrecognised word 'nul' at offset 0");
  EXPECT_TRUE(value.IsNothing());
  // Only the first value counts.
  EXPECT_EQ(ReadClean("[1] [2]"), Value(Array{1}));
}

TEST(JsonXRead, CutOffInputReadsAsNothing) {
  // For a cut in the structure the offset is the length of the input, as in "[1,2" with 4. For an
  // unterminated string it is that of the opening quote. A word that runs into the end inside an
  // array, such as tru, counts as a cut, though "nul" on its own is an unknown word.
  const std::pair<const char*, const char*> cases[] = {
      {"[", "Unexpected end of input at offset 1"},
      {"{", "Unexpected end of input at offset 1"},
      {"[1,2", "Unexpected end of input at offset 4"},
      {"[[1,2", "Unexpected end of input at offset 5"},  // not [nothing]: the cut affects every level
      {R"({"a")", "Unexpected end of input at offset 4"},
      {R"({"a":)", "Unexpected end of input at offset 5"},
      {R"({"a": [1, {"b":2})", "Unexpected end of input at offset 17"},
      {R"("abc)", "Unterminated string at offset 0"},
      {R"("abc\)", "Unterminated string at offset 0"},
      {R"({"a":"abc)", "Unterminated string at offset 5"},
      {R"(["x", tru)", "Unexpected end of input at offset 9"},
  };
  for (const auto& [json, problem] : cases) {
    SCOPED_TRACE(json);
    // Starts with a real value so that the check for nothing proves it was overwritten.
    Value value = Value("untouched");
    EXPECT_EQ(ProblemOf(json, &value), problem);
    EXPECT_TRUE(value.IsNothing());
  }
}

TEST(JsonXRead, MalformedUnicodeEscapesReadAsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("\u12G4")", "Malformed \\u escape (four hexadecimal digits expected) at offset 1"},
      {R"("\u12")", "Malformed \\u escape (four hexadecimal digits expected) at offset 1"},
      {R"("\u12)", "Malformed \\u escape (four hexadecimal digits expected) at offset 1"},
      {R"(["ok", {"k": "\u+123"}, 3])",
       "Malformed \\u escape (four hexadecimal digits expected) at offset 14"},
      {R"("\ud83d\uZZZZ")", "Malformed \\u escape (four hexadecimal digits expected) at offset 7"},
  };
  for (const auto& [json, problem] : cases) {
    SCOPED_TRACE(json);
    Value value = Value("untouched");
    EXPECT_EQ(ProblemOf(json, &value), problem);
    EXPECT_TRUE(value.IsNothing());
  }
}

TEST(JsonXRead, NestingIsCappedAtTheMaximumDepth) {
  const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
  Value value = ReadClean(nested(JsonX::kMaxDepth));
  // Peels off all levels but one, so exactly the innermost array has to remain.
  for (int level = 1; level < JsonX::kMaxDepth; ++level) {
    ASSERT_TRUE(value.Is<Array>());
    // The element is moved out first because `value` owns the array that holds it; assigning
    // straight from it would replace the owner while its own child is being read.
    Value inner = std::move(value.Get<Array>()->at(0));
    value = std::move(inner);
  }
  EXPECT_EQ(value, Value(Array{1}));

  // With one bracket too many, the 257th is the one refused, and it stands at offset 256.
  EXPECT_EQ(ProblemOf(nested(JsonX::kMaxDepth + 1), &value), "Nesting deeper than 256 levels at offset 256");
  EXPECT_TRUE(value.IsNothing());

  // Far past the cap, objects and arrays mixed, with and without the closing brackets.
  std::string deep;
  // Each round opens two levels, 200000 in all. A reader that recursed without the cap could
  // exhaust the stack here.
  for (int i = 0; i < 100000; ++i) deep += R"({"k":[)";
  // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
  // the offset open.
  EXPECT_EQ(ProblemOf(deep, &value).rfind("Nesting deeper than 256 levels", 0), 0u);
  EXPECT_TRUE(value.IsNothing());
  for (int i = 0; i < 100000; ++i) deep += "]}";
  EXPECT_EQ(ProblemOf(deep, &value).rfind("Nesting deeper than 256 levels", 0), 0u);
  EXPECT_TRUE(value.IsNothing());
}

TEST(JsonXRead, ProblemsAreLogged) {
  testing_support::LogCapture capture;
  // No problem string is passed here, and the fault shows up in the log.
  EXPECT_TRUE(JsonX::Deserialize("[1,2").IsNothing());
  EXPECT_TRUE(capture.Contains("[JsonX] Unexpected end of input at offset 4"));
  capture.Clear();
  EXPECT_EQ(JsonX::Deserialize(R"({"a":[1,2]})"), Value(Object{{"a", Array{1, 2}}}));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonXWrite, CompactTextInMemberOrder) {
  EXPECT_EQ(JsonX::Serialize(Object{{"k", Array{true, Value(), "x\ty"}}}), R"({"k":[true,null,"x\ty"]})");
  // The keys are deliberately out of alphabetical order, so a writer that sorted them would fail.
  EXPECT_EQ(JsonX::Serialize(Object{{"z", 1}, {"a", Object{}}, {"m", Array{}}}), R"({"z":1,"a":{},"m":[]})");
  EXPECT_EQ(JsonX::Serialize(Value()), "null");
  EXPECT_EQ(JsonX::Serialize(false), "false");
  // A char is written as a string of one character, not as its numeric code.
  EXPECT_EQ(JsonX::Serialize('x'), R"("x")");
}

TEST(JsonXWrite, StringEscapes) {
  // The writer escapes everything outside printable ASCII, 0x7f included, but leaves "/" alone.
  // The string with a NUL needs its explicit length, or it would end after the "a". The "a\xFF"
  // literal is kept apart from the "b" because a hex escape would take the b as another digit.
  const std::pair<std::string, std::string> cases[] = {
      {"\xC3\xA9", R"("\u00e9")"},
      {"\b\t\n\f\r\"\\/", R"("\b\t\n\f\r\"\\/")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
      {"\xE2\x82\xAC", R"("\u20ac")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
      // Bytes that are not UTF-8 become U+FFFD, one per byte.
      {std::string("a\xFF") + "b", R"("a\ufffdb")"},
      {"\xC0\xAF", R"("\ufffd\ufffd")"},            // overlong "/"
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // an encoded surrogate
      {"\xE2\x82", R"("\ufffd\ufffd")"},            // cut off
  };
  for (const auto& [text, json] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(JsonX::Serialize(text), json);
  }
}

TEST(JsonXWrite, NumbersInTheirShortestForm) {
  // A float or double keeps a point even when whole, which is what makes it read back as a double.
  // Exponents start at 1e15 for double, at 1e7 for float, and below 0.0001. 0.1f is shortened as a
  // float and gives "0.1", not the longer digits of its widened value. NaN and the infinities have
  // no JSON form and become null.
  const std::pair<Value, const char*> cases[] = {
      {5.0, "5.0"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-0.0, "-0.0"},
      {0.0001, "0.0001"},
      {0.00001, "1.0E-05"},
      {1.2345e-7, "1.2345E-07"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1.0E+15"},
      {1e20, "1.0E+20"},
      {-2.5e300, "-2.5E+300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5.0E-324"},
      {0.1f, "0.1"},
      {1234567.0f, "1234567.0"},
      {1e7f, "1.0E+07"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
      {int8_t{-5}, "-5"},
      {uint16_t{65535}, "65535"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
  };
  for (const auto& [value, json] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(JsonX::Serialize(value), json);
  }
}

TEST(JsonXRoundTrip, DoublesComeBackAsTheSameDoubles) {
  // The list includes a negative zero, values on the exponent side of the notation, and the
  // extremes: 4e-324 rounds to the smallest denormal, written as "5.0E-324", which must read back
  // as that same number.
  const double values[] = {5.0,
                           -3.0,
                           0.0,
                           -0.0,
                           0.1,
                           1e20,
                           1e15,
                           123456789012345.0,
                           0.00001,
                           -2.5e-300,
                           1e23,
                           4e-324,
                           2.5e-8,
                           1e300,
                           std::numeric_limits<double>::max()};
  for (const double original : values) {
    SCOPED_TRACE(original);
    const Value read = ReadClean(JsonX::Serialize(original));
    // Were 5.0 written as "5", it would come back as an integer and stop here.
    ASSERT_TRUE(read.Is<double>());
    EXPECT_TRUE(SameBits(*read.Get<double>(), original));
  }
}

TEST(JsonXRoundTrip, ADictionaryComesBackWithIntegersAsInt64AndFloatsAsDoubles) {
  const Value written = Object{{"name", "Gold pack \xC3\xA9\xF0\x9F\x98\x80 \"12\""},
                               {"count", uint32_t{12}},
                               {"small", int8_t{-3}},
                               {"price", 4.99},
                               {"ratio", 0.75f},
                               {"owned", true},
                               {"tags", Array{"a", Value(), Array{}}},
                               {"nested", Object{{"deep", Object{{"x", 1e20}}}}}};
  // Integer widths are lost in the text, so the uint32 and int8 values are expected as int64.
  // 0.75f is exact in binary and equals the double 0.75; 0.1f would be written as "0.1" and come
  // back as the double 0.1, which differs from the float's value.
  const Value expected = Object{{"name", "Gold pack \xC3\xA9\xF0\x9F\x98\x80 \"12\""},
                                {"count", int64_t{12}},
                                {"small", int64_t{-3}},
                                {"price", 4.99},
                                {"ratio", 0.75},
                                {"owned", true},
                                {"tags", Array{"a", Value(), Array{}}},
                                {"nested", Object{{"deep", Object{{"x", 1e20}}}}}};
  EXPECT_EQ(ReadClean(JsonX::Serialize(written)), expected);
}

}  // namespace
}  // namespace tessel::common
