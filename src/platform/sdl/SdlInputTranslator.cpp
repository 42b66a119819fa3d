/*
 * Converts a single SDL event into zero or more InputEvents whose positions are Screen pixels
 * measured from the bottom left. Mouse and wheel positions arrive in window points and go through
 * ToScreen, while finger positions arrive as fractions and are scaled by the screen size directly.
 * Nothing is kept between calls, so a press, its moves and its release are tied together by the
 * finger id alone.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <SDL.h>

namespace platform::sdl {

Vector2 SdlInputTranslator::ToScreen(float x, float y, const Geometry& geometry) {
  // A window without area would mean dividing by zero, so the point comes back as it was, neither
  // scaled nor flipped.
  if (geometry.windowWidth <= 0 || geometry.windowHeight <= 0) return {x, y};
  const float scaleX = static_cast<float>(geometry.screenWidth) / static_cast<float>(geometry.windowWidth);
  const float scaleY = static_cast<float>(geometry.screenHeight) / static_cast<float>(geometry.windowHeight);
  // The flip happens in window points, before scaling: in a 720 x 1280 window with a 1440 x 2560
  // drawable, (100, 80) becomes (200, (1280 - 80) * 2) = (200, 2400).
  return {x * scaleX, (static_cast<float>(geometry.windowHeight) - y) * scaleY};
}

std::vector<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event, const Geometry& geometry,
                                                      double now) {
  std::vector<InputEvent> out;
  auto add = [&](InputEvent::Type type, int64_t finger, Vector2 position, float wheelSteps = 0.0f) {
    out.push_back(InputEvent{type, finger, position, now, wheelSteps});
  };
  switch (event.type) {
    // SDL also reports each touch as a mouse event; the touch itself comes as a finger event.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      add(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
          MouseFinger(event.button.button),
          ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), geometry));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // A mouse with no button held is no finger on the glass.
      for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
        // The state is a bit mask, so dragging with left (1) and right (3) held gives two moves,
        // with ids -2 and -4.
        if (event.motion.state & SDL_BUTTON(button)) {
          add(InputEvent::Type::PointerMove, MouseFinger(button),
              ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), geometry));
        }
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float steps = static_cast<float>(event.wheel.y);
      // SDL reports a flipped wheel with its sign reversed; negating it gives both settings one
      // meaning.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0.0f)
        add(InputEvent::Type::Wheel, 0, ToScreen(geometry.mouse.x, geometry.mouse.y, geometry), steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come normalised to the window.
      const Vector2 position{event.tfinger.x * static_cast<float>(geometry.screenWidth),
                             (1.0f - event.tfinger.y) * static_cast<float>(geometry.screenHeight)};
      const InputEvent::Type type = event.type == SDL_FINGERDOWN     ? InputEvent::Type::PointerDown
                                    : event.type == SDL_FINGERMOTION ? InputEvent::Type::PointerMove
                                                                     : InputEvent::Type::PointerUp;
      add(type, static_cast<int64_t>(event.tfinger.fingerId), position);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace platform::sdl
