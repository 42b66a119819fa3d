#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/NrbfBytes.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfTypeCodes.h"
#include "platform/NrbfWriter.h"
#include "platform/SaveSamples.h"

// The byte layouts below are assembled record by record from the format's documentation
// (SerializationHeaderRecord, BinaryLibrary, ClassWithMembersAndTypes, ...), with the ids and
// member types .NET's BinaryFormatter uses for the same objects.
namespace platform {
namespace {

using S = SaveSamples;

using namespace nrbf_codes;

constexpr uint64_t kUtcKind = uint64_t{1} << 62;

std::string Hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += i % 16 == 0 ? '\n' : ' ';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

void ExpectWrittenAs(const NrbfValue& value, const NrbfBytes& expected) {
  const NrbfWriter::Result written = NrbfWriter::Write(value);
  ASSERT_TRUE(written.Ok()) << written.error;
  EXPECT_EQ(Hex(written.bytes), Hex(expected.bytes));
  const NrbfReader::Result read = NrbfReader::Read(expected.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value, value);
}

TEST(NrbfLayout, ClockRecordWithDateTimesAndADouble) {
  const NrbfValue times = S::SaveTimes();
  const NrbfClassRecord& record = times.AsClass();
  NrbfBytes b;
  b.Header(1);
  b.Library(2, std::string(NrbfWriter::kDefaultLibraryName));
  b.U8(kClassWithMembersAndTypes).I32(1).Str("ZorvTime+SaveTimes").I32(3);
  b.Str("SaveZorvTime").Str("SaveRealTime").Str("SaveUptime");
  b.U8s({kPrimitive, kPrimitive, kPrimitive}).U8s({kDateTime, kDateTime, kDouble});
  b.I32(2);  // library
  b.U64(static_cast<uint64_t>(record.Find("SaveZorvTime")->AsDateTime().Ticks()) | kUtcKind);
  b.U64(static_cast<uint64_t>(record.Find("SaveRealTime")->AsDateTime().Ticks()) | kUtcKind);
  b.F64(86'400.25);
  b.End();
  ExpectWrittenAs(times, b);
}

TEST(NrbfLayout, ListOfSaveObjectsWithTypedPrimitivesAndASharedString) {
  const NrbfValue list = NrbfValue::FromList(
      S::ListOf("SaveManager+SaveObject", {S::SaveObject("Gold", S::Int(1250), "Permanent"),
                                           S::SaveObject("X2Boost", S::Flag(true), "Permanent")}));
  const std::string library(NrbfWriter::kDefaultLibraryName);
  NrbfBytes b;
  b.Header(1);
  b.Library(2, library);
  // The list: a system class whose _items is an array of the element class.
  b.U8(kSystemClassWithMembersAndTypes).I32(1);
  b.Str("System.Collections.Generic.List`1[[SaveManager+SaveObject, " + library + "]]").I32(3);
  b.Str("_items").Str("_size").Str("_version");
  b.U8s({kClass, kPrimitive, kPrimitive}).Str("SaveManager+SaveObject[]").I32(2).U8s({kInt32, kInt32});
  b.Reference(3).I32(2).I32(0);
  // Its array, after the list: arrays never stand inline. The records of a class follow it too.
  b.U8(kBinaryArray).I32(3).U8(0).I32(1).I32(2).U8(kClass).Str("SaveManager+SaveObject").I32(2);
  b.Reference(4).Reference(5);
  // First item: the full layout; Data is declared as object, so its value carries its type.
  b.U8(kClassWithMembersAndTypes).I32(4).Str("SaveManager+SaveObject").I32(3);
  b.Str("Name").Str("Data").Str("Tag").U8s({kString, kObject, kString}).I32(2);
  b.String(6, "Gold").U8(kMemberPrimitiveTyped).U8(kInt32).I32(1250).String(7, "Permanent");
  // Second item: the layout by reference, the repeated tag by reference; finding the tag again
  // takes an id (9), as it does in .NET.
  b.U8(kClassWithId).I32(5).I32(4);
  b.String(8, "X2Boost").U8(kMemberPrimitiveTyped).U8(kBoolean).U8(1).Reference(7);
  b.End();
  ExpectWrittenAs(list, b);
}

TEST(NrbfLayout, ListOfInt32NeedsNoLibrary) {
  const NrbfValue list =
      NrbfValue::FromList(NrbfList{{NrbfElementType::Kind::Int32, "", ""}, {S::Int(7), S::Int(-1)}});
  NrbfBytes b;
  b.Header(1);
  b.U8(kSystemClassWithMembersAndTypes).I32(1);
  b.Str(
      "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]");
  b.I32(3).Str("_items").Str("_size").Str("_version");
  b.U8s({kPrimitiveArray, kPrimitive, kPrimitive}).U8s({kInt32, kInt32, kInt32});
  b.Reference(2).I32(2).I32(0);
  b.U8(kArraySinglePrimitive).I32(2).I32(2).U8(kInt32).I32(7).I32(-1);
  b.End();
  ExpectWrittenAs(list, b);
}

// How BinaryFormatter itself lays out a List<KeyIntPair> from another assembly: items are
// written after the array and reached by forward references, the array has spare capacity
// filled with nulls, and the library carries a full assembly name.
TEST(NrbfLayout, ReadsTheLayoutDotNetWrites) {
  const std::string library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  NrbfBytes b;
  b.Header(1);
  b.Library(2, library);
  b.U8(kSystemClassWithMembersAndTypes).I32(1);
  b.Str("System.Collections.Generic.List`1[[KeyIntPair, " + library + "]]").I32(3);
  b.Str("_items").Str("_size").Str("_version");
  b.U8s({kClass, kPrimitive, kPrimitive}).Str("KeyIntPair[]").I32(2).U8s({kInt32, kInt32});
  b.Reference(3).I32(2).I32(2);
  b.U8(kBinaryArray).I32(3).U8(0).I32(1).I32(4).U8(kClass).Str("KeyIntPair").I32(2);
  b.Reference(4).Reference(5).U8(kObjectNullMultiple256).U8(2);
  b.U8(kClassWithMembersAndTypes).I32(4).Str("KeyIntPair").I32(2).Str("Key").Str("Value");
  b.U8s({kPrimitive, kPrimitive, kInt32, kInt32}).I32(2).I32(1).I32(10);
  b.U8(kClassWithId).I32(5).I32(4).I32(2).I32(20);
  b.End();

  const NrbfReader::Result read = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  const NrbfList& list = read.value.AsList();
  EXPECT_EQ(list.elementType, (NrbfElementType{NrbfElementType::Kind::Class, "KeyIntPair", library}));
  ASSERT_EQ(list.items.size(), 2u);  // _size, not the array's capacity
  for (int i = 0; i < 2; ++i) {
    const NrbfClassRecord& pair = list.items[i].AsClass();
    EXPECT_EQ(pair.className, "KeyIntPair");
    EXPECT_EQ(pair.libraryName, library);
    EXPECT_EQ(pair.Find("Key")->AsInt32(), i + 1);
    EXPECT_EQ(pair.Find("Value")->AsInt32(), 10 * (i + 1));
  }
}

// A value type nested in a member is written inline, with a negative id when nothing refers to
// it; an enumeration field is such a record with one member, value__.
TEST(NrbfLayout, ReadsInlineValueTypesWithNegativeIds) {
  NrbfBytes b;
  b.Header(1);
  b.Library(2, "Game");
  b.U8(kClassWithMembersAndTypes).I32(1).Str("ParcelSave").I32(2).Str("ParcelType").Str("Reduces");
  b.U8s({kClass, kPrimitive}).Str("ParcelType").I32(2).U8(kInt32).I32(2);
  b.U8(kClassWithMembersAndTypes)
      .I32(-3)
      .Str("ParcelType")
      .I32(1)
      .Str("value__")
      .U8s({kPrimitive, kInt32})
      .I32(2);
  b.I32(2);  // value__
  b.I32(5);  // Reduces
  b.End();

  const NrbfReader::Result read = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  const NrbfClassRecord& parcel = read.value.AsClass();
  EXPECT_EQ(parcel.Find("ParcelType")->AsClass().Find("value__")->AsInt32(), 2);
  EXPECT_EQ(parcel.Find("Reduces")->AsInt32(), 5);
}

// A system type's record names no library: it lives in the core library, and says so when read.
TEST(NrbfLayout, ReadsSystemClassRecordsWithTheCoreLibrary) {
  const std::string pairClass =
      "System.Collections.Generic.KeyValuePair`2[[System.Int32, mscorlib],[System.Int32, mscorlib]]";
  NrbfBytes b;
  b.Header(1);
  b.Library(2, "Game");
  b.U8(kClassWithMembersAndTypes).I32(1).Str("Holder").I32(1).Str("Pair").U8(3).Str(pairClass).I32(2);
  b.U8(kSystemClassWithMembersAndTypes).I32(-2).Str(pairClass).I32(2).Str("key").Str("value");
  b.U8s({kPrimitive, kPrimitive, kInt32, kInt32}).I32(4).I32(40);
  b.End();

  const NrbfReader::Result read = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  const NrbfClassRecord& pair = read.value.AsClass().Find("Pair")->AsClass();
  EXPECT_EQ(pair.className, pairClass);
  EXPECT_EQ(pair.libraryName, "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
  EXPECT_EQ(pair.Find("value")->AsInt32(), 40);

  // Written back, it names that library explicitly and reads the same.
  const NrbfWriter::Result written = NrbfWriter::Write(read.value);
  ASSERT_TRUE(written.Ok()) << written.error;
  const NrbfReader::Result again = NrbfReader::Read(written.bytes);
  ASSERT_TRUE(again.Ok()) << again.error;
  EXPECT_EQ(again.value, read.value);
}

}  // namespace
}  // namespace platform
