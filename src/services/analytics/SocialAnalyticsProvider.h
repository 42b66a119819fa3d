#pragma once

#include "services/analytics/BaseAnalyticsProvider.h"

namespace brickvale {

// The provider of the social network's app events. This build's service is ready at once and writes
// to the AnalyticsJournal.
class SocialAnalyticsProvider : public tessel::BaseAnalyticsProvider {
 public:
  static constexpr const char* kSdkName = "social";
  static constexpr const char* kSdkVersion = "brickvale-local-1";
  static constexpr const char* kEventLevelAchieved = "level_achieved";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterSuccess = "success";

  std::string providerId() const override;
  std::string providerName() const override;
  void Initialize() override;
  using BaseAnalyticsProvider::LogEvent;
  bool LogEvent(std::string_view name, const tessel::AnalyticsSystem::List& list) override;

 protected:
  void OnInitialize() override;

 private:
  void Activate();

  bool _sdkInitialized = false;
};

}  // namespace brickvale
