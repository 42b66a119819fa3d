#pragma once

#include <cstdint>
#include <string>

#include "foundation/SingletonManager.h"

namespace tessel {

// Device and package information, gathered once when the service initialises and written to the log.
// The operating system answers first; a phone's native utility, where there is one, overrides it.
class SystemUtil : public SingletonManager<SystemUtil> {
 public:
  static constexpr const char* kClassName = "SystemUtil";

  const std::string& BUILD_MODEL() const { return _buildModel; }
  const std::string& packageName() const { return _packageName; }
  const std::string& packageVersion() const { return _packageVersion; }
  int32_t packageBundleCode() const { return _packageBundleCode; }
  const std::string& deviceID() const { return _deviceID; }
  int32_t SDK_LEVEL() const { return _sdkLevel; }

  // The information line: the version code zero-padded to at least four digits.
  static std::string InfoLine(const std::string& packageName, const std::string& packageVersion,
                              int32_t bundleCode, int32_t sdkLevel);

 protected:
  bool OnInitialize() override;

 private:
  std::string _buildModel;
  std::string _packageName;
  std::string _packageVersion;
  int32_t _packageBundleCode = 0;
  std::string _deviceID;
  int32_t _sdkLevel = 0;
};

}  // namespace tessel
