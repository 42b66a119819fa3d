/*
 * Shows desktop notifications through libnotify, or, in a build without it, fails each call with a
 * reason. Only Open hands out objects, so without the library Show is never reached through one.
 */
#include "platform/sdl/DesktopNotifier.h"

#ifdef BRICKVALE_HAS_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace platform::sdl {

#ifdef BRICKVALE_HAS_LIBNOTIFY

std::unique_ptr<DesktopNotifier> DesktopNotifier::Open(const std::string& appName, std::string& error) {
  // libnotify keeps one state for the whole process, so it is not started twice; if it already
  // runs, `appName` goes unused.
  if (!notify_is_initted() && !notify_init(appName.c_str())) {
    error = "the desktop notification service cannot be started";
    return nullptr;
  }
  return std::unique_ptr<DesktopNotifier>(new DesktopNotifier());
}

DesktopNotifier::~DesktopNotifier() {
  if (notify_is_initted()) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& body, std::string& error) {
  NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
  if (!notification) {
    error = "the desktop notification could not be made";
    return false;
  }
  GError* failure = nullptr;
  const bool shown = notify_notification_show(notification, &failure);
  // The message belongs to the GError, so it is copied into `error` before the GError is freed.
  if (!shown)
    error = failure && failure->message ? failure->message : "the desktop notification service refused it";
  if (failure) g_error_free(failure);
  g_object_unref(G_OBJECT(notification));
  return shown;
}

#else

std::unique_ptr<DesktopNotifier> DesktopNotifier::Open(const std::string&, std::string& error) {
  error = "built without libnotify";
  return nullptr;
}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const std::string&, const std::string&, std::string& error) {
  error = "built without libnotify";
  return false;
}

#endif

}  // namespace platform::sdl
