#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsSystem.h"

namespace tessel {

// Reading an event's parameters as the providers translate them.
class AnalyticsList {
 public:
  // The value under `key`, or nullptr.
  static const common::JsonX::Value* Find(const AnalyticsSystem::List& list, std::string_view key);
  // An integral or floating-point value (truncated) as an integer, or a text of digits; `fallback`
  // for anything else or a missing key.
  static int64_t Integer(const AnalyticsSystem::List& list, std::string_view key, int64_t fallback);
  static double Number(const AnalyticsSystem::List& list, std::string_view key, double fallback);
  // A text as it stands, a number in plain decimal; empty for a missing key.
  static std::string Text(const AnalyticsSystem::List& list, std::string_view key);
};

}  // namespace tessel
