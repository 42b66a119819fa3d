/*
 * Gives code that builds events and code that reads them one shared spelling for each parameter
 * name.
 */
#pragma once

namespace tessel {

// The keys of an analytics event's parameters.
class AnalyticsKey {
 public:
  static constexpr const char* Name = "Name";
  static constexpr const char* Type = "Type";
  static constexpr const char* Value = "Value";
  static constexpr const char* Message = "Message";
  // The value is in capitals, unlike the other keys; AnalyticsList::Find compares exactly, so
  // "Device" would not find it.
  static constexpr const char* Device = "DEVICE";
  static constexpr const char* Count = "Count";
  static constexpr const char* Description = "Description";
  static constexpr const char* Currency = "Currency";
  static constexpr const char* Price = "Price";
  static constexpr const char* ContentId = "ContentId";
  static constexpr const char* ContentType = "ContentType";
  static constexpr const char* Level = "Level";
  static constexpr const char* Result = "Result";
};

}  // namespace tessel
