#pragma once

namespace tessel {

// The identifiers of the analytics providers, used to leave a provider out of an event. The last two
// belong to kinds of provider this game does not register.
class AnalyticsProviderId {
 public:
  static constexpr const char* BASE = "BASE_ANALYTICS_PROVIDER";
  static constexpr const char* ANALYTICS_SDK = "ANALYTICS_SDK_PROVIDER";
  static constexpr const char* SOCIAL_SDK = "SOCIAL_SDK_PROVIDER";
  static constexpr const char* ATTRIBUTION_SDK = "ATTRIBUTION_SDK_PROVIDER";
  static constexpr const char* ANALYTICS_SDK_2 = "ANALYTICS_SDK_2_PROVIDER";
  static constexpr const char* ATTRIBUTION_SDK_2 = "ATTRIBUTION_SDK_2_PROVIDER";
};

}  // namespace tessel
