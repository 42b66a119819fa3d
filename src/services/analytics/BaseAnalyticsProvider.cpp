/*
 * Supplies what providers share: the start that follows readiness, the retention check, and the
 * helpers that number days, weeks and levels. A derived provider sets its ready flag and calls
 * PostInitialized, which leads through OnInitialize to the device event, the first-day property
 * and the retention check. That check compares the first-open time with now and uses stored
 * markers to report each day or week once per provider. The reporting hooks do nothing here, so a
 * provider overrides those its service needs.
 */
#include "services/analytics/BaseAnalyticsProvider.h"

#include <cstdio>
#include <string>

#include "foundation/SystemUtil.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsType.h"

namespace tessel {

void BaseAnalyticsProvider::SetUserProperty(std::string_view, std::string_view) {}

void BaseAnalyticsProvider::LogEvent_Retention_Daily(int) {}

void BaseAnalyticsProvider::LogEvent_Retention_Weekly(int) {}

bool BaseAnalyticsProvider::LogEvent(std::string_view name, std::string_view key,
                                     common::JsonX::Value value) {
  // Wraps the pair in a one-entry list and goes through the virtual overload, so the derived
  // provider's readiness check and translation apply here too.
  return LogEvent(name, AnalyticsSystem::List{{std::string(key), std::move(value)}});
}

void BaseAnalyticsProvider::PostInitialized() {
  OnInitialize();
}

void BaseAnalyticsProvider::OnInitialize() {
  const SystemUtil* system = SystemUtil::Singleton();
  // The ready flag must already be set here, or the provider refuses this event.
  LogEvent(AnalyticsType::LOG, AnalyticsKey::Device,
           system ? system->BUILD_MODEL() : platform::DeviceInfo::Model());
  SetUserProperty("first_day", AnalyticsSystem::FormatShort(_localFirstAppOpenedTime));
  CheckUserRetention();
}

// Looks only at the day and week reached now; those that passed without a start are not reported
// later. Both times are compared in UTC, so the stored local time is converted first.
void BaseAnalyticsProvider::CheckUserRetention() {
  const platform::DateTime first = AnalyticsSystem::LocalToUtc(_localFirstAppOpenedTime);
  const platform::DateTime now = AnalyticsSystem::dateTimeNow();
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  const std::string name = providerName();
  if (int day = RetentionDay(first, now); day >= 0) {
    std::string key = DailyMarkerKey(name, day);
    // An absent marker reads as -1 and a stored one as 0, so the hook runs just the first time.
    // The provider's name is part of the key, so one provider's marker does not silence another.
    if (store.GetInt(key, -1) < 0) {
      store.SetInt(key, 0);
      LogEvent_Retention_Daily(day);
    }
  }
  if (int week = RetentionWeek(first, now); week >= 0) {
    std::string key = WeeklyMarkerKey(name, week);
    if (store.GetInt(key, -1) < 0) {
      store.SetInt(key, 0);
      LogEvent_Retention_Weekly(week);
    }
  }
}

std::string BaseAnalyticsProvider::DailyMarkerKey(std::string_view providerName, int day) {
  return "analytics_" + std::string(providerName) + "_provider_user_retention_" + std::to_string(day) + "day";
}

std::string BaseAnalyticsProvider::WeeklyMarkerKey(std::string_view providerName, int week) {
  return "analytics_" + std::string(providerName) + "_provider_user_retention_" + std::to_string(week) +
         "week";
}

int BaseAnalyticsProvider::RetentionDay(platform::DateTime firstUtc, platform::DateTime nowUtc) {
  const platform::TimeSpan span = nowUtc - firstUtc;
  // Both ends count as inside: a span of exactly 7 days gives 7, one tick more gives -1, and so
  // does a clock set back before the first open.
  if (span < platform::TimeSpan(0) || span > platform::TimeSpan(kRetentionDays, 0, 0, 0)) return -1;
  int day = span.Days();
  // A started day counts as the next one once the calendar has moved on and the hour is under way.
  const bool fractionLeft = span.Ticks() % platform::TimeSpan::kTicksPerDay != 0;
  // First open at 22:00, seen at 10:30 the next day: 0 whole days, but time is left over, the
  // minute is 30 and the date differs, so the result is 1. Seen at 23:30 on the same date it stays
  // 0. The result cannot pass 7, because a span of exactly 7 days has no fraction left.
  if (fractionLeft && nowUtc.Minute() > 0 && firstUtc.Day() != nowUtc.Day()) ++day;
  return day;
}

int BaseAnalyticsProvider::RetentionWeek(platform::DateTime firstUtc, platform::DateTime nowUtc) {
  const platform::TimeSpan span = nowUtc - firstUtc;
  if (span < platform::TimeSpan(0) || span > platform::TimeSpan(kRetentionWeeksInDays, 0, 0, 0)) return -1;
  // Whole weeks only, with no rounding up: 6 days give 0, 13 days give 1 and 42 days give 6.
  return span.Days() / 7;
}

int BaseAnalyticsProvider::LevelValue(int64_t result) {
  if (result == 100) return 100;
  if (result == 0) return 0;
  if (result >= 1 && result <= 99) return 1;
  return -1;
}

std::string BaseAnalyticsProvider::LevelName(int64_t level) {
  // The sign stands before the padding: -3 is "level_-003".
  char digits[32];
  // Subtracting in unsigned arithmetic gives the magnitude even for the lowest int64_t, whose
  // plain negation would overflow. Three digits are a minimum, so 7 gives "level_007" and 1234
  // gives "level_1234".
  std::snprintf(
      digits, sizeof digits, "%03llu",
      level < 0 ? 0ULL - static_cast<unsigned long long>(level) : static_cast<unsigned long long>(level));
  return std::string("level_") + (level < 0 ? "-" : "") + digits;
}

}  // namespace tessel
