/*
 * Gathers device and package facts in two layers: the general platform values first, then the
 * native utility's answers over them where it exists. Each native answer is optional and falls
 * back to the field's present value, so the first layer must be filled before the second.
 */
#include "foundation/SystemUtil.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ApplicationInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/NativeSystemUtility.h"

namespace tessel {
namespace {

// At least four digits, the sign in front of the padding.
std::string FourDigits(int32_t value) {
  // The longest output is the ten digits of 2147483648 plus the terminator, so 16 bytes are
  // enough.
  char digits[16];
  // Widened first because the absolute value of the smallest int32_t does not fit in 32 bits. With
  // the sign added apart, -7 gives "-0007"; a plain %04d would give "-007".
  std::snprintf(digits, sizeof digits, "%04lld", std::llabs(static_cast<long long>(value)));
  std::string text = value < 0 ? "-" : "";
  text += digits;
  return text;
}

}  // namespace

std::string SystemUtil::InfoLine(const std::string& packageName, const std::string& packageVersion,
                                 int32_t bundleCode, int32_t sdkLevel) {
  return "[SystemUtil] Android (Info):(" + packageName + ") version : " + packageVersion +
         ", bundle : " + FourDigits(bundleCode) + ", SDK : " + std::to_string(sdkLevel);
}

bool SystemUtil::OnInitialize() {
  platform::Log::Line("[SystemUtil] Initialize starting ...");
  _buildModel = platform::DeviceInfo::Model();
  _packageName = platform::ApplicationInfo::Identifier();
  _packageVersion = platform::ApplicationInfo::Version();
  _packageBundleCode = 0;
  if (auto native = platform::NativeSystemUtility::getSingletonAndCreate()) {
    // A field the utility cannot answer keeps what the operating system said.
    _buildModel = native->getBuildModel().value_or(_buildModel);
    // This field and _deviceID have no first-layer value: without a native answer they keep what
    // they held, initially 0 and an empty text.
    _sdkLevel = native->getBuildSDKLevel().value_or(_sdkLevel);
    _packageName = native->getPackageName().value_or(_packageName);
    _packageVersion = native->getPackageVersion().value_or(_packageVersion);
    _packageBundleCode = native->getPackageVersionCode().value_or(_packageBundleCode);
    _deviceID = native->getAndroidHashID().value_or(_deviceID);
  }
  platform::Log::Line(InfoLine(_packageName, _packageVersion, _packageBundleCode, _sdkLevel));
  platform::Log::Line("[SystemUtil] Initialize ending ...");
  return true;
}

}  // namespace tessel
