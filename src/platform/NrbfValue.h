#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NrbfFormat.h"

namespace platform {

class NrbfValue;
struct NrbfMember;

// What a list holds. It decides how the list's backing array is declared and written, so an empty
// list still carries it.
struct NrbfElementType {
  enum class Kind { Boolean, Int32, Double, DateTime, String, Object, Class, OtherPrimitive };

  Kind kind = Kind::Object;
  std::string className;    // Class only: the element record's class name
  std::string libraryName;  // Class only: empty means the writer's own library
  nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;  // OtherPrimitive only

  bool operator==(const NrbfElementType&) const = default;
};

// An object of a named class: its members in declaration order. Readers match records by class
// name only; the library name is whatever the stream carried.
struct NrbfClassRecord {
  std::string className;
  std::string libraryName;  // empty means the writer's own library
  std::vector<NrbfMember> members;
  // An instance of a value type (a struct, an enumeration): written in place where it stands, where
  // an object of a class is written after the object that refers to it. A reader sets it for a
  // record it found in place.
  bool valueType = false;

  // The first member of that name, or null.
  const NrbfValue* Find(std::string_view memberName) const;
  bool operator==(const NrbfClassRecord& other) const;
};

// A list, written as .NET writes System.Collections.Generic.List<T>. Every item matches the
// element type: primitives of that kind, strings or nulls for String, class records or nulls for
// Class, anything for Object.
struct NrbfList {
  NrbfElementType elementType;
  std::vector<NrbfValue> items;
  // A plain array (T[]) rather than a System.Collections.Generic.List<T>.
  bool plainArray = false;

  bool operator==(const NrbfList& other) const;
};

// A primitive of a type the save itself never writes (Int64, Single, Decimal, Char, TimeSpan, ...),
// kept as read so that it can be shown and written again: the integer types and TimeSpan's ticks
// in `bits` (signed ones sign-extended), Single's bits in the low half, Char and Decimal as text.
struct NrbfOtherPrimitive {
  nrbf::PrimitiveType type = nrbf::PrimitiveType::Int64;
  uint64_t bits = 0;
  std::string text;

  bool operator==(const NrbfOtherPrimitive&) const = default;
};

// One value of a serialized object graph: what the save store maps its typed records onto.
class NrbfValue {
 public:
  enum class Kind { Null, Boolean, Int32, Double, String, DateTime, Class, List, OtherPrimitive };

  NrbfValue();  // null
  static NrbfValue FromBool(bool value);
  static NrbfValue FromInt32(int32_t value);
  static NrbfValue FromDouble(double value);
  static NrbfValue FromString(std::string value);
  static NrbfValue FromDateTime(DateTime value);
  static NrbfValue FromClass(NrbfClassRecord record);
  static NrbfValue FromList(NrbfList list);
  static NrbfValue FromOther(NrbfOtherPrimitive value);

  Kind GetKind() const;
  bool IsNull() const;
  // Each accessor requires the matching kind and throws std::bad_variant_access otherwise: look at
  // GetKind() first when the value comes from outside.
  bool AsBool() const;
  int32_t AsInt32() const;
  double AsDouble() const;
  const std::string& AsString() const;
  DateTime AsDateTime() const;
  const NrbfClassRecord& AsClass() const;
  NrbfClassRecord& AsClass();
  const NrbfList& AsList() const;
  NrbfList& AsList();
  const NrbfOtherPrimitive& AsOther() const;
  // Makes this value an empty class record or list and returns it, to be filled in place.
  NrbfClassRecord& EmplaceClass();
  NrbfList& EmplaceList();

  // Doubles compare by value, so a NaN is never equal to itself.
  bool operator==(const NrbfValue& other) const;

 private:
  template <typename T, typename... Args>
  explicit NrbfValue(std::in_place_type_t<T> type, Args&&... args)
      : _value(type, std::forward<Args>(args)...) {}

  // The alternatives are in the order of Kind.
  std::variant<std::monostate, bool, int32_t, double, std::string, DateTime, NrbfClassRecord, NrbfList,
               NrbfOtherPrimitive>
      _value;
};

struct NrbfMember {
  // Constructors rather than an aggregate, so the reader's members, made by the thousand, are
  // neither zeroed first nor moved into place.
  NrbfMember() {}  // NOLINT(modernize-use-equals-default): "= default" would zero them
  NrbfMember(std::string name, NrbfValue value, bool boxed = false)
      : name(std::move(name)), value(std::move(value)), boxed(boxed) {}

  std::string name;
  NrbfValue value;
  // Declared as object, as SaveObject.Data is: the value is written with its type beside it and a
  // reader accepts any kind there. Readers report it only for members that are not null.
  bool boxed = false;

  bool operator==(const NrbfMember&) const = default;
};

// Defined here, where every alternative is a complete type, so they inline: the reader builds
// thousands of values per save.
inline NrbfValue::NrbfValue() = default;

inline NrbfValue NrbfValue::FromBool(bool value) {
  return NrbfValue(std::in_place_type<bool>, value);
}

inline NrbfValue NrbfValue::FromInt32(int32_t value) {
  return NrbfValue(std::in_place_type<int32_t>, value);
}

inline NrbfValue NrbfValue::FromDouble(double value) {
  return NrbfValue(std::in_place_type<double>, value);
}

inline NrbfValue NrbfValue::FromString(std::string value) {
  return NrbfValue(std::in_place_type<std::string>, std::move(value));
}

inline NrbfValue NrbfValue::FromDateTime(DateTime value) {
  return NrbfValue(std::in_place_type<DateTime>, value);
}

inline NrbfValue NrbfValue::FromClass(NrbfClassRecord record) {
  return NrbfValue(std::in_place_type<NrbfClassRecord>, std::move(record));
}

inline NrbfValue NrbfValue::FromList(NrbfList list) {
  return NrbfValue(std::in_place_type<NrbfList>, std::move(list));
}

inline NrbfValue NrbfValue::FromOther(NrbfOtherPrimitive value) {
  return NrbfValue(std::in_place_type<NrbfOtherPrimitive>, std::move(value));
}

inline NrbfValue::Kind NrbfValue::GetKind() const {
  return static_cast<Kind>(_value.index());
}
inline bool NrbfValue::IsNull() const {
  return _value.index() == 0;
}
inline bool NrbfValue::AsBool() const {
  return std::get<bool>(_value);
}
inline int32_t NrbfValue::AsInt32() const {
  return std::get<int32_t>(_value);
}
inline double NrbfValue::AsDouble() const {
  return std::get<double>(_value);
}
inline const std::string& NrbfValue::AsString() const {
  return std::get<std::string>(_value);
}
inline DateTime NrbfValue::AsDateTime() const {
  return std::get<DateTime>(_value);
}
inline const NrbfClassRecord& NrbfValue::AsClass() const {
  return std::get<NrbfClassRecord>(_value);
}
inline NrbfClassRecord& NrbfValue::AsClass() {
  return std::get<NrbfClassRecord>(_value);
}
inline const NrbfList& NrbfValue::AsList() const {
  return std::get<NrbfList>(_value);
}
inline NrbfList& NrbfValue::AsList() {
  return std::get<NrbfList>(_value);
}
inline const NrbfOtherPrimitive& NrbfValue::AsOther() const {
  return std::get<NrbfOtherPrimitive>(_value);
}
inline NrbfClassRecord& NrbfValue::EmplaceClass() {
  return _value.emplace<NrbfClassRecord>();
}
inline NrbfList& NrbfValue::EmplaceList() {
  return _value.emplace<NrbfList>();
}

}  // namespace platform
