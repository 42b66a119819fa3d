#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the operating system tells about the device the game runs on. On a desktop the device model is
// the operating system's name.
class DeviceInfo {
 public:
  // PRETTY_NAME of /etc/os-release ("Debian GNU/Linux 12 (bookworm)"), else KernelName().
  static std::string Model();
  // As Model(), reading `osReleasePath` in place of /etc/os-release.
  static std::string ModelFrom(const std::filesystem::path& osReleasePath);
  // PRETTY_NAME of an os-release text with its shell quoting undone; the last well-formed assignment
  // wins. Nothing when it is absent, empty, or every assignment of it is malformed (an unclosed quote,
  // text after the closing quote).
  static std::optional<std::string> PrettyName(std::string_view osRelease);
  // The kernel's name and release from uname ("Linux 6.1.0-18-amd64"); "unknown" if uname fails.
  static std::string KernelName();
};

}  // namespace platform
