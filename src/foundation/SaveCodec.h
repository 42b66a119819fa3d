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
#include "platform/NrbfValue.h"

namespace brickvale {

// How a saved value of type T travels as an NRBF value and back. FromNrbf answers nullopt when the
// stored value does not fit T: the blob is outside input, so nothing is taken on trust. T is one of
// int32_t, double, bool, std::string, platform::DateTime, an enumeration (stored as its number,
// with an IsDefined(value) found next to it), a record with kClassName and kFields, or a vector of
// one of those.
template <typename T>
struct SaveCodec;

template <>
struct SaveCodec<int32_t> {
  static std::string TypeName() { return "int32"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::Int32, "", ""}; }
  static platform::NrbfValue ToNrbf(int32_t value) { return platform::NrbfValue::FromInt32(value); }
  static std::optional<int32_t> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Int32) return std::nullopt;
    return value.AsInt32();
  }
};

template <>
struct SaveCodec<double> {
  static std::string TypeName() { return "double"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::Double, "", ""}; }
  static platform::NrbfValue ToNrbf(double value) { return platform::NrbfValue::FromDouble(value); }
  // No saved double is meant to be NaN or infinite; one that is would poison every sum it enters.
  static std::optional<double> FromNrbf(const platform::NrbfValue& value) {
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
  static platform::NrbfValue ToNrbf(bool value) { return platform::NrbfValue::FromBool(value); }
  static std::optional<bool> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Boolean) return std::nullopt;
    return value.AsBool();
  }
};

template <>
struct SaveCodec<std::string> {
  static std::string TypeName() { return "string"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::String, "", ""}; }
  static platform::NrbfValue ToNrbf(const std::string& value) {
    return platform::NrbfValue::FromString(value);
  }
  static std::optional<std::string> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::String) return std::nullopt;
    return value.AsString();
  }
};

template <>
struct SaveCodec<platform::DateTime> {
  static std::string TypeName() { return "datetime"; }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::DateTime, "", ""};
  }
  static platform::NrbfValue ToNrbf(platform::DateTime value) {
    return platform::NrbfValue::FromDateTime(value);
  }
  static std::optional<platform::DateTime> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::DateTime) return std::nullopt;
    return value.AsDateTime();
  }
};

template <typename E>
requires std::is_enum_v<E>
struct SaveCodec<E> {
  static std::string TypeName() { return "int32"; }
  static platform::NrbfElementType ElementType() { return {platform::NrbfElementType::Kind::Int32, "", ""}; }
  static platform::NrbfValue ToNrbf(E value) {
    return platform::NrbfValue::FromInt32(static_cast<int32_t>(value));
  }
  static std::optional<E> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Int32) return std::nullopt;
    E typed = static_cast<E>(value.AsInt32());
    if (!IsDefined(typed)) return std::nullopt;
    return typed;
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

}  // namespace detail

template <detail::SavedRecord T>
struct SaveCodec<T> {
  static std::string TypeName() { return T::kClassName; }
  static platform::NrbfElementType ElementType() {
    return {platform::NrbfElementType::Kind::Class, T::kClassName, ""};
  }
  static platform::NrbfValue ToNrbf(const T& record) {
    platform::NrbfClassRecord out{T::kClassName, "", {}};
    std::apply(
        [&](const auto&... field) {
          (out.members.push_back(platform::NrbfMember{
               field.name,
               SaveCodec<std::remove_cvref_t<decltype(record.*(field.member))>>::ToNrbf(record.*
                                                                                        (field.member)),
               false}),
           ...);
        },
        T::kFields);
    return platform::NrbfValue::FromClass(std::move(out));
  }
  // Every field must be there with a fitting value; members the record does not know are ignored.
  static std::optional<T> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::Class) return std::nullopt;
    const platform::NrbfClassRecord& stored = value.AsClass();
    if (!detail::SameClass(stored.className, T::kClassName)) return std::nullopt;
    T record{};
    bool fits = true;
    std::apply(
        [&](const auto&... field) {
          ((fits = fits && ReadField(stored, field.name, record.*(field.member))), ...);
        },
        T::kFields);
    if (!fits) return std::nullopt;
    return record;
  }

 private:
  template <typename M>
  static bool ReadField(const platform::NrbfClassRecord& stored, const char* name, M& member) {
    const platform::NrbfValue* found = stored.Find(name);
    if (!found) return false;
    auto value = SaveCodec<M>::FromNrbf(*found);
    if (!value) return false;
    member = std::move(*value);
    return true;
  }
};

template <typename T>
struct SaveCodec<std::vector<T>> {
  static std::string TypeName() { return "list<" + SaveCodec<T>::TypeName() + ">"; }
  static platform::NrbfValue ToNrbf(const std::vector<T>& items) {
    platform::NrbfList list{SaveCodec<T>::ElementType(), {}};
    list.items.reserve(items.size());
    for (const T& item : items) list.items.push_back(SaveCodec<T>::ToNrbf(item));
    return platform::NrbfValue::FromList(std::move(list));
  }
  // One item that does not fit spoils the whole list: half a list is worse than the fresh one.
  static std::optional<std::vector<T>> FromNrbf(const platform::NrbfValue& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::List) return std::nullopt;
    std::vector<T> items;
    items.reserve(value.AsList().items.size());
    for (const platform::NrbfValue& stored : value.AsList().items) {
      auto item = SaveCodec<T>::FromNrbf(stored);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return items;
  }
};

}  // namespace brickvale
