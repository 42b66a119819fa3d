#pragma once

namespace tessel {

// The texts an analytics parameter takes as its value.
class AnalyticsValue {
 public:
  static constexpr const char* OK = "OK";
  static constexpr const char* FAIL = "FAIL";
  static constexpr const char* ERROR = "ERROR";
  static constexpr const char* IGNORE = "IGNORE";
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* PURCHASE = "PURCHASE";
};

}  // namespace tessel
