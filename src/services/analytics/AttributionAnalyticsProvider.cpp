/*
 * Turns successful purchases into journal entries for the attribution service and turns every
 * other event away. Initialize needs no outside answer, so it fetches the device id and runs the
 * common start within the same call. The id comes from the key-value store, or is made and stored
 * there when no usable one is found.
 */
#include "services/analytics/AttributionAnalyticsProvider.h"

#include <cstdio>

#include "platform/ApplicationInfo.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsList.h"
#include "services/analytics/AnalyticsProviderId.h"
#include "services/analytics/AnalyticsProviderName.h"
#include "services/analytics/AnalyticsValue.h"

namespace brickvale {

using tessel::AnalyticsList;

std::string AttributionAnalyticsProvider::providerId() const {
  return tessel::AnalyticsProviderId::ATTRIBUTION_SDK;
}

std::string AttributionAnalyticsProvider::providerName() const {
  return tessel::AnalyticsProviderName::ATTRIBUTION_SDK;
}

void AttributionAnalyticsProvider::Initialize() {
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") Initialize SDK ...");
  // A repeated call still writes the log line above but starts nothing twice.
  if (_initialized) return;
  AnalyticsJournal::Append(kSdkName, "initialize", platform::ApplicationInfo::Identifier(), {});
  // The id is set before PostInitialized, so it can already be read while the start runs.
  _attributionId = DeviceId();
  _initialized = true;
  PostInitialized();
}

void AttributionAnalyticsProvider::OnInitialize() {
  // The device id stays out of the log: it would tie the log to one device.
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") device id received");
  // The common start sends nothing to this service: its device event is not a purchase, and the
  // property and retention hooks keep their empty base versions. The retention markers are still
  // stored under this provider's name.
  BaseAnalyticsProvider::OnInitialize();
}

bool AttributionAnalyticsProvider::LogEvent(std::string_view, const tessel::AnalyticsSystem::List& list) {
  if (!_initialized) return false;
  // Both entries must match, and the event's own name is not looked at. A list with Name
  // "PURCHASE" and Result "FAIL" returns false and leaves no journal entry.
  if (AnalyticsList::Text(list, tessel::AnalyticsKey::Name) != tessel::AnalyticsValue::PURCHASE ||
      AnalyticsList::Text(list, tessel::AnalyticsKey::Result) != tessel::AnalyticsValue::OK)
    return false;
  char revenue[64];
  // Revenue goes out as text with two decimals: a price of 2.5 becomes "2.50", and a missing price
  // "0.00". The currency below is fixed and no conversion is made, so the price is reported as
  // dollars.
  std::snprintf(revenue, sizeof revenue, "%.2f",
                AnalyticsList::Number(list, tessel::AnalyticsKey::Price, 0.0));
  AnalyticsJournal::Append(
      kSdkName, "event", kEventPurchase,
      {{"content_id", AnalyticsList::Text(list, tessel::AnalyticsKey::ContentId)},
       {"content_type", "game"},
       {"currency", "USD"},
       {"revenue", revenue},
       {"quantity", std::to_string(AnalyticsList::Integer(list, tessel::AnalyticsKey::Count, 0))}});
  return true;
}

std::string AttributionAnalyticsProvider::DeviceId() {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  std::string id = store.GetString(kDeviceIdKey, "");
  // Only the length is checked. An absent id reads as empty and, like one of any other length, is
  // replaced.
  if (id.size() == 16) return id;
  // Fresh entropy, not the game's seeded stream: a seeded run must play the same whatever this draws.
  char text[17];
  // Zero padding keeps the text at 16 digits even for a small number, so the length check accepts
  // it on the next run; the 17th byte holds the terminator. A draw of hexadecimal 2a gives
  // fourteen zeros and then "2a".
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(platform::Random::FreshSeed()));
  store.SetString(kDeviceIdKey, text);
  return text;
}

}  // namespace brickvale
