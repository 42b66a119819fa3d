#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NrbfEncoder.h"
#include "platform/NrbfFormat.h"
#include "platform/NrbfNode.h"
#include "platform/NrbfValue.h"
#include "platform/NrbfWriter.h"

namespace brickvale {

// How a saved value of type T travels in the stream, as .NET's BinaryFormatter writes the same type.
// T is one of int32_t, double, bool, std::string, platform::DateTime, an enumeration (with
// IsDefined(value), EnumNames(value) and EnumClassName(value) next to it), a record with kClassName
// and kFields (and kValueType when it is a struct), or a vector of one of those.
//
// Each codec writes straight into an encoder, from the save's own records:
//   Declared()     how a record's member of type T is declared;
//   Member(e, v)   the value where Declared() stands (a record's member, a list's item);
//   Boxed(e, v)    the value where an object is declared (SaveObject.Data).
// An object that goes out after the current one (a record of a class, a list) is referred to by
// address: it must live until the encoder has finished.
//
// And each reads from, and makes, the value tree (NrbfValue) that inspection and the tests use.
// FromNrbf answers nullopt when the stored value does not fit T: the blob is outside input, so
// nothing is taken on trust.
template <typename T>
struct SaveCodec;

namespace detail {

inline platform::NrbfMemberType PrimitiveMember(platform::nrbf::PrimitiveType type) {
  platform::NrbfMemberType declared;
  declared.type = platform::nrbf::BinaryType::Primitive;
  declared.primitive = type;
  return declared;
}

}  // namespace detail

template <>
struct SaveCodec<int32_t> {
  static std::string TypeName() { return "int32"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::Int32, "", ""}; }
  static platform::NrbfMemberType Declared() {
    return detail::PrimitiveMember(platform::nrbf::PrimitiveType::Int32);
  }
  static void Member(platform::NrbfEncoder& encoder, int32_t value) { encoder.Int32(value); }
  static void Boxed(platform::NrbfEncoder& encoder, int32_t value) {
    encoder.Typed(platform::nrbf::PrimitiveType::Int32);
    encoder.Int32(value);
  }
  static platform::NrbfValue ToNrbf(int32_t value) { return platform::NrbfValue::FromInt32(value); }
  static std::optional<int32_t> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Int32) return std::nullopt;
    return value.AsInt32();
  }
};

template <>
struct SaveCodec<double> {
  static std::string TypeName() { return "double"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::Double, "", ""}; }
  static platform::NrbfMemberType Declared() {
    return detail::PrimitiveMember(platform::nrbf::PrimitiveType::Double);
  }
  static void Member(platform::NrbfEncoder& encoder, double value) { encoder.Double(value); }
  static void Boxed(platform::NrbfEncoder& encoder, double value) {
    encoder.Typed(platform::nrbf::PrimitiveType::Double);
    encoder.Double(value);
  }
  static platform::NrbfValue ToNrbf(double value) { return platform::NrbfValue::FromDouble(value); }
  // No saved double is meant to be NaN or infinite; one that is would poison every sum it enters.
  static std::optional<double> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Double || !std::isfinite(value.AsDouble()))
      return std::nullopt;
    return value.AsDouble();
  }
};

template <>
struct SaveCodec<bool> {
  static std::string TypeName() { return "bool"; }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::Boolean, "", ""};
  }
  static platform::NrbfMemberType Declared() {
    return detail::PrimitiveMember(platform::nrbf::PrimitiveType::Boolean);
  }
  static void Member(platform::NrbfEncoder& encoder, bool value) { encoder.Bool(value); }
  static void Boxed(platform::NrbfEncoder& encoder, bool value) {
    encoder.Typed(platform::nrbf::PrimitiveType::Boolean);
    encoder.Bool(value);
  }
  static platform::NrbfValue ToNrbf(bool value) { return platform::NrbfValue::FromBool(value); }
  static std::optional<bool> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Boolean) return std::nullopt;
    return value.AsBool();
  }
};

template <>
struct SaveCodec<std::string> {
  static std::string TypeName() { return "string"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::String, "", ""}; }
  static platform::NrbfMemberType Declared() {
    platform::NrbfMemberType declared;
    declared.type = platform::nrbf::BinaryType::String;
    return declared;
  }
  static void Member(platform::NrbfEncoder& encoder, const std::string& value) { encoder.String(value); }
  static void Boxed(platform::NrbfEncoder& encoder, const std::string& value) { encoder.String(value); }
  static platform::NrbfValue ToNrbf(const std::string& value) {
    return platform::NrbfValue::FromString(value);
  }
  static std::optional<std::string> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::String) return std::nullopt;
    return std::string(value.AsString());
  }
};

template <>
struct SaveCodec<platform::DateTime> {
  static std::string TypeName() { return "datetime"; }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::DateTime, "", ""};
  }
  static platform::NrbfMemberType Declared() {
    return detail::PrimitiveMember(platform::nrbf::PrimitiveType::DateTime);
  }
  static void Member(platform::NrbfEncoder& encoder, platform::DateTime value) { encoder.Date(value); }
  static void Boxed(platform::NrbfEncoder& encoder, platform::DateTime value) {
    encoder.Typed(platform::nrbf::PrimitiveType::DateTime);
    encoder.Date(value);
  }
  static platform::NrbfValue ToNrbf(platform::DateTime value) {
    return platform::NrbfValue::FromDateTime(value);
  }
  static std::optional<platform::DateTime> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::DateTime) return std::nullopt;
    return value.AsDateTime();
  }
};

namespace detail {

// A stream may qualify a class with its namespace or outer class ("Game.KeyIntPair",
// "SaveManager+SaveObject"); the class's own name is what identifies it.
inline bool SameClass(std::string_view stored, std::string_view expected) {
  if (stored == expected) return true;
  if (stored.size() <= expected.size()) return false;
  char separator = stored[stored.size() - expected.size() - 1];
  return (separator == '.' || separator == '+') && stored.ends_with(expected);
}

template <typename T>
concept SavedRecord = requires {
  T::kClassName;
  T::kFields;
};

template <typename T>
constexpr bool IsValueType() {
  if constexpr (requires { T::kValueType; }) {
    return T::kValueType;
  } else {
    return false;
  }
}

// The one member .NET gives an enumeration's record: its number.
inline constexpr const char* kEnumValue = "value__";

}  // namespace detail

// An enumeration, as .NET writes one: a value type named after the enumeration with one member,
// value__, its number. Older saves held the plain number, which still reads.
template <typename E>
requires std::is_enum_v<E>
struct SaveCodec<E> {
  static std::string TypeName() { return EnumClassName(E{}); }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::Class, EnumClassName(E{}), ""};
  }
  static platform::NrbfMemberType Declared() {
    platform::NrbfMemberType declared;
    declared.type = platform::nrbf::BinaryType::Class;
    declared.className = EnumClassName(E{});
    return declared;
  }
  static const platform::NrbfLayout& Layout() {
    static const platform::NrbfLayout layout{EnumClassName(E{}),
                                             false,
                                             "",
                                             {detail::kEnumValue},
                                             {detail::PrimitiveMember(platform::nrbf::PrimitiveType::Int32)}};
    return layout;
  }
  static void Member(platform::NrbfEncoder& encoder, E value) {
    encoder.InlineClassRecord(Layout());
    encoder.Int32(static_cast<int32_t>(value));
  }
  static platform::NrbfValue ToNrbf(E value) {
    platform::NrbfClassRecord record{EnumClassName(E{}), "", {}};
    record.members.emplace_back(detail::kEnumValue,
                                platform::NrbfValue::FromInt32(static_cast<int32_t>(value)));
    record.valueType = true;
    return platform::NrbfValue::FromClass(std::move(record));
  }
  // The number, from either form; nullopt when it is none of the enumeration's.
  static std::optional<int32_t> Number(const platform::NrbfNode& value) {
    if (value.GetKind() == platform::NrbfValue::Kind::Int32) return value.AsInt32();
    if (value.GetKind() != platform::NrbfValue::Kind::Class) return std::nullopt;
    if (!detail::SameClass(value.ClassName(), EnumClassName(E{}))) return std::nullopt;
    const std::optional<platform::NrbfNode> number = value.Find(detail::kEnumValue, 0);
    if (!number || number->GetKind() != platform::NrbfValue::Kind::Int32) return std::nullopt;
    return number->AsInt32();
  }
  static std::optional<E> FromNrbf(const platform::NrbfNode& value) {
    const std::optional<int32_t> number = Number(value);
    if (!number) return std::nullopt;
    E typed = static_cast<E>(*number);
    if (!IsDefined(typed)) return std::nullopt;
    return typed;
  }
};

template <detail::SavedRecord T>
struct SaveCodec<T> {
  static std::string TypeName() { return T::kClassName; }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::Class, T::kClassName, ""};
  }
  static platform::NrbfMemberType Declared() {
    platform::NrbfMemberType declared;
    declared.type = platform::nrbf::BinaryType::Class;
    declared.className = T::kClassName;
    return declared;
  }
  static const platform::NrbfLayout& Layout() {
    static const platform::NrbfLayout layout = [] {
      platform::NrbfLayout made{T::kClassName, false, "", {}, {}};
      std::apply(
          [&](const auto&... field) {
            ((made.names.push_back(field.name),
              made.types.push_back(SaveCodec<FieldType<decltype(field)>>::Declared())),
             ...);
          },
          T::kFields);
      return made;
    }();
    return layout;
  }
  static void Write(platform::NrbfEncoder& encoder, const T& record, int32_t id) {
    encoder.ClassRecord(Layout(), id);
    std::apply(
        [&](const auto&... field) {
          (SaveCodec<FieldType<decltype(field)>>::Member(encoder, record.*(field.member)), ...);
        },
        T::kFields);
  }
  static void Member(platform::NrbfEncoder& encoder, const T& record) {
    if constexpr (detail::IsValueType<T>()) {
      Write(encoder, record, -encoder.NewId());
    } else {
      encoder.ScheduleReference(&Scheduled, &record);
    }
  }
  static void Boxed(platform::NrbfEncoder& encoder, const T& record) {
    encoder.ScheduleReference(&Scheduled, &record);
  }
  static platform::NrbfValue ToNrbf(const T& record) {
    platform::NrbfClassRecord out{T::kClassName, "", {}};
    std::apply(
        [&](const auto&... field) {
          (out.members.push_back(platform::NrbfMember{
               field.name, SaveCodec<FieldType<decltype(field)>>::ToNrbf(record.*(field.member)), false}),
           ...);
        },
        T::kFields);
    out.valueType = detail::IsValueType<T>();
    return platform::NrbfValue::FromClass(std::move(out));
  }
  // Every field must be there with a fitting value; members the record does not know are ignored.
  static std::optional<T> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Class) return std::nullopt;
    if (!detail::SameClass(value.ClassName(), T::kClassName)) return std::nullopt;
    T record{};
    bool fits = true;
    size_t place = 0;  // where the record's own layout puts each field
    std::apply(
        [&](const auto&... field) {
          ((fits = fits && ReadField(value, field.name, place++, record.*(field.member))), ...);
        },
        T::kFields);
    if (!fits) return std::nullopt;
    return record;
  }

 private:
  template <typename Field>
  using FieldType = typename std::remove_cvref_t<Field>::MemberType;

  static void Scheduled(platform::NrbfEncoder& encoder, const void* record, int32_t id) {
    Write(encoder, *static_cast<const T*>(record), id);
  }

  template <typename M>
  static bool ReadField(const platform::NrbfNode& stored, const char* name, size_t place, M& member) {
    const std::optional<platform::NrbfNode> found = stored.Find(name, place);
    if (!found) return false;
    auto value = SaveCodec<M>::FromNrbf(*found);
    if (!value) return false;
    member = std::move(*value);
    return true;
  }
};

namespace detail {

// The assembly-qualified name of an element type, as .NET writes it inside a list's class name.
inline std::string QualifiedName(const platform::NrbfElementType& element, std::string_view ownLibrary) {
  using Kind = platform::NrbfElementType::Kind;
  const std::string system = std::string(", ") + std::string(platform::nrbf::kSystemLibrary);
  switch (element.kind) {
    case Kind::Boolean:
      return "System.Boolean" + system;
    case Kind::Int32:
      return "System.Int32" + system;
    case Kind::Double:
      return "System.Double" + system;
    case Kind::DateTime:
      return "System.DateTime" + system;
    case Kind::String:
      return "System.String" + system;
    case Kind::OtherPrimitive:
      return std::string("System.") + platform::nrbf::PrimitiveName(element.primitive) + system;
    case Kind::Object:
      return "System.Object" + system;
    case Kind::Class:
      return element.className + ", " + std::string(ownLibrary);
  }
  return {};
}

}  // namespace detail

// A list, as System.Collections.Generic.List<T>: a record of _items (an array as long as the list),
// _size and _version, then the array after it.
template <typename T>
struct SaveCodec<std::vector<T>> {
  static std::string TypeName() { return "list<" + SaveCodec<T>::TypeName() + ">"; }
  static const std::string& ClassName() {
    static const std::string name = std::string(platform::nrbf::kListClassPrefix) + "[[" +
                                    detail::QualifiedName(SaveCodec<T>::ElementType(), kOwnLibrary) + "]]";
    return name;
  }
  static platform::NrbfMemberType Declared() {
    platform::NrbfMemberType declared;
    declared.type = platform::nrbf::BinaryType::SystemClass;
    declared.className = ClassName();
    return declared;
  }
  static const platform::NrbfLayout& Layout() {
    static const std::string arrayName = std::string(SaveCodec<T>::ElementType().className) + "[]";
    static const platform::NrbfLayout layout = [] {
      platform::NrbfMemberType items;
      const platform::NrbfMemberType element = SaveCodec<T>::Declared();
      switch (element.type) {
        case platform::nrbf::BinaryType::Primitive:
          items.type = platform::nrbf::BinaryType::PrimitiveArray;
          items.primitive = element.primitive;
          break;
        case platform::nrbf::BinaryType::String:
          items.type = platform::nrbf::BinaryType::StringArray;
          break;
        default:
          items.type = platform::nrbf::BinaryType::Class;
          items.className = arrayName;
          break;
      }
      const platform::NrbfMemberType count = detail::PrimitiveMember(platform::nrbf::PrimitiveType::Int32);
      return platform::NrbfLayout{
          ClassName(),
          true,
          "",
          {platform::nrbf::kListItems, platform::nrbf::kListSize, platform::nrbf::kListVersion},
          {items, count, count}};
    }();
    return layout;
  }
  static void Member(platform::NrbfEncoder& encoder, const std::vector<T>& items) {
    encoder.ScheduleReference(&ScheduledList, &items);
  }
  // Lists of no items share one empty array, as .NET's do.
  static void Items(platform::NrbfEncoder& encoder, const std::vector<T>& items) {
    if (items.empty()) {
      encoder.SharedEmptyArray(&Layout(), &ScheduledArray, &items);
    } else {
      encoder.ScheduleReference(&ScheduledArray, &items);
    }
  }
  static void Boxed(platform::NrbfEncoder& encoder, const std::vector<T>& items) { Member(encoder, items); }
  static platform::NrbfValue ToNrbf(const std::vector<T>& items) {
    platform::NrbfList list{SaveCodec<T>::ElementType(), {}};
    list.items.reserve(items.size());
    for (const T& item : items) list.items.push_back(SaveCodec<T>::ToNrbf(item));
    return platform::NrbfValue::FromList(std::move(list));
  }
  // One item that does not fit spoils the whole list: half a list is worse than the fresh one.
  static std::optional<std::vector<T>> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::List) return std::nullopt;
    std::vector<T> items;
    items.reserve(value.ItemCount());
    platform::NrbfNode::Items stored = value.Each();
    for (platform::NrbfNode item = value; stored.Next(item);) {
      auto read = SaveCodec<T>::FromNrbf(item);
      if (!read) return std::nullopt;
      items.push_back(std::move(*read));
    }
    return items;
  }

 private:
  static constexpr std::string_view kOwnLibrary = platform::NrbfWriter::kDefaultLibraryName;

  static void ScheduledList(platform::NrbfEncoder& encoder, const void* list, int32_t id) {
    const auto& items = *static_cast<const std::vector<T>*>(list);
    encoder.ClassRecord(Layout(), id);
    Items(encoder, items);
    encoder.Int32(static_cast<int32_t>(items.size()));
    encoder.Int32(0);  // _version: a list made from the state, never changed since
  }

  static void ScheduledArray(platform::NrbfEncoder& encoder, const void* list, int32_t id) {
    const auto& items = *static_cast<const std::vector<T>*>(list);
    const auto length = static_cast<int32_t>(items.size());
    const platform::NrbfMemberType element = SaveCodec<T>::Declared();
    switch (element.type) {
      case platform::nrbf::BinaryType::Primitive:
        encoder.PrimitiveArray(id, element.primitive, length);
        break;
      case platform::nrbf::BinaryType::String:
        encoder.StringArray(id, length);
        break;
      default:
        encoder.ClassArray(id, element.className, "", length);
        break;
    }
    for (const T& item : items) SaveCodec<T>::Member(encoder, item);
  }
};

}  // namespace brickvale
