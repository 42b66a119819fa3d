#pragma once

namespace tessel {

// The providers' short names: they appear in log lines and in the keys of the retention markers.
class AnalyticsProviderName {
 public:
  static constexpr const char* BASE = "BASE";
  static constexpr const char* ANALYTICS_SDK = "analytics";
  static constexpr const char* SOCIAL_SDK = "social";
  static constexpr const char* ATTRIBUTION_SDK = "attribution";
  static constexpr const char* ANALYTICS_SDK_2 = "analytics2";
  static constexpr const char* ATTRIBUTION_SDK_2 = "attribution2";
};

}  // namespace tessel
