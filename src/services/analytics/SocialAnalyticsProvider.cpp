/*
 * Brings the provider up and writes its events to AnalyticsJournal under kSdkName. Initialize
 * journals the start of the SDK once, then Activate journals the activation and raises
 * _initialized. LogEvent refuses events until that flag is up, so nothing can be logged before
 * activation. Level events are rewritten into this provider's own event and parameter names, while
 * other events pass through unchanged.
 */
#include "services/analytics/SocialAnalyticsProvider.h"

#include "platform/Log.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsList.h"
#include "services/analytics/AnalyticsProviderId.h"
#include "services/analytics/AnalyticsProviderName.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/AnalyticsValue.h"

namespace brickvale {

using tessel::AnalyticsList;

std::string SocialAnalyticsProvider::providerId() const {
  return tessel::AnalyticsProviderId::SOCIAL_SDK;
}

std::string SocialAnalyticsProvider::providerName() const {
  return tessel::AnalyticsProviderName::SOCIAL_SDK;
}

void SocialAnalyticsProvider::Initialize() {
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") Initialize SDK ...");
  if (_initialized) return;
  if (!_sdkInitialized) {
    _sdkInitialized = true;
    AnalyticsJournal::Append(kSdkName, "initialize", "", {});
  }
  Activate();
}

void SocialAnalyticsProvider::Activate() {
  AnalyticsJournal::Append(kSdkName, "activate_app", "", {});
  // Raised before PostInitialized, because LogEvent returns false and drops the event while it is
  // false.
  _initialized = true;
  PostInitialized();
}

void SocialAnalyticsProvider::OnInitialize() {
  platform::Log::Line("[AnalyticsSystemProvider] (" + providerName() + ") SDK version : " + kSdkVersion);
  LogEvent(tessel::AnalyticsType::LOG, tessel::AnalyticsKey::Message, kSdkVersion);
  BaseAnalyticsProvider::OnInitialize();
}

bool SocialAnalyticsProvider::LogEvent(std::string_view name, const tessel::AnalyticsSystem::List& list) {
  if (!_initialized) return false;
  if (AnalyticsList::Text(list, tessel::AnalyticsKey::Name) == tessel::AnalyticsValue::LEVEL) {
    const int64_t level = AnalyticsList::Integer(list, tessel::AnalyticsKey::Level, 0);
    // A missing result becomes -1 and a missing level 0, so an incomplete level event is still
    // journaled. The caller's event name is not used in this branch.
    const int64_t result = AnalyticsList::Integer(list, tessel::AnalyticsKey::Result, -1);
    AnalyticsJournal::Append(kSdkName, "app_event", kEventLevelAchieved,
                             {{kParameterLevel, LevelName(level)}, {kParameterSuccess, LevelValue(result)}});
    return true;
  }
  AnalyticsJournal::Append(kSdkName, "app_event", name, list);
  return true;
}

}  // namespace brickvale
