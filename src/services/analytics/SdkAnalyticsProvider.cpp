/*
 * Translates generic events into the analytics service's journal entries once the app instance
 * exists. Initialize leaves a callback with AnalyticsUtil; when it runs, it sets the ready flag
 * and begins the common start, which sends the user properties, the device event and any new
 * retention marks. Later events take one of two paths: level events are rebuilt with the service's
 * own names, and the rest keep their name and parameters with little change.
 */
#include "services/analytics/SdkAnalyticsProvider.h"

#include "platform/Log.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsList.h"
#include "services/analytics/AnalyticsProviderId.h"
#include "services/analytics/AnalyticsProviderName.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/AnalyticsValue.h"

namespace brickvale {

using tessel::AnalyticsList;
using tessel::common::JsonX;

std::string SdkAnalyticsProvider::providerId() const {
  return tessel::AnalyticsProviderId::ANALYTICS_SDK;
}

std::string SdkAnalyticsProvider::providerName() const {
  return tessel::AnalyticsProviderName::ANALYTICS_SDK;
}

void SdkAnalyticsProvider::Initialize() {
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") Initialize SDK ...");
  if (_initialized || _waitingForApp) return;
  // Set before the request, because CreateSdkApp may run the callback at once and the callback
  // clears the flag. If the check fails the callback does not come, so the flag stays set and
  // further calls return early.
  _waitingForApp = true;
  _util.CreateSdkApp([this](bool ready) {
    _waitingForApp = false;
    if (!ready || !_util.sdkApp() || _initialized) return;
    // The flag comes before the start, since LogEvent would otherwise refuse the device event sent
    // from there.
    _initialized = true;
    PostInitialized();
  });
}

void SdkAnalyticsProvider::OnInitialize() {
  // The pointer can be used unchecked because the callback in Initialize tested it before
  // starting.
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") App : " + *_util.sdkApp());
  SetUserProperty("channel", kStoreChannel);
  BaseAnalyticsProvider::OnInitialize();
}

void SdkAnalyticsProvider::SetUserProperty(std::string_view key, std::string_view value) {
  // The prefix applies to each property, so "channel" is stored as "game_channel" and "first_day"
  // as "game_first_day"; the log line shows the key without it.
  const std::string property = "game_" + std::string(key);
  AnalyticsJournal::Append(kSdkName, "user_property", property, {{"value", value}});
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") UserProperty : (" +
                      std::string(key) + ") " + std::string(value));
}

void SdkAnalyticsProvider::LogEvent_Retention_Daily(int day) {
  SendRetention("user_retention_" + std::to_string(day) + "day");
}

void SdkAnalyticsProvider::LogEvent_Retention_Weekly(int week) {
  SendRetention("user_retention_" + std::to_string(week) + "week");
}

// Writes straight to the journal with no parameters: the day or week is carried in the event name,
// such as "user_retention_3day".
void SdkAnalyticsProvider::SendRetention(const std::string& eventName) {
  AnalyticsJournal::Append(kSdkName, "event", eventName, {});
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") LogEvent : " + eventName);
}

bool SdkAnalyticsProvider::LogEvent(std::string_view name, const tessel::AnalyticsSystem::List& list) {
  if (!_initialized) return false;
  // The choice rests on the Name entry in the list, not on the event's name. Such an event sends
  // just the three parameters below, and its other entries are dropped.
  if (AnalyticsList::Text(list, tessel::AnalyticsKey::Name) == tessel::AnalyticsValue::LEVEL) {
    const int64_t level = AnalyticsList::Integer(list, tessel::AnalyticsKey::Level, 0);
    const int64_t result = AnalyticsList::Integer(list, tessel::AnalyticsKey::Result, -1);
    const int value = LevelValue(result);
    // Level 12 with result 60 gives "level_end" with level 12, "level_012" and value 1; result 100
    // gives "level_up" with value 100, and 0 gives "level_start" with value 0. Without a result
    // the fallback of -1 gives "level_end" with value -1.
    const char* event = result == 100 ? kEventLevelUp : result == 0 ? kEventLevelStart : kEventLevelEnd;
    AnalyticsJournal::Append(
        kSdkName, "event", event,
        {{kParameterLevel, level}, {kParameterLevelName, LevelName(level)}, {kParameterValue, value}});
    return true;
  }
  JsonX::Object params;
  for (const auto& [key, value] : list) {
    // Only the generic value key is renamed to the service's own; other keys pass unchanged and in
    // order.
    std::string parameter = key == tessel::AnalyticsKey::Value ? kParameterValue : key;
    if (value.Is<int64_t>() || value.Is<uint64_t>() || value.Is<double>() || value.Is<float>()) {
      params.emplace_back(std::move(parameter), value);
    } else if (const std::string* text = value.Get<std::string>()) {
      params.emplace_back(std::move(parameter), *text);
    } else {
      // A value that is neither one of these number types nor text is sent as its JSON text, so
      // the service receives just numbers and texts.
      params.emplace_back(std::move(parameter), JsonX::Serialize(value));
    }
  }
  AnalyticsJournal::Append(kSdkName, "event", name, params);
  return true;
}

}  // namespace brickvale
