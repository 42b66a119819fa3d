#pragma once

#include <string>

#include "services/analytics/BaseAnalyticsProvider.h"

namespace brickvale {

// The provider of the attribution service: it only reports completed purchases. The device id the
// service hands back identifies the player's device, so it is kept in memory and never logged. This
// build's service makes that id once per device, keeps it in the key-value store, and writes to the
// AnalyticsJournal.
class AttributionAnalyticsProvider : public tessel::BaseAnalyticsProvider {
 public:
  static constexpr const char* kSdkName = "attribution";
  static constexpr const char* kDeviceIdKey = "attribution_device_id";
  static constexpr const char* kEventPurchase = "purchase";

  std::string providerId() const override;
  std::string providerName() const override;
  void Initialize() override;
  using BaseAnalyticsProvider::LogEvent;
  bool LogEvent(std::string_view name, const tessel::AnalyticsSystem::List& list) override;

  static const std::string& attributionId() { return _attributionId; }

 protected:
  void OnInitialize() override;

 private:
  static std::string DeviceId();

  static inline std::string _attributionId;
};

}  // namespace brickvale
