/*
 * Finds an event parameter by key and converts it to the type the caller wants. Integer, Number
 * and Text all look it up through Find, and a missing key or an unsuitable type gives the fallback
 * or an empty text instead of an error.
 */
#include "services/analytics/AnalyticsList.h"

#include <charconv>
#include <cmath>

namespace tessel {

using common::JsonX;

// With duplicate keys the first entry wins. The pointer leads into the caller's list and lasts
// only while that list is unchanged.
const JsonX::Value* AnalyticsList::Find(const AnalyticsSystem::List& list, std::string_view key) {
  for (const auto& [name, value] : list)
    if (name == key) return &value;
  return nullptr;
}

int64_t AnalyticsList::Integer(const AnalyticsSystem::List& list, std::string_view key, int64_t fallback) {
  const JsonX::Value* value = Find(list, key);
  if (!value) return fallback;
  if (const int64_t* integer = value->Get<int64_t>()) return *integer;
  if (const uint64_t* large = value->Get<uint64_t>()) return static_cast<int64_t>(*large);
  // NaN marks "not a number", so a text fails the finite test and goes on to be parsed.
  double number = Number(list, key, std::nan(""));
  // The bound lies below the int64 limit of about 9.22e18, which keeps the cast defined; 3.9
  // becomes 3 and -3.9 becomes -3.
  if (std::isfinite(number) && std::fabs(number) < 9.0e18) return static_cast<int64_t>(number);
  if (const std::string* text = value->Get<std::string>()) {
    int64_t parsed = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // The whole text must be consumed: "12" gives 12, while "12a" and an empty text give the
    // fallback.
    if (error == std::errc() && end == text->data() + text->size()) return parsed;
  }
  return fallback;
}

// Texts are not parsed here, unlike in Integer: "12" gives the fallback.
double AnalyticsList::Number(const AnalyticsSystem::List& list, std::string_view key, double fallback) {
  const JsonX::Value* value = Find(list, key);
  if (!value) return fallback;
  if (const double* number = value->Get<double>()) return *number;
  if (const float* single = value->Get<float>()) return *single;
  if (const int64_t* integer = value->Get<int64_t>()) return static_cast<double>(*integer);
  if (const uint64_t* large = value->Get<uint64_t>()) return static_cast<double>(*large);
  return fallback;
}

std::string AnalyticsList::Text(const AnalyticsSystem::List& list, std::string_view key) {
  const JsonX::Value* value = Find(list, key);
  if (!value) return "";
  if (const std::string* text = value->Get<std::string>()) return *text;
  if (value->Is<int64_t>() || value->Is<uint64_t>()) return std::to_string(Integer(list, key, 0));
  if (value->Is<double>() || value->Is<float>()) return JsonX::Serialize(*value);
  return "";
}

}  // namespace tessel
