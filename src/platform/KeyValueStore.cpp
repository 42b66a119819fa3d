/*
 * Maps the typed getters and setters onto Find, Put and Erase, which the concrete store supplies.
 * The type travels inside the variant, so a getter falls back to its default both for a missing
 * key and for a value of another type.
 */
#include "platform/KeyValueStore.h"

namespace platform {

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
  Put(key, Value(value));
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const Value* value = Find(key);
  // get_if yields null on a type mismatch: after SetFloat("volume", 0.5f), GetInt("volume", 3)
  // returns 3, with no conversion.
  const int32_t* number = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  Put(key, Value(value));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = Find(key);
  const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Put(key, Value(std::in_place_type<std::string>, value));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = Find(key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  Erase(key);
}

}  // namespace platform
