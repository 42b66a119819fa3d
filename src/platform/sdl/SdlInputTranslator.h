#pragma once

#include <vector>

#include "platform/Vector2.h"
#include "platform/input/InputEvent.h"

union SDL_Event;

namespace platform::sdl {

// Turns SDL's mouse, touch and wheel events into the platform's input events. Pure: it reads only
// the event and the geometry it is given, so it runs without a window or a display.
class SdlInputTranslator {
 public:
  struct Geometry {
    int windowWidth = 0;  // the window in points, as SDL reports mouse positions
    int windowHeight = 0;
    int screenWidth = 0;  // the drawable in pixels, as Screen holds it
    int screenHeight = 0;
    Vector2 mouse;  // the mouse in window points, where a wheel turn happens
  };

  // The input events `event` stands for, stamped `now`: none for events that are not input or that
  // SDL made up from a touch (the touch itself comes as its own event), one per held button for a
  // mouse move.
  static std::vector<InputEvent> Translate(const SDL_Event& event, const Geometry& geometry, double now);

  // A window point (from the top left) in Screen pixels from the bottom left: on a high-DPI display
  // the drawable has more pixels than the window has points.
  static Vector2 ToScreen(float x, float y, const Geometry& geometry);
  // Mouse buttons are fingers with negative ids, clear of the touch screen's own ids.
  static int64_t MouseFinger(int button) { return -1 - static_cast<int64_t>(button); }
};

}  // namespace platform::sdl
