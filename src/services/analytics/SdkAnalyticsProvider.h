#pragma once

#include "services/analytics/BaseAnalyticsProvider.h"

namespace brickvale {

class AnalyticsUtil;

// The provider of the analytics service: ready once AnalyticsUtil's dependency check has passed. It
// alone reports the retention days and weeks. This build's service writes to the AnalyticsJournal.
class SdkAnalyticsProvider : public tessel::BaseAnalyticsProvider {
 public:
  static constexpr const char* kSdkName = "analytics";
  // The service's own names for the level events and their parameters.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterValue = "value";
  // The store the game was installed from: a deployment setting.
  static constexpr const char* kStoreChannel = "desktop";

  explicit SdkAnalyticsProvider(AnalyticsUtil& util) : _util(util) {}

  std::string providerId() const override;
  std::string providerName() const override;
  void Initialize() override;
  void SetUserProperty(std::string_view key, std::string_view value) override;
  void LogEvent_Retention_Daily(int day) override;
  void LogEvent_Retention_Weekly(int week) override;
  using BaseAnalyticsProvider::LogEvent;
  bool LogEvent(std::string_view name, const tessel::AnalyticsSystem::List& list) override;

 protected:
  void OnInitialize() override;

 private:
  void SendRetention(const std::string& eventName);

  AnalyticsUtil& _util;
  bool _waitingForApp = false;
};

}  // namespace brickvale
