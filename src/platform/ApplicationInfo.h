#pragma once

#include <string>

namespace platform {

// What the platform knows about the installed application.
class ApplicationInfo {
 public:
  static constexpr const char* kDefaultIdentifier = "com.brickvale.game";

  // The application identifier: kDefaultIdentifier unless a setting changed it.
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);
  // The version text of this build.
  static std::string Version();
};

}  // namespace platform
