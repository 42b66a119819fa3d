/*
 * Checks how SystemUtil fills its device and package fields and reports them in the log. The first
 * test calls the line formatter alone; the other two run on the engine fixture, create the
 * singleton, then read its getters and the captured log. Those two differ in the installed native
 * utility: without one the values come from the operating system and ApplicationInfo, with
 * FakeNative its answers take precedence. The utility is installed globally, so the fixture clears
 * it after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/SystemUtil.h"
#include "platform/ApplicationInfo.h"
#include "platform/NativeSystemUtility.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace tessel {
namespace {

// A phone's utility that knows some fields and not others.
class FakeNative : public platform::NativeSystemUtility {
 public:
  std::optional<std::string> getBuildModel() noexcept override { return "Pixel 7"; }
  std::optional<std::int32_t> getBuildSDKLevel() noexcept override { return 28; }
  std::optional<std::string> getPackageName() noexcept override { return std::nullopt; }
  std::optional<std::string> getPackageVersion() noexcept override { return "2.1"; }
  std::optional<std::int32_t> getPackageVersionCode() noexcept override { return 7; }
  std::optional<std::string> getAndroidHashID() noexcept override { return "abc123"; }
};

TEST(SystemUtilInfoLine, PadsTheVersionCodeToFourDigits) {
  EXPECT_EQ(SystemUtil::InfoLine("com.brickvale.game", "1.0", 7, 28),
            "[SystemUtil] Android (Info):(com.brickvale.game) version : 1.0, bundle : 0007, SDK : 28");
  // Four digits is a minimum width, so a longer code is printed whole and not cut.
  EXPECT_EQ(SystemUtil::InfoLine("p", "v", 123456, 0),
            "[SystemUtil] Android (Info):(p) version : v, bundle : 123456, SDK : 0");
  // The sign comes on top of the four digits: -7 becomes -0007, five characters.
  EXPECT_EQ(SystemUtil::InfoLine("p", "v", -7, 0),
            "[SystemUtil] Android (Info):(p) version : v, bundle : -0007, SDK : 0");
}

class SystemUtilService : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    platform::NativeSystemUtility::Install(nullptr);
    EngineFixture::TearDown();
  }
};

TEST_F(SystemUtilService, DesktopFillsFromTheOperatingSystemAndLogsTheSteps) {
  testing_support::LogCapture capture;
  SystemUtil* util = SystemUtil::SingletonAndCreate(true, true);
  ASSERT_NE(util, nullptr);
  EXPECT_FALSE(util->BUILD_MODEL().empty());
  EXPECT_EQ(util->packageName(), platform::ApplicationInfo::Identifier());
  EXPECT_EQ(util->packageVersion(), platform::ApplicationInfo::Version());
  EXPECT_EQ(util->packageBundleCode(), 0);
  EXPECT_EQ(util->deviceID(), "");
  auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "[SystemUtil] Initialize starting ...");
  // rfind with position 0 matches at the start only, so this is a prefix test that leaves the
  // version open.
  EXPECT_EQ(lines[1].rfind("[SystemUtil] Android (Info):(com.brickvale.game) version : ", 0), 0u);
  EXPECT_EQ(lines[2], "[SystemUtil] Initialize ending ...");
}

TEST_F(SystemUtilService, NativeAnswersOverrideAndUnansweredFieldsKeepTheirValue) {
  // Installed before the singleton is created, because creation is when the fields are filled and
  // the info line logged.
  platform::NativeSystemUtility::Install(std::make_shared<FakeNative>());
  testing_support::LogCapture capture;
  SystemUtil* util = SystemUtil::SingletonAndCreate(true, true);
  EXPECT_EQ(util->BUILD_MODEL(), "Pixel 7");
  // FakeNative returns nullopt for the package name, so the ApplicationInfo value stays.
  EXPECT_EQ(util->packageName(), platform::ApplicationInfo::Identifier());
  EXPECT_EQ(util->packageVersion(), "2.1");
  EXPECT_EQ(util->deviceID(), "abc123");
  EXPECT_TRUE(capture.Contains("version : 2.1, bundle : 0007, SDK : 28"));
}

}  // namespace
}  // namespace tessel
