/*
 * Feeds malformed NRBF streams to NrbfReader and checks that each is refused with the expected
 * reason and place. A table of named cases builds the bytes with NrbfBytes, record by record, next
 * to a fragment of the error they must cause, and one test runs them all through the reader. Where
 * a case stores Size() before appending a field, that is the offset the error has to name. A
 * second test takes a real save from NrbfWriter and cuts it at each length short of the whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/NrbfBytes.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfTypeCodes.h"
#include "platform/NrbfWriter.h"
#include "platform/SaveSamples.h"

namespace platform {
namespace {

using namespace nrbf_codes;

// A class record of one member declared `type` (with `info` after it when the type needs it),
// whose value the caller appends.
NrbfBytes& OneMemberClass(NrbfBytes& b, int32_t id, const char* name, uint8_t type,
                          const std::function<void()>& info) {
  b.U8(kClassWithMembersAndTypes).I32(id).Str(name).I32(1).Str("Member").U8(type);
  // Extra type information, such as the primitive's code or the class name and library, belongs
  // between the member type and the library id, so it is written by a callback into the same
  // buffer.
  if (info) info();
  // The record closes with library id 2, so callers define that library first. Only the member's
  // value is still due, which lets a caller chain it or take Size() as its offset.
  return b.I32(2);
}

// One malformed stream and the complaint it has to provoke.
struct Hostile {
  std::vector<uint8_t> bytes;
  std::string error;  // a fragment the error must contain, usually ending in the byte offset
};

// The stream is built on demand, inside the trace scope of its case.
struct HostileCase {
  const char* name;
  std::function<Hostile()> make;
};

// Matches the reader's way of ending an error, so offsets can be appended to a fragment.
std::string At(size_t offset) {
  return " at byte " + std::to_string(offset);
}

// The fixed offsets follow from Header(), which takes 17 bytes: a type byte and four 32-bit
// integers. The first record therefore starts at byte 17, its id at 18, and the field after the id
// at 22.
std::vector<HostileCase> HostileCases() {
  return {
      {"Empty",
       [] {
         return Hostile{{}, "truncated header: 1 bytes needed, 0 left at byte 0"};
       }},
      {"NotAHeader",
       [] {
         // Type 5 is a valid class record, but a stream has to open with the header, type 0.
         return Hostile{NrbfBytes().U8(5).I32(1).bytes, "not an NRBF message: it starts with record type 5"};
       }},
      {"WrongVersion",
       [] {
         // The major version follows the type byte, the root id and the header id: 1 + 4 + 4 = 9.
         return Hostile{NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes,
                        "format version 2.0" + At(9)};
       }},
      {"StringPastTheEnd",
       [] {
         NrbfBytes b;
         // The prefix E8 07 decodes to 0x68 + 7 * 128 = 1000, while only three bytes follow it.
         b.Header().U8(6).I32(1).U8s({0xE8, 0x07}).U8s({'a', 'b', 'c'});
         return Hostile{b.bytes,
                        "string of 1000 bytes runs past the end of the data (3 bytes left)" + At(22)};
       }},
      {"StringLengthBeyond31Bits",
       [] {
         NrbfBytes b;
         // Five groups of seven set bits make a 35-bit length.
         b.Header().U8(6).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
         return Hostile{b.bytes, "the length of string does not fit 31 bits" + At(22)};
       }},
      {"UnknownRecordType",
       [] {
         return Hostile{NrbfBytes().Header().U8(99).bytes, "unknown record type 99" + At(17)};
       }},
      {"MethodCallRecord",
       [] {
         return Hostile{NrbfBytes().Header().U8(21).bytes, "unknown record type 21" + At(17)};
       }},
      {"ClassWithoutMemberTypes",
       [] {
         // This record type gives member names without their types, so values after it could not
         // be decoded.
         return Hostile{NrbfBytes().Header().U8(kSystemClassWithMembers).I32(1).Str("X").I32(0).End().bytes,
                        "SystemClassWithMembers record (type 2) is not accepted between objects" + At(17)};
       }},
      {"MissingMessageEnd",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kPrimitive, [&] { b.U8(kInt32); }).I32(5);
         return Hostile{b.bytes,
                        "truncated message: MessageEnd is missing: 1 bytes needed, 0 left" + At(b.Size())};
       }},
      {"DataAfterMessageEnd",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kPrimitive, [&] { b.U8(kInt32); }).I32(5).End();
         // Taken after End(), so it marks the first surplus byte.
         const size_t end = b.Size();
         b.U8s({0, 0});
         return Hostile{b.bytes, "2 bytes of data after MessageEnd" + At(end)};
       }},
      {"HugeMemberCount",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L").U8(kClassWithMembersAndTypes).I32(1).Str("A");
         const size_t at = b.Size();
         // The count is weighed against what remains: a length byte and one character.
         b.I32(0x7FFFFFFF).Str("x");
         return Hostile{b.bytes, "member count 2147483647 is more than the" +
                                     std::string(" 2 bytes left can hold") + At(at)};
       }},
      {"HugePrimitiveArray",
       [] {
         NrbfBytes b;
         // 2147483647 * 4 is 8589934588, which overflows 32 bits, so the size has to be computed
         // in a wider type. The 5 bytes left are one Int32 and the end record.
         b.Header().U8(kArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).U8(kInt32).I32(1).End();
         return Hostile{b.bytes,
                        "an array of 2147483647 Int32 values needs 8589934588 bytes, 5 left" + At(17)};
       }},
      {"NegativeArrayLength",
       [] {
         return Hostile{NrbfBytes().Header().U8(kArraySingleObject).I32(1).I32(-1).End().bytes,
                        "negative array length -1" + At(22)};
       }},
      {"HugeRunOfNulls",
       [] {
         NrbfBytes b;
         // The run fills the array exactly, so its length is consistent. What is refused is the
         // expansion: 17 + 9 + 5 + 1 = 32 bytes would stand for over two billion values.
         b.Header()
             .U8(kArraySingleObject)
             .I32(1)
             .I32(0x7FFFFFFF)
             .U8(kObjectNullMultiple)
             .I32(0x7FFFFFFF)
             .End();
         return Hostile{b.bytes,
                        "the data expands to more values than 32 bytes justify (shared references or null "
                        "runs repeat too "
                        "often)" +
                            At(17)};
       }},
      {"RunOfNullsPastTheArray",
       [] {
         NrbfBytes b;
         // The array header takes 9 bytes, which puts the run at 17 + 9 = 26.
         b.Header().U8(kArraySingleObject).I32(1).I32(2).U8(kObjectNullMultiple256).U8(5).End();
         return Hostile{b.bytes, "a run of 5 nulls passes the end of the array (2 items left)" + At(26)};
       }},
      {"RunOfNullsForAMember",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kObject, nullptr);
         const size_t at = b.Size();
         // A run of two nulls makes sense among array items, but a member holds a single value.
         b.U8(kObjectNullMultiple256).U8(2).End();
         return Hostile{b.bytes,
                        "ObjectNullMultiple256 record (type 13) is not accepted for a class member" + At(at)};
       }},
      {"ListLargerThanItsArray",
       [] {
         NrbfBytes b;
         b.Header().U8(4).I32(1).Str("System.Collections.Generic.List`1[[System.Int32, mscorlib]]").I32(3);
         // Member types come first, a primitive array and two primitives, then one Int32 code for
         // each of the three.
         b.Str("_items").Str("_size").Str("_version").U8s({7, 0, 0}).U8s({kInt32, kInt32, kInt32});
         b.Reference(2);
         // The array is defined only after the list, so the mismatch shows up later than the size
         // is read, yet the error names the size field.
         const size_t sizeAt = b.Size();
         b.I32(5).I32(0);
         b.U8(kArraySinglePrimitive).I32(2).I32(2).U8(kInt32).I32(1).I32(2).End();
         return Hostile{b.bytes, "list size 5 exceeds its array of 2" + At(sizeAt)};
       }},
      {"ListWithoutItems",
       [] {
         NrbfBytes b;
         b.Header().U8(4).I32(1).Str("System.Collections.Generic.List`1[[X]]").I32(1).Str("_size");
         b.U8s({kPrimitive, kInt32}).I32(0).End();
         return Hostile{b.bytes, "a list record without _items and _size" + At(17)};
       }},
      {"SelfReference",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         // The member is declared as the record's own class, so the reference below has the right
         // type and only the cycle is wrong.
         OneMemberClass(b, 1, "Node", kClass, [&] { b.Str("Node").I32(2); });
         const size_t at = b.Size();
         b.Reference(1).End();
         return Hostile{b.bytes, "reference cycle through object id 1" + At(at)};
       }},
      {"CycleThroughTwoObjects",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "Node", kObject, nullptr).Reference(3);
         // Object 3 reuses the layout of object 1 and points back to it, closing the loop 1, 3, 1.
         // The error names the closing reference.
         b.U8(kClassWithId).I32(3).I32(1);
         const size_t at = b.Size();
         b.Reference(1).End();
         return Hostile{b.bytes, "reference cycle through object id 1" + At(at)};
       }},
      {"UndefinedReference",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kObject, nullptr);
         const size_t at = b.Size();
         b.Reference(7).End();
         return Hostile{b.bytes, "reference to object id 7, which is never defined" + At(at)};
       }},
      {"DeepInlineNesting",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         size_t deepest = 0;
         for (int level = 1; level <= 40; ++level) {
           // Levels 1 to 32 are within the limit, so the start of the 33rd record is where reading
           // has to stop.
           if (level == 33) deepest = b.Size();
           OneMemberClass(b, level, "Box", kObject, nullptr);
         }
         b.U8(kObjectNull).End();
         return Hostile{b.bytes, "objects nested deeper than 32 levels" + At(deepest)};
       }},
      {"DeepReferenceChain",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "Box", kObject, nullptr).Reference(2);
         // No record is nested inside another here; the depth comes from objects 1 to 41, each
         // pointing to the next. The limit therefore has to hold when references are resolved too.
         for (int id = 2; id <= 40; ++id) b.U8(kClassWithId).I32(id).I32(1).Reference(id + 1);
         b.U8(kClassWithId).I32(41).I32(1).U8(kObjectNull).End();
         return Hostile{b.bytes, "references nest deeper than 32 levels"};
       }},
      {"ExponentialSharing",
       [] {
         // Each object refers to the next one twice: 31 small records would expand to 2^31 values.
         NrbfBytes b;
         b.Header().Library(2, "L");
         b.U8(kClassWithMembersAndTypes)
             .I32(1)
             .Str("Pair")
             .I32(2)
             .Str("A")
             .Str("B")
             .U8s({kObject, kObject})
             .I32(2);
         b.Reference(2).Reference(2);
         // Object 2 is reached twice, object 3 four times, and object 32 2^31 times. The chain is
         // just 32 objects long, so the depth limit does not catch it.
         for (int id = 2; id <= 31; ++id)
           b.U8(kClassWithId).I32(id).I32(1).Reference(id + 1).Reference(id + 1);
         b.U8(kClassWithId).I32(32).I32(1).U8(kObjectNull).U8(kObjectNull).End();
         return Hostile{b.bytes, "the data expands to more values than"};
       }},
      {"SharedStringRepeatedTooOften",
       [] {
         NrbfBytes b;
         b.Header().String(2, std::string(2000, 's')).U8(kArraySingleObject).I32(1).I32(10'000);
         // Each reference takes 5 bytes but stands for 2000 characters: about 50 kB of input would
         // become 20 million bytes of text.
         for (int i = 0; i < 10'000; ++i) b.Reference(2);
         b.End();
         return Hostile{b.bytes, "shared strings expand to more text than"};
       }},
      {"DuplicateObjectId",
       [] {
         NrbfBytes b;
         b.Header().String(1, "a");
         const size_t at = b.Size();
         b.String(1, "b").End();
         return Hostile{b.bytes, "object id 1 is defined twice" + At(at)};
       }},
      {"UnsupportedPrimitive",
       [] {
         NrbfBytes b;
         b.Header()
             .Library(2, "L")
             .U8(kClassWithMembersAndTypes)
             .I32(1)
             .Str("A")
             .I32(1)
             .Str("M")
             .U8(kPrimitive);
         const size_t at = b.Size();
         b.U8(18).I32(2).U64(1).End();  // String: a type's name, never a value's
         return Hostile{b.bytes, "primitive type String is not accepted" + At(at)};
       }},
      {"BoolThatIsNeitherZeroNorOne",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kPrimitive, [&] { b.U8(kBoolean); });
         const size_t at = b.Size();
         b.U8(2).End();
         return Hostile{b.bytes, "bool byte 2 is neither 0 nor 1" + At(at)};
       }},
      {"DateTimePastTheYear9999",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kPrimitive, [&] { b.U8(kDateTime); });
         const size_t at = b.Size();
         // The top two bits hold the kind and the lower 62 the ticks. Bit 62 marks the value as
         // UTC, leaving a tick count one past the maximum.
         b.U64(static_cast<uint64_t>(DateTime::kMaxTicks + 1) | uint64_t{1} << 62).End();
         return Hostile{b.bytes, "date-time ticks lie past the year 9999" + At(at)};
       }},
      {"ClassWhereAStringIsDeclared",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         // The reference itself is acceptable for a string member; the conflict appears only once
         // object 3 turns out to be a class record.
         OneMemberClass(b, 1, "A", kString, nullptr).Reference(3);
         b.U8(kClassWithId).I32(3).I32(1).U8(kObjectNull).End();
         return Hostile{b.bytes, "a class record where a string is declared"};
       }},
      {"TypedPrimitiveWhereAStringIsDeclared",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L");
         OneMemberClass(b, 1, "A", kString, nullptr);
         const size_t at = b.Size();
         b.U8(kMemberPrimitiveTyped).U8(kInt32).I32(1).End();
         return Hostile{b.bytes, "a typed primitive where a string is declared" + At(at)};
       }},
      {"StringInAClassArray",
       [] {
         NrbfBytes b;
         // After the id come array kind 0 (single-dimensional), rank 1 and length 1, then the item
         // type with its class name and library.
         b.Header().Library(2, "L").U8(kBinaryArray).I32(1).U8(0).I32(1).I32(1).U8(kClass).Str("A").I32(2);
         const size_t at = b.Size();
         b.String(2, "not a record").End();
         return Hostile{b.bytes, "a string where a class is declared" + At(at)};
       }},
      {"UnknownLayoutForClassWithId",
       [] {
         return Hostile{NrbfBytes().Header().U8(kClassWithId).I32(1).I32(9).End().bytes,
                        "ClassWithId refers to metadata id 9, which no class record defined" + At(17)};
       }},
      {"UndefinedLibrary",
       [] {
         NrbfBytes b;
         // With no members, the library id follows the member count directly.
         b.Header().U8(kClassWithMembersAndTypes).I32(1).Str("A").I32(0);
         const size_t at = b.Size();
         b.I32(5).End();
         return Hostile{b.bytes, "library id 5 is never defined" + At(at)};
       }},
      {"UnknownMemberType",
       [] {
         NrbfBytes b;
         b.Header().Library(2, "L").U8(kClassWithMembersAndTypes).I32(1).Str("A").I32(1).Str("M");
         const size_t at = b.Size();
         b.U8(9).I32(2).End();
         return Hostile{b.bytes, "unknown member type 9" + At(at)};
       }},
      {"ArrayOfSystemClasses",
       [] {
         NrbfBytes b;
         b.Header().U8(kBinaryArray).I32(1).U8(0).I32(1).I32(0);
         const size_t at = b.Size();
         b.U8(kSystemClass).Str("System.Version").End();
         return Hostile{b.bytes, "arrays of system class items are not accepted" + At(at)};
       }},
      {"RectangularArray",
       [] {
         // Kind 2 with rank 2 and lengths 1 and 1. The stream ends there, and the error has to
         // concern the kind, not the missing rest.
         return Hostile{NrbfBytes().Header().U8(kBinaryArray).I32(1).U8(2).I32(2).I32(1).I32(1).bytes,
                        "BinaryArray type 2 is not accepted: only single-dimensional ones are" + At(17)};
       }},
      {"EmptyClassName",
       [] {
         NrbfBytes b;
         b.Header().U8(kClassWithMembersAndTypes).I32(1).Str("").I32(0).I32(2).End();
         return Hostile{b.bytes, "empty class name" + At(22)};
       }},
      {"RootNeverDefined",
       [] {
         // The header names object 3 as the root, but the only object has id 1.
         return Hostile{NrbfBytes().Header(3).String(1, "a").End().bytes,
                        "the root object id 3 is never defined"};
       }},
      {"RootIsAString",
       [] {
         return Hostile{NrbfBytes().Header(1).String(1, "a").End().bytes,
                        "the root object is a string, not a class record or an array" + At(17)};
       }},
  };
}

TEST(NrbfHostileInput, IsRejectedWithTheReasonAndTheOffset) {
  for (const HostileCase& c : HostileCases()) {
    // All cases share the same assertions, so the trace is what tells which one failed.
    SCOPED_TRACE(c.name);
    const Hostile hostile = c.make();
    const NrbfReader::Result read = NrbfReader::Read(hostile.bytes);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find(hostile.error), std::string::npos) << read.error;
    // Some fragments leave out the offset; this makes sure those errors still carry one.
    EXPECT_NE(read.error.find(" at byte "), std::string::npos) << read.error;
  }
}

// Cuts a valid stream after each byte in turn, so the data ends inside each kind of field as well
// as between records.
TEST(NrbfHostileInput, EveryTruncationOfARealSaveIsRejected) {
  // Small lists keep the sweep short; every record type of the save is still in it.
  const NrbfWriter::Result written = NrbfWriter::Write(SaveSamples::LateGame({3, 2, 2, 2, 2, 2}));
  ASSERT_TRUE(written.Ok()) << written.error;
  const std::vector<uint8_t>& blob = written.bytes;
  // The full length is left out, since that prefix is the valid save itself.
  for (size_t length = 0; length < blob.size(); ++length) {
    // The span shows the reader only the first bytes of the blob, without copying them.
    const NrbfReader::Result read = NrbfReader::Read(std::span(blob.data(), length));
    // Fatal assertions end the sweep at the first bad prefix instead of repeating the failure for
    // each longer one.
    ASSERT_FALSE(read.Ok()) << "a prefix of " << length << " bytes was accepted";
    ASSERT_NE(read.error.find(" at byte "), std::string::npos) << length << ": " << read.error;
  }
}

}  // namespace
}  // namespace platform
