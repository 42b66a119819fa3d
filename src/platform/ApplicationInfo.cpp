/*
 * Keeps the identifier in a function-local static, built on first use, so that even the
 * initialisation of another file's globals can read it; the version is a build constant.
 */
#include "platform/ApplicationInfo.h"

#include "platform/BuildInfo.h"

namespace platform {
namespace {

std::string& TheIdentifier() {
  static std::string identifier = ApplicationInfo::kDefaultIdentifier;
  return identifier;
}

}  // namespace

const std::string& ApplicationInfo::Identifier() {
  return TheIdentifier();
}

void ApplicationInfo::SetIdentifier(std::string identifier) {
  TheIdentifier() = std::move(identifier);
}

std::string ApplicationInfo::Version() {
  return build::kVersion;
}

}  // namespace platform
