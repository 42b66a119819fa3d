#pragma once

#include <memory>
#include <string>

#include "platform/sdl/SdlInputTranslator.h"

struct SDL_Window;

namespace platform::sdl {

// The game's window and its OpenGL 3.3 core context. Opened on the offscreen video driver it needs
// no display at all (Mesa draws through EGL), which is how screenshots are taken anywhere.
// Main thread only; one window at a time.
class SdlWindow {
 public:
  struct Options {
    std::string title = "Brickvale";
    // Portrait, like the phone the interface is laid out for (1080 x 1920 reference).
    int width = 720;
    int height = 1280;
    // No display: a hidden window on SDL's offscreen driver, to draw into off-screen targets.
    bool offscreen = false;
  };

  // nullptr, with `error` saying why, when there is no window or no suitable GL context.
  static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles the pending events: F11 switches full screen, a resize updates Screen to the drawable
  // size in pixels, and the mouse, touches and the wheel go to TouchInput::Feed in Screen pixels with
  // the origin at the bottom left. False once the player has closed the window.
  bool PumpEvents();
  // Whether the window is minimised: the game is in the background then.
  bool minimized() const { return _minimized; }
  void ToggleFullscreen();
  void SwapBuffers();
  // Whether SwapBuffers waits for the display's refresh.
  bool vsync() const { return _vsync; }

 private:
  SdlWindow() = default;
  void UpdateScreenSize();
  // The window's size and the mouse's place now, for translating input events.
  SdlInputTranslator::Geometry InputGeometry() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _minimized = false;
  bool _fullscreen = false;
  bool _vsync = false;
};

}  // namespace platform::sdl
