#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The phone's native device utility, reached through the platform's native-object bridge. A desktop
// has none. Every call answers nothing when the native side fails or answers null, and never throws,
// so a caller keeps its own value for that field and start-up carries on.
class NativeSystemUtility {
 public:
  virtual ~NativeSystemUtility() = default;

  virtual std::optional<std::string> getBuildModel() noexcept = 0;
  virtual std::optional<std::int32_t> getBuildSDKLevel() noexcept = 0;
  virtual std::optional<std::string> getPackageName() noexcept = 0;
  virtual std::optional<std::string> getPackageVersion() noexcept = 0;
  virtual std::optional<std::int32_t> getPackageVersionCode() noexcept = 0;
  virtual std::optional<std::string> getAndroidHashID() noexcept = 0;

  // The utility the backend installed, or nothing (always nothing on a desktop). Any thread.
  static std::shared_ptr<NativeSystemUtility> getSingletonAndCreate();
  // Called by a phone backend at start-up, and by tests; nullptr uninstalls. Any thread.
  static void Install(std::shared_ptr<NativeSystemUtility> utility);
};

}  // namespace platform
