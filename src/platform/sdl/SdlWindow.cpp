/*
 * Brings up SDL video, the window and its GL context in that order, and takes them down in
 * reverse. PumpEvents drains SDL's queue, giving each event first to the input translator and then
 * to the window's own handling. Screen's size is the shared state: UpdateScreenSize writes it and
 * InputGeometry reads it back, so it has to follow each size change for later pointer positions to
 * land correctly.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"

namespace platform::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
  // The driver is chosen while the video subsystem starts, so the hint has to come first.
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Made only after SDL_InitSubSystem succeeds: from here on an early return runs the destructor,
  // which deletes whatever exists and balances that call.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // The window's own surface is never multisampled: the frame loop draws into a multisampled
  // surface of the quality level's samples and resolves it here, so the memory goes with the level.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->_window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // Needs the context that SDL_GL_CreateContext has just made current. A result of 0 means the
  // interval was accepted; offscreen it is not requested, and the frame loop then paces itself by
  // the target frame rate.
  window->_vsync = !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
  window->UpdateScreenSize();
  Log::Line(std::string("[SdlWindow] video driver ") + SDL_GetCurrentVideoDriver() + ", " +
            std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " pixels");
  return window;
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for, and the video subsystem last. Both checks
  // matter when Open gave up halfway.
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
  // The desktop variant keeps the display's current mode and stretches the window over it; 0 goes
  // back to a window.
  SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateScreenSize();
}

SdlInputTranslator::Geometry SdlWindow::InputGeometry() const {
  SdlInputTranslator::Geometry geometry;
  SDL_GetWindowSize(_window, &geometry.windowWidth, &geometry.windowHeight);
  geometry.screenWidth = Screen::width();
  geometry.screenHeight = Screen::height();
  int x = 0, y = 0;
  // The position is relative to the window, in points, and is needed because the translator places
  // a wheel turn by it.
  SDL_GetMouseState(&x, &y);
  geometry.mouse = {static_cast<float>(x), static_cast<float>(y)};
  return geometry;
}

bool SdlWindow::PumpEvents() {
  bool open = true;
  SDL_Event event;
  // The geometry is rebuilt for each event, so a resize handled earlier in this drain already
  // applies to the pointer events behind it.
  while (SDL_PollEvent(&event)) {
    for (const InputEvent& input :
         SdlInputTranslator::Translate(event, InputGeometry(), Engine::Current().Clock().NowSeconds())) {
      TouchInput::Feed(input);
    }
    switch (event.type) {
      case SDL_QUIT:
        // The loop goes on, so events queued behind the request are still handled before false is
        // returned.
        open = false;
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored; otherwise holding F11 would keep switching back and forth.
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

void SdlWindow::SwapBuffers() {
  SDL_GL_SwapWindow(_window);
}

}  // namespace platform::sdl
