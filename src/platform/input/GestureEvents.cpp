/*
 * Holds the one shared event set, built on the first call.
 */
#include "platform/input/GestureEvents.h"

namespace platform {

GestureEvents& GestureEvents::Shared() {
  static GestureEvents events;
  return events;
}

}  // namespace platform
