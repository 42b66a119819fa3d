#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsSystem.h"
#include "services/analytics/BaseAnalyticsProvider.h"

namespace tessel {

// The fan-out: one event, forwarded to every registered provider in registration order.
class AnalyticsSystemProvider : public AnalyticsSystem {
 public:
  std::string systemId() const override { return "AnalyticsSystem_Provider"; }

  // Appends the provider and enters it under its identifier; a second provider with the same
  // identifier is refused (false).
  bool AddProvider(std::unique_ptr<BaseAnalyticsProvider> provider);
  BaseAnalyticsProvider* FindProvider(const std::string& providerId) const;
  const std::vector<std::unique_ptr<BaseAnalyticsProvider>>& providers() const {
    return _analyticsProviderList;
  }

  using AnalyticsSystem::LogEvent;
  void LogEvent(std::string_view name, const List& list, const Ignore& ignore = {}) override;

 protected:
  void OnInitialize() override;

 private:
  std::vector<std::unique_ptr<BaseAnalyticsProvider>> _analyticsProviderList;
  std::map<std::string, BaseAnalyticsProvider*> _analyticsProviderMap;
};

}  // namespace tessel
