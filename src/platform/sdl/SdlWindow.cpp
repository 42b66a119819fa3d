#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"

namespace platform::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  if (!options.offscreen) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->_window && !options.offscreen) {
    // Some displays offer no multisampled visual: a plain one will do.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
  }
  if (!window->_window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  window->_vsync = !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
  window->UpdateScreenSize();
  Log::Line(std::string("[SdlWindow] video driver ") + SDL_GetCurrentVideoDriver() + ", " +
            std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " pixels");
  return window;
}

SdlWindow::~SdlWindow() {
  if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateScreenSize() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  Screen::SetSize(width, height);
}

void SdlWindow::ToggleFullscreen() {
  _fullscreen = !_fullscreen;
  SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateScreenSize();
}

Vector2 SdlWindow::ToScreen(float x, float y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  if (width <= 0 || height <= 0) return {x, y};
  const float scaleX = static_cast<float>(Screen::width()) / static_cast<float>(width);
  const float scaleY = static_cast<float>(Screen::height()) / static_cast<float>(height);
  return {x * scaleX, (static_cast<float>(height) - y) * scaleY};
}

namespace {

// Mouse buttons are fingers with negative ids, clear of the touch screen's own ids.
int64_t MouseFinger(Uint8 button) { return -1 - static_cast<int64_t>(button); }

void Feed(InputEvent::Type type, int64_t finger, Vector2 position, float wheelSteps = 0.0f) {
  TouchInput::Feed(InputEvent{type, finger, position, Engine::Current().Clock().NowSeconds(), wheelSteps});
}

}  // namespace

bool SdlWindow::PumpEvents() {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      // SDL also reports each touch as a mouse event; the touch itself is fed below.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        Feed(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
             MouseFinger(event.button.button),
             ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // A mouse with no button held is no finger on the glass.
        for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
          if (event.motion.state & SDL_BUTTON(button)) {
            Feed(InputEvent::Type::PointerMove, MouseFinger(button),
                 ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
          }
        }
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float steps = static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps != 0.0f) {
          Feed(InputEvent::Type::Wheel, 0, ToScreen(static_cast<float>(x), static_cast<float>(y)), steps);
        }
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Touch positions come normalised to the window.
        const Vector2 position{event.tfinger.x * static_cast<float>(Screen::width()),
                               (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
        const InputEvent::Type type = event.type == SDL_FINGERDOWN     ? InputEvent::Type::PointerDown
                                      : event.type == SDL_FINGERMOTION ? InputEvent::Type::PointerMove
                                                                       : InputEvent::Type::PointerUp;
        Feed(type, static_cast<int64_t>(event.tfinger.fingerId), position);
        break;
      }
      case SDL_QUIT:
        open = false;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullscreen();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            open = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            _minimized = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            _minimized = false;
            UpdateScreenSize();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return open;
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

}  // namespace platform::sdl
