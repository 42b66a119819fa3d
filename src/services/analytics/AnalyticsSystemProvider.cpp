/*
 * Holds a set of providers, starts them together and passes events on to them. Providers are added
 * first. The start then hands each one the first-open time and initialises it, and later events go
 * round the same list, where a provider may still refuse one.
 */
#include "services/analytics/AnalyticsSystemProvider.h"

#include <algorithm>
#include <cstdio>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace tessel {

bool AnalyticsSystemProvider::AddProvider(std::unique_ptr<BaseAnalyticsProvider> provider) {
  if (!provider || _analyticsProviderMap.contains(provider->providerId())) return false;
  // The map keeps a plain pointer while the list owns the object, so this entry must be made
  // before the move below empties `provider`.
  _analyticsProviderMap[provider->providerId()] = provider.get();
  _analyticsProviderList.push_back(std::move(provider));
  return true;
}

BaseAnalyticsProvider* AnalyticsSystemProvider::FindProvider(const std::string& providerId) const {
  auto found = _analyticsProviderMap.find(providerId);
  return found == _analyticsProviderMap.end() ? nullptr : found->second;
}

void AnalyticsSystemProvider::OnInitialize() {
  platform::Log::Line("[AnalyticsSystemProvider] Initialize ...");
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.SetInt(NAME_APP_OPENED_COUNT, store.GetInt(NAME_APP_OPENED_COUNT, 0) + 1);
  platform::Log::Line("[AnalyticsSystemProvider] The App first opened time : " +
                      localFirstAppOpenedTimeDesc());
  char days[64];
  std::snprintf(days, sizeof days, "%.4f", userRetentionDays());
  platform::Log::Line(std::string("[AnalyticsSystemProvider] The App using days : ") + days);
  for (const auto& provider : _analyticsProviderList) {
    // The time has to be set before Initialize, because a provider that is ready at once runs its
    // start inside that call and formats this time there.
    provider->SetFirstAppOpenedTime(localFirstAppOpenedTime());
    provider->Initialize();
  }
  platform::Log::Line("[AnalyticsSystemProvider] initialize Ended.");
}

void AnalyticsSystemProvider::LogEvent(std::string_view name, const List& list, const Ignore& ignore) {
  for (const auto& provider : _analyticsProviderList) {
    // Identifiers must match exactly; an empty ignore list reaches every provider.
    if (std::find(ignore.begin(), ignore.end(), provider->providerId()) != ignore.end()) continue;
    provider->LogEvent(name, list);
  }
}

}  // namespace tessel
