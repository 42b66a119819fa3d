#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonX.h"
#include "platform/DateTime.h"

namespace tessel {

// An analytics system: where events are logged, and the keeper of when the app was first opened on
// this device and how long it has been in use. Main thread only.
class AnalyticsSystem {
 public:
  // An event's parameters in order: integers, floating-point numbers or texts.
  using List = common::JsonX::Object;
  // Identifiers of providers an event must not reach (AnalyticsProviderId).
  using Ignore = std::vector<std::string>;

  static constexpr const char* NAME_FIRST_APP_OPENED_TIME = "analytics_provider_first_app_opened_time";
  static constexpr const char* NAME_FIRST_APP_OPENED_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss:ffff";
  static constexpr const char* NAME_FIRST_APP_OPENED_SHORT_TIME_FORMAT = "yyyy-MM-dd";
  static constexpr const char* NAME_APP_OPENED_COUNT = "analytics_provider_app_opened_count";
  static constexpr const char* NAME_USER_RETENTION_TIME = "analytics_provider_retention_time";
  static constexpr const char* NAME_USER_RETENTION_DAYS = "analytics_provider_retention_days";

  virtual ~AnalyticsSystem() = default;

  virtual std::string systemId() const = 0;
  // Runs once: the first-open time, then OnInitialize.
  virtual void Initialize();

  void LogEvent_Log(std::string_view key, common::JsonX::Value value, const Ignore& ignore = {});
  void LogEvent_LogMessage(std::string_view value, const Ignore& ignore = {});
  void LogEvent_Game(const List& list, const Ignore& ignore = {});
  // Sets "Name" = "LEVEL" and logs a "GAME" event.
  void LogEvent_GameLevel(List list, const Ignore& ignore = {});
  // The same with "Level" = level first.
  void LogEvent_GameLevel(int32_t level, List list, const Ignore& ignore = {});
  void LogEvent(std::string_view name, std::string_view key, common::JsonX::Value value,
                const Ignore& ignore = {});
  virtual void LogEvent(std::string_view name, const List& list, const Ignore& ignore = {}) = 0;

  bool initialized() const { return _initialized; }
  // Local time, as the player's device shows it.
  platform::DateTime localFirstAppOpenedTime() const { return _localFirstAppOpenedTime; }
  std::string localFirstAppOpenedTimeDesc() const { return FormatLong(_localFirstAppOpenedTime); }
  std::string localFirstAppOpenedShortTimeDesc() const { return FormatShort(_localFirstAppOpenedTime); }
  double userRetentionTime() const { return _userRetentionTime; }
  double userRetentionDays() const { return _userRetentionDays; }

  static uint64_t timeStamp();
  static uint64_t timeStampMS();
  static platform::DateTime dateTimeNow();
  // "yyyy-MM-dd hh:mm:ss": the hours on the 12-hour clock, with no AM or PM.
  static std::string dateTimeNowText();

  // The device's local time now, and the conversions between it and UTC at the current offset.
  static platform::DateTime LocalNow();
  static platform::DateTime LocalToUtc(platform::DateTime local);
  // "yyyy-MM-dd HH:mm:ss:ffff" and "yyyy-MM-dd".
  static std::string FormatLong(platform::DateTime time);
  static std::string FormatShort(platform::DateTime time);
  // Reads the long form, also without the fraction or with a "." before it, and ISO 8601 dates;
  // empty for anything else.
  static std::optional<platform::DateTime> ParseFirstOpened(std::string_view text);

 protected:
  virtual void OnInitialize() {}
  virtual void OnFirstAppOpenedTime();

  bool _initialized = false;
  platform::DateTime _localFirstAppOpenedTime = LocalNow();
  double _userRetentionTime = 0.0;
  double _userRetentionDays = 0.0;
};

}  // namespace tessel
