/*
 * Checks that NrbfWriter and NrbfReader agree: a value that is written and read back has to
 * compare equal. The RoundTrip helper carries most of this, run over a table of values, while a
 * realistic save also passes through Base64. Other tests look at the written bytes for repeated
 * text, start from a hand-built stream with plain arrays, and confirm that the writer refuses
 * values it cannot express.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Base64.h"
#include "platform/NrbfBytes.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "platform/SaveSamples.h"

namespace platform {
namespace {

using Kind = NrbfElementType::Kind;
using S = SaveSamples;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failure it
// carries on and returns whatever the reader left in the result, so the caller's comparison may
// fail as well.
NrbfValue RoundTrip(const NrbfValue& value) {
  const NrbfWriter::Result written = NrbfWriter::Write(value);
  EXPECT_TRUE(written.Ok()) << written.error;
  const NrbfReader::Result read = NrbfReader::Read(written.bytes);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.value;
}

// The class and library names stay empty, as only lists of class records need them. With
// Kind::Class this gives a list the writer refuses.
NrbfValue ListOf(Kind kind, std::vector<NrbfValue> items) {
  return NrbfValue::FromList(NrbfList{{kind, "", ""}, std::move(items)});
}

// Searches the raw bytes as text without copying them; the explicit size keeps zero bytes from
// ending the view. Each search resumes one byte after the last match, so overlapping matches count
// too.
size_t Occurrences(const std::vector<uint8_t>& bytes, std::string_view text) {
  size_t count = 0;
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (size_t at = all.find(text); at != std::string_view::npos; at = all.find(text, at + 1)) ++count;
  return count;
}

// The name appears in the failure trace.
struct ValueCase {
  const char* name;
  NrbfValue value;
};

// Covers the limits of each kind as well as ordinary values. The run of 300 nulls is longer than a
// one-byte run count can express, and the empty lists have no item from which an element type
// could be inferred.
std::vector<ValueCase> EveryKindOfValue() {
  const NrbfValue pair = S::Record("KeyIntPair", {{"Key", S::Int(1)}, {"Value", S::Int(-2)}});
  return {
      {"False", S::Flag(false)},
      {"True", S::Flag(true)},
      {"Int32Min", S::Int(std::numeric_limits<int32_t>::min())},
      {"Int32Max", S::Int(std::numeric_limits<int32_t>::max())},
      {"Double", S::Real(1.234567890123e300)},
      {"NegativeZero", S::Real(-0.0)},
      {"Subnormal", S::Real(std::numeric_limits<double>::denorm_min())},
      {"Infinity", S::Real(std::numeric_limits<double>::infinity())},
      {"EmptyString", S::Text("")},
      {"Utf8String", S::Text("Z\xC3\xBCrich \xF0\x9F\x8F\x99")},
      // Longer than 127 and 16383 bytes: the length prefix takes two and then three bytes.
      {"LongString", S::Text(std::string(300, 'x'))},
      {"VeryLongString", S::Text(std::string(20'000, 'y'))},
      {"DateTimeMin", NrbfValue::FromDateTime(DateTime::MinValue())},
      {"DateTimeMax", NrbfValue::FromDateTime(DateTime::MaxValue())},
      {"DateTime", NrbfValue::FromDateTime(DateTime::ParseIso8601("2025-06-14T08:15:42.1234567Z").value())},
      {"ClassRecord", pair},
      {"NestedClassRecord",
       S::Record("Outer", {{"Inner", pair}, {"Boxed", S::Int(3), true}, {"None", NrbfValue()}})},
      {"BoolList", ListOf(Kind::Boolean, {S::Flag(true), S::Flag(false)})},
      {"Int32List", ListOf(Kind::Int32, {S::Int(7), S::Int(-1), S::Int(0)})},
      {"DoubleList", ListOf(Kind::Double, {S::Real(0.5), S::Real(-1e-300)})},
      {"DateTimeList", ListOf(Kind::DateTime, {S::Date(0), S::Date(-86400)})},
      {"StringListWithNulls",
       ListOf(Kind::String, {S::Text("a"), NrbfValue(), NrbfValue(), S::Text("a"), NrbfValue()})},
      {"ObjectListOfEverything",
       ListOf(Kind::Object, {S::Int(1), S::Flag(true), S::Real(2.5), S::Date(5), S::Text("t"), NrbfValue(),
                             pair, ListOf(Kind::Int32, {S::Int(9)})})},
      {"ClassListWithNulls", NrbfValue::FromList(S::ListOf("KeyIntPair", {pair, NrbfValue(), pair}))},
      {"LongRunOfNulls", ListOf(Kind::String, std::vector<NrbfValue>(300))},
      {"EmptyInt32List", ListOf(Kind::Int32, {})},
      {"EmptyStringList", ListOf(Kind::String, {})},
      {"EmptyObjectList", ListOf(Kind::Object, {})},
      {"EmptyClassList", NrbfValue::FromList(S::ListOf("HouseSave"))},
  };
}

TEST(NrbfRoundTrip, EveryValueTypeAsMemberAndAsObject) {
  for (const ValueCase& c : EveryKindOfValue()) {
    SCOPED_TRACE(c.name);
    // Declared with its own type, then declared as object as SaveObject.Data is.
    for (bool boxed : {false, true}) {
      // The member after the value is a guard: if reading the value took a byte too many or too
      // few, the 99 would not come back.
      const NrbfValue record = S::Record("Holder", {{"Value", c.value, boxed}, {"After", S::Int(99)}});
      EXPECT_EQ(RoundTrip(record), record) << (boxed ? "boxed" : "typed");
    }
  }
}

// A null written as a boxed member comes back as a null that is not boxed, so the flag does not
// survive the round trip. Code comparing a record with its re-read copy has to allow for that.
TEST(NrbfRoundTrip, NullMembersReadBackUnboxed) {
  const NrbfValue record = S::Record("Holder", {{"Typed", NrbfValue()}, {"Boxed", NrbfValue(), true}});
  // Kept in a local because the reference taken next points into it.
  const NrbfValue read = RoundTrip(record);
  const NrbfClassRecord& members = read.AsClass();
  ASSERT_EQ(members.members.size(), 2u);
  EXPECT_TRUE(members.members[0].value.IsNull());
  EXPECT_TRUE(members.members[1].value.IsNull());
  EXPECT_FALSE(members.members[1].boxed);
}

TEST(NrbfRoundTrip, RealisticSaveThroughBase64) {
  const NrbfValue save = S::LateGame({});
  const NrbfWriter::Result written = NrbfWriter::Write(save);
  ASSERT_TRUE(written.Ok()) << written.error;
  // Takes the save through its text form and back, so the reader works on the decoded bytes rather
  // than the writer's own.
  const Base64::DecodeResult decoded = Base64::Decode(Base64::Encode(written.bytes));
  ASSERT_TRUE(decoded.Ok()) << decoded.error;
  const NrbfReader::Result read = NrbfReader::Read(decoded.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value, save);

  const NrbfList& records = read.value.AsList();
  // The whole value has already been compared; these checks pin known entries, so a save that was
  // built wrongly cannot pass just by matching itself.
  ASSERT_EQ(records.items.size(), 36u);
  const NrbfClassRecord& houses = records.items[14].AsClass();
  EXPECT_EQ(houses.Find("Name")->AsString(), "HousesSave");
  const NrbfList& houseList = houses.Find("Data")->AsList();
  EXPECT_EQ(houseList.elementType.className, "HouseSave");
  ASSERT_EQ(houseList.items.size(), 12u);
  // 3 * 7.25 is 21.75, which a double holds exactly, so plain equality is enough.
  EXPECT_EQ(houseList.items[3].AsClass().Find("People")->AsDouble(), 3 * 7.25);
}

TEST(NrbfRoundTrip, RepeatedLayoutsAndStringsAreWrittenOnce) {
  const NrbfWriter::Result written = NrbfWriter::Write(S::LateGame({}));
  ASSERT_TRUE(written.Ok()) << written.error;
  // A record's layout goes out with its first object; the others point to it with ClassWithId.
  EXPECT_EQ(Occurrences(written.bytes, "\x06People"), 1u);
  // The leading byte is the string's length prefix. It keeps the search from matching the same
  // letters at the end of a longer name: "ClassName" would have 9 before the C, not 4 before the
  // N.
  EXPECT_EQ(Occurrences(written.bytes, "\x04Name"), 1u);
  // 27 records carry the tag "Permanent": one string, 26 references to it.
  EXPECT_EQ(Occurrences(written.bytes, "\x09Permanent"), 1u);
}

TEST(NrbfRoundTrip, PlainArraysReadAsPlainArrays) {
  // A class whose members are arrays, as a .NET type with array fields would be written.
  NrbfBytes b;
  b.Header().Library(2, "Game");
  b.U8(5).I32(1).Str("Arrays").I32(3).Str("Ints").Str("Names").Str("Pairs");
  // The three codes declare a primitive array, a string array and a class. Extra information
  // follows in the same order: 8 (Int32) for Ints, nothing for Names, class name and library for
  // Pairs. The last 2 is the library of Arrays itself.
  b.U8s({7, 6, 4}).U8(8).Str("KeyIntPair[]").I32(2).I32(2);
  // Forward references: the three arrays are defined after the record that holds them.
  b.Reference(3).Reference(4).Reference(5);
  b.U8(15).I32(3).I32(2).U8(8).I32(4).I32(5);                         // ArraySinglePrimitive of Int32
  // Three items: the string with id 6, a null, and a reference back to that string.
  b.U8(17).I32(4).I32(3).String(6, "a").U8(10).Reference(6);          // ArraySingleString
  b.U8(7).I32(5).U8(0).I32(1).I32(1).U8(4).Str("KeyIntPair").I32(2);  // BinaryArray of a class
  // The only item of the class array stands inline right after its header, with Key 1 and Value 2.
  b.U8(5).I32(7).Str("KeyIntPair").I32(2).Str("Key").Str("Value").U8s({0, 0, 8, 8}).I32(2).I32(1).I32(2);
  b.End();

  const NrbfReader::Result read = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  const NrbfClassRecord& arrays = read.value.AsClass();
  // ListOf does not set plainArray, so it is set here before the comparison.
  auto plain = [](Kind kind, std::vector<NrbfValue> items) {
    NrbfValue array = ListOf(kind, std::move(items));
    array.AsList().plainArray = true;
    return array;
  };
  EXPECT_EQ(*arrays.Find("Ints"), plain(Kind::Int32, {S::Int(4), S::Int(5)}));
  EXPECT_EQ(*arrays.Find("Names"), plain(Kind::String, {S::Text("a"), NrbfValue(), S::Text("a")}));
  const NrbfList& pairs = arrays.Find("Pairs")->AsList();
  EXPECT_TRUE(pairs.plainArray);
  // Written again, they are the same arrays.
  const NrbfWriter::Result written = NrbfWriter::Write(read.value);
  ASSERT_TRUE(written.Ok()) << written.error;
  const NrbfReader::Result again = NrbfReader::Read(written.bytes);
  ASSERT_TRUE(again.Ok()) << again.error;
  EXPECT_EQ(again.value, read.value);
  // Both names come from the array's own header, where library id 2 resolves to "Game".
  EXPECT_EQ(pairs.elementType, (NrbfElementType{Kind::Class, "KeyIntPair", "Game"}));
  ASSERT_EQ(pairs.items.size(), 1u);
  EXPECT_EQ(pairs.items[0].AsClass().Find("Value")->AsInt32(), 2);
}

// Each case breaks one rule, and the error has to say which. List errors name the item by its
// index from zero, so the double after one valid int32 is item 1. A class list needs its class
// name even when it has no items.
TEST(NrbfRoundTrip, WriterRefusesValuesTheFormatCannotCarry) {
  struct Case {
    const char* name;
    NrbfValue value;
    const char* error;
  };
  const Case cases[] = {
      {"StringRoot", S::Text("x"), "the root must be a class record or a list, not a string"},
      {"EmptyClassName", S::Record("", {}), "empty class name"},
      {"NestedEmptyClassName", S::Record("Outer", {{"Inner", S::Record("", {})}}), "empty class name"},
      {"MismatchedPrimitive", ListOf(Kind::Int32, {S::Int(1), S::Real(2.0)}),
       "item 1 of a list of int32 is a double"},
      {"NullInPrimitiveList", ListOf(Kind::Boolean, {NrbfValue()}), "item 0 of a list of bool is a null"},
      {"ListInClassList", NrbfValue::FromList(S::ListOf("HouseSave", {ListOf(Kind::Int32, {})})),
       "item 0 of a list of HouseSave is a list"},
      {"ClassListWithoutClassName", ListOf(Kind::Class, {}), "empty class name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NrbfWriter::Result written = NrbfWriter::Write(c.value);
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.error.find(c.error), std::string::npos) << written.error;
    // A refused value leaves no partial output behind, even when the fault lies deep inside it.
    EXPECT_TRUE(written.bytes.empty());
  }
}

}  // namespace
}  // namespace platform
