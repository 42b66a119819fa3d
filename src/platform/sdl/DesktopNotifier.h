#pragma once

#include <memory>
#include <string>

namespace platform::sdl {

// The desktop's notification service (freedesktop notifications over D-Bus, through libnotify), for
// the reminders that fall due while the game runs in a window. Built only where libnotify was found
// at configure time; elsewhere Open says so and the game shows its reminders in the window alone.
class DesktopNotifier {
 public:
  // nullptr, with the reason, when the build has no libnotify or the service cannot be reached.
  static std::unique_ptr<DesktopNotifier> Open(const std::string& appName, std::string& error);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Shows one notification; false, with the reason, when the service refused it.
  bool Show(const std::string& title, const std::string& body, std::string& error);

 private:
  DesktopNotifier() = default;
};

}  // namespace platform::sdl
