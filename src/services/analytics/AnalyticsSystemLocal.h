#pragma once

#include "services/analytics/AnalyticsSystem.h"

namespace tessel {

// The system that keeps the first-open time and usage days on the device and sends nothing.
class AnalyticsSystemLocal : public AnalyticsSystem {
 public:
  std::string systemId() const override { return "AnalyticsSystem_Local"; }
  using AnalyticsSystem::LogEvent;
  void LogEvent(std::string_view, const List&, const Ignore& = {}) override {}
};

}  // namespace tessel
