/*
 * Checks the process-wide slot for the native utility: it starts empty, hands back the very object
 * that was installed, and is empty again after a null install. PhoneUtility stands in for a real
 * backend with fixed answers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/NativeSystemUtility.h"

namespace platform {
namespace {

class PhoneUtility : public NativeSystemUtility {
 public:
  std::optional<std::string> getBuildModel() noexcept override { return "Pixel 7"; }
  std::optional<std::int32_t> getBuildSDKLevel() noexcept override { return 28; }
  std::optional<std::string> getPackageName() noexcept override { return "com.example.app"; }
  std::optional<std::string> getPackageVersion() noexcept override { return "1.0.3"; }
  std::optional<std::int32_t> getPackageVersionCode() noexcept override { return 7; }
  std::optional<std::string> getAndroidHashID() noexcept override { return std::nullopt; }
};

TEST(NativeSystemUtility, IsAbsentUntilABackendInstallsOne) {
  EXPECT_EQ(NativeSystemUtility::getSingletonAndCreate(), nullptr) << "a desktop has no native utility";
  auto phone = std::make_shared<PhoneUtility>();
  NativeSystemUtility::Install(phone);
  EXPECT_EQ(NativeSystemUtility::getSingletonAndCreate(), phone);
  // Clears the shared slot again, so the fake does not stay installed for tests that run later in
  // the same process.
  NativeSystemUtility::Install(nullptr);
  EXPECT_EQ(NativeSystemUtility::getSingletonAndCreate(), nullptr);
}

}  // namespace
}  // namespace platform
