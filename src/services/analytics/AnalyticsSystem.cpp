/*
 * Keeps the first-launch time across runs, works out how long ago it was, and offers shorthand
 * calls that shape events for the general LogEvent. Initialize has to run before the retention
 * figures mean anything: it reads or creates the stored time, then calls OnInitialize. Level
 * events pass through LogEvent_Game, and single values are wrapped into a list. FormatLong writes
 * the text that ParseFirstOpened reads on a later launch, so the two must change together.
 */
#include "services/analytics/AnalyticsSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemClocks.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/AnalyticsValue.h"

namespace tessel {
namespace {

// The device's offset from UTC at `utc`, from the C library's idea of the local time zone.
platform::TimeSpan LocalOffsetAt(platform::DateTime utc) {
  // Rounding down matters before 1970, where a plain cast would round towards zero and land a
  // second late.
  std::time_t seconds = static_cast<std::time_t>(std::floor(utc.ToUnixSeconds()));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return platform::TimeSpan(0);
  // Reading the local clock fields as if they were UTC makes the difference the offset: at UTC+2,
  // 10:00 UTC shows as 12:00, which gives 7200 seconds.
  std::time_t asIfUtc = timegm(&local);
  return platform::TimeSpan(static_cast<int64_t>(asIfUtc - seconds) * platform::TimeSpan::kTicksPerSecond);
}

// Reads a field of exactly `count` characters; a shorter number fails, and `at` moves only on
// success.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  const char* begin = text.data() + at;
  auto [end, error] = std::from_chars(begin, begin + count, value);
  if (error != std::errc() || end != begin + count) return false;
  at += count;
  return true;
}

bool Expect(std::string_view text, size_t& at, char wanted) {
  if (at >= text.size() || text[at] != wanted) return false;
  ++at;
  return true;
}

}  // namespace

void AnalyticsSystem::Initialize() {
  if (_initialized) return;
  // Comes before OnInitialize so that the setup done there already finds the retention values.
  OnFirstAppOpenedTime();
  OnInitialize();
  _initialized = true;
}

void AnalyticsSystem::OnFirstAppOpenedTime() {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  std::string text = store.GetString(NAME_FIRST_APP_OPENED_TIME, "");
  const platform::DateTime now = LocalNow();
  if (text.empty()) {
    text = FormatLong(now);
    store.SetString(NAME_FIRST_APP_OPENED_TIME, text);
  }
  std::optional<platform::DateTime> first = ParseFirstOpened(text);
  if (!first) {
    // A damaged date must not stop every later launch: the player starts counting again from now.
    // Writing the new date back means the next launch reads it and says nothing.
    platform::Log::Line("[AnalyticsSystem] the stored first-open time '" + text +
                        "' cannot be read; counting from now");
    first = now;
    store.SetString(NAME_FIRST_APP_OPENED_TIME, FormatLong(now));
  }
  _localFirstAppOpenedTime = *first;
  // Both ends are local wall-clock times, and the stored text carries no offset; writing it in UTC
  // would shift the span by the zone's offset.
  const platform::TimeSpan span = now - *first;
  _userRetentionTime = span.TotalSeconds();
  _userRetentionDays = span.TotalDays();
  store.SetFloat(NAME_USER_RETENTION_TIME, static_cast<float>(_userRetentionTime));
  store.SetFloat(NAME_USER_RETENTION_DAYS, static_cast<float>(_userRetentionDays));
}

void AnalyticsSystem::LogEvent_Log(std::string_view key, common::JsonX::Value value, const Ignore& ignore) {
  LogEvent(AnalyticsType::LOG, key, std::move(value), ignore);
}

void AnalyticsSystem::LogEvent_LogMessage(std::string_view value, const Ignore& ignore) {
  LogEvent(AnalyticsType::LOG, AnalyticsKey::Message, value, ignore);
}

void AnalyticsSystem::LogEvent_Game(const List& list, const Ignore& ignore) {
  LogEvent(AnalyticsType::GAME, list, ignore);
}

// The list is taken by value, so the caller's copy keeps its own Name. An existing Name is
// overwritten instead of a second one being added, because a lookup stops at the first match.
void AnalyticsSystem::LogEvent_GameLevel(List list, const Ignore& ignore) {
  auto name = std::find_if(list.begin(), list.end(),
                           [](const auto& entry) { return entry.first == AnalyticsKey::Name; });
  if (name != list.end()) {
    name->second = AnalyticsValue::LEVEL;
  } else {
    list.emplace_back(AnalyticsKey::Name, AnalyticsValue::LEVEL);
  }
  LogEvent_Game(list, ignore);
}

void AnalyticsSystem::LogEvent_GameLevel(int32_t level, List list, const Ignore& ignore) {
  // The argument wins over a Level already in the list: level 7 with {Level 3, Count 2} is sent as
  // {Level 7, Count 2, Name LEVEL}.
  std::erase_if(list, [](const auto& entry) { return entry.first == AnalyticsKey::Level; });
  list.insert(list.begin(), {AnalyticsKey::Level, level});
  LogEvent_GameLevel(std::move(list), ignore);
}

void AnalyticsSystem::LogEvent(std::string_view name, std::string_view key, common::JsonX::Value value,
                               const Ignore& ignore) {
  LogEvent(name, List{{std::string(key), std::move(value)}}, ignore);
}

uint64_t AnalyticsSystem::timeStamp() {
  // The division drops the rest, after timeStampMS has rounded: 1.999 s gives 1, but 1.9996 s
  // rounds to 2000 ms and gives 2.
  return timeStampMS() / 1000;
}

uint64_t AnalyticsSystem::timeStampMS() {
  double seconds = dateTimeNow().ToUnixSeconds();
  // The result is unsigned, so times at or before 1970 become 0 instead of wrapping to a huge
  // number.
  return seconds <= 0.0 ? 0 : static_cast<uint64_t>(std::llround(seconds * 1000.0));
}

// The other time methods here read the clock through this one, so replacing the current
// SystemClocks moves them all together.
platform::DateTime AnalyticsSystem::dateTimeNow() {
  return platform::SystemClocks::Current().UtcNow();
}

std::string AnalyticsSystem::dateTimeNowText() {
  platform::DateTime now = dateTimeNow();
  int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(),
                hour12, now.Minute(), now.Second());
  return text;
}

platform::DateTime AnalyticsSystem::LocalNow() {
  platform::DateTime utc = dateTimeNow();
  // The result holds local clock fields in a type with no zone, so it must not be passed where UTC
  // is expected.
  return utc + LocalOffsetAt(utc);
}

platform::DateTime AnalyticsSystem::LocalToUtc(platform::DateTime local) {
  return local - LocalOffsetAt(local);
}

std::string AnalyticsSystem::FormatLong(platform::DateTime time) {
  // Keeps four digits of the fraction: 1234567 ticks past the second become 1234, and the last
  // three digits are lost.
  const int64_t tenThousandths = time.Ticks() % platform::TimeSpan::kTicksPerSecond / 1000;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%04d", time.Year(), time.Month(),
                time.Day(), time.Hour(), time.Minute(), time.Second(), static_cast<int>(tenThousandths));
  return text;
}

std::string AnalyticsSystem::FormatShort(platform::DateTime time) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.Year(), time.Month(), time.Day());
  return text;
}

// Tries ISO 8601 first, then the fixed-width forms that FormatLong and FormatShort write. Text
// left over or a field of the wrong width gives nullopt, which makes OnFirstAppOpenedTime start
// counting again.
std::optional<platform::DateTime> AnalyticsSystem::ParseFirstOpened(std::string_view text) {
  if (auto iso = platform::DateTime::ParseIso8601(text)) return iso;
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
      !Expect(text, at, '-') || !ReadDigits(text, at, 2, day))
    return std::nullopt;
  // A date alone is accepted and means midnight, but once anything follows it, the full time down
  // to seconds is required.
  if (at < text.size()) {
    if (!Expect(text, at, ' ') || !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') ||
        !ReadDigits(text, at, 2, minute) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, second))
      return std::nullopt;
  }
  int64_t fraction = 0;
  if (at < text.size()) {
    // FormatLong puts a colon before the fraction; a point is accepted as well.
    if (text[at] != ':' && text[at] != '.') return std::nullopt;
    ++at;
    size_t digits = text.size() - at;
    // A tick is a ten-millionth of a second, so seven digits are the finest fraction it can hold.
    if (digits == 0 || digits > 7) return std::nullopt;
    int value = 0;
    if (!ReadDigits(text, at, digits, value)) return std::nullopt;
    fraction = value;
    // Scales by the number of digits read, so leading zeros count: ":0042" is read as 42 with four
    // digits, and three steps make it 42000 ticks, or 4.2 ms.
    for (size_t scale = digits; scale < 7; ++scale) fraction *= 10;
  }
  // Up to here only the shape of the text was checked; whether the numbers form a real date is
  // decided here.
  auto date = platform::DateTime::FromDateAndTime(year, month, day, hour, minute, second);
  if (!date) return std::nullopt;
  return *date + platform::TimeSpan(fraction);
}

}  // namespace tessel
