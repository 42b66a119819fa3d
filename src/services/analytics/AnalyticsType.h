#pragma once

namespace tessel {

// The names of the generic analytics events.
class AnalyticsType {
 public:
  static constexpr const char* LOG = "LOG";
  static constexpr const char* ADS = "ADS";
  static constexpr const char* PURCHASE = "PURCHASE";
  static constexpr const char* GAME = "GAME";
};

}  // namespace tessel
