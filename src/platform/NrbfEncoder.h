#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NrbfFormat.h"

namespace platform {

// A declared member type of a class record, as MemberTypeInfo spells it.
struct NrbfMemberType {
  nrbf::BinaryType type = nrbf::BinaryType::Object;
  nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string_view className;                                  // SystemClass and Class
  std::string_view libraryName;                                // Class: empty means the encoder's own

  bool operator==(const NrbfMemberType&) const = default;
};

// A class record's layout: its name, its library and its members. Layouts are compared by address:
// a record type keeps one for the life of the program, so each is stated once per message and every
// later record of the type refers to it (ClassWithId), as .NET writes them.
struct NrbfLayout {
  std::string_view className;
  bool systemClass = false;      // in mscorlib: SystemClassWithMembersAndTypes, no library
  std::string_view libraryName;  // not a system class: empty means the encoder's own
  std::vector<std::string_view> names;
  std::vector<NrbfMemberType> types;
};

// Writes one MS-NRBF message in the order and with the object ids .NET's BinaryFormatter gives it:
// the root takes id 1; every look-up of an object takes the next id (a library the first time, a
// string, a record), the object keeping it when it is new: a string met again refers to its first id
// and wastes the one it took, unless it is the very object looked up last. Objects of reference types
// are scheduled (a MemberReference stands in their place) and written after the object being
// written, first scheduled first written; value types (structs, enumerations) are written in place
// under the negative of their id. Equal strings count as one object, as the interned literals of a
// .NET program are.
//
// The caller drives it: Header(), the root record, then Finish(), which writes what was scheduled.
class NrbfEncoder {
 public:
  // Writes a scheduled object: the encoder, the object, and the id it was given.
  using WriteFn = void (*)(NrbfEncoder& encoder, const void* object, int32_t id);

  explicit NrbfEncoder(std::string_view libraryName, size_t expectedBytes = 4096);

  // The header, with the root's id (1) taken.
  void Header();
  std::vector<uint8_t> Finish();

  // The next object id.
  int32_t NewId() { return _nextId++; }
  // A record of `layout` with id `id`: its whole layout the first time, ClassWithId after that.
  // The members' values follow, in the layout's order.
  void ClassRecord(const NrbfLayout& layout, int32_t id);
  // A value type's record in place: takes the next id, negated.
  void InlineClassRecord(const NrbfLayout& layout) { ClassRecord(layout, -NewId()); }

  // Schedules `object` to be written by `write` after the current one; returns its id, which the
  // caller writes as a MemberReference where the object stands.
  int32_t Schedule(WriteFn write, const void* object);
  void Reference(int32_t id);
  void ScheduleReference(WriteFn write, const void* object) { Reference(Schedule(write, object)); }
  // The empty array of an empty list, one per element type (`key`) as .NET shares it between every
  // empty list of that type: scheduled the first time, referred to after that.
  void SharedEmptyArray(const void* key, WriteFn write, const void* object);

  void Null();
  // A run of nulls in an array, as .NET writes it: one ObjectNull, or a counted run.
  void Nulls(size_t count);
  // A string in a member or an array: BinaryObjectString the first time, a reference after that.
  void String(std::string_view text);

  // Primitive values as they stand in a record of declared member types.
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Int32(int32_t value) { Uint32(static_cast<uint32_t>(value)); }
  void Double(double value);
  void Date(DateTime value) { Uint64(value.ToBinary()); }
  // A primitive in an object-typed member (MemberPrimitiveTyped): the type, then the value.
  void Typed(nrbf::PrimitiveType type) {
    Byte(static_cast<uint8_t>(nrbf::RecordType::MemberPrimitiveTyped));
    Byte(static_cast<uint8_t>(type));
  }

  // Array records; the items follow.
  void ClassArray(int32_t id, std::string_view className, std::string_view libraryName, int32_t length);
  void StringArray(int32_t id, int32_t length);
  void ObjectArray(int32_t id, int32_t length);
  void PrimitiveArray(int32_t id, nrbf::PrimitiveType type, int32_t length);

  // Raw little-endian writes, for values of primitive types the helpers above do not name.
  void Byte(uint8_t value) { _out.push_back(value); }
  void Uint16(uint16_t value);
  void Uint32(uint32_t value);
  void Uint64(uint64_t value);
  void Text(std::string_view text);
  void Bytes(std::span<const uint8_t> bytes);

  // The library's id, writing its BinaryLibrary record the first time. Empty means the own library.
  int32_t Library(std::string_view name);
  std::string_view OwnLibrary() const { return _library; }

 private:
  struct Pending {
    WriteFn write;
    const void* object;
    int32_t id;
  };
  std::string _library;
  std::vector<uint8_t> _out;
  int32_t _nextId = 1;
  std::vector<std::pair<std::string, int32_t>> _libraries;
  std::vector<std::pair<const NrbfLayout*, int32_t>> _layouts;  // layout -> id of its first record
  // The texts point into the values being written, which outlive the message.
  std::unordered_map<std::string_view, int32_t> _strings;
  std::vector<std::pair<const void*, int32_t>> _sharedArrays;  // element type -> id
  // What was looked up last: .NET finds the same object again without taking an id.
  const void* _lastLookup = nullptr;
  std::vector<Pending> _pending;
  size_t _nextPending = 0;
};

}  // namespace platform
