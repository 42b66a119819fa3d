#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "services/analytics/AnalyticsSystem.h"

namespace tessel {

// One outside analytics service, behind the fan-out: it translates the generic events for its
// service. Until its service reports ready it refuses every event. Main thread only.
class BaseAnalyticsProvider {
 public:
  static constexpr const char* NAME_USER_RETENTION_DAILY_FORMAT =
      "analytics_{0}_provider_user_retention_{1:D}day";
  static constexpr const char* NAME_USER_RETENTION_WEEKLY_FORMAT =
      "analytics_{0}_provider_user_retention_{1:D}week";
  static constexpr int kRetentionDays = 7;
  static constexpr int kRetentionWeeksInDays = 42;

  virtual ~BaseAnalyticsProvider() = default;

  virtual std::string providerId() const = 0;
  virtual std::string providerName() const = 0;
  // Starts the outside service; the provider's start (OnInitialize) follows once it is ready.
  virtual void Initialize() = 0;
  virtual void SetUserProperty(std::string_view key, std::string_view value);
  // Stores this provider's markers for the day and week since the first open, and reports each
  // day and week the first time it is reached.
  virtual void CheckUserRetention();
  virtual void LogEvent_Retention_Daily(int day);
  virtual void LogEvent_Retention_Weekly(int week);
  // False, with nothing sent, until the provider has initialised.
  bool LogEvent(std::string_view name, std::string_view key, common::JsonX::Value value);
  virtual bool LogEvent(std::string_view name, const AnalyticsSystem::List& list) = 0;

  bool initialized() const { return _initialized; }
  void SetFirstAppOpenedTime(platform::DateTime local) { _localFirstAppOpenedTime = local; }

  // The marker keys for this provider's short name.
  static std::string DailyMarkerKey(std::string_view providerName, int day);
  static std::string WeeklyMarkerKey(std::string_view providerName, int week);
  // The day and week numbers reported for a first open at `firstUtc` seen at `nowUtc`; -1 when the
  // span lies outside the days (0 to 7) or weeks (0 to 42 days) that are reported.
  static int RetentionDay(platform::DateTime firstUtc, platform::DateTime nowUtc);
  static int RetentionWeek(platform::DateTime firstUtc, platform::DateTime nowUtc);
  // The value of a "LEVEL" event: 100 for 100, 0 for 0, 1 from 1 to 99, otherwise -1.
  static int LevelValue(int64_t result);
  // "level_" and the level in at least three digits.
  static std::string LevelName(int64_t level);

 protected:
  // The start every provider runs once its service is ready: the device model, the first-day
  // property and the retention check.
  virtual void PostInitialized();
  virtual void OnInitialize();

  bool _initialized = false;
  platform::DateTime _localFirstAppOpenedTime = AnalyticsSystem::LocalNow();
};

}  // namespace tessel
