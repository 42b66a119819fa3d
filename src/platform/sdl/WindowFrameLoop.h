#pragma once

#include <functional>

namespace platform {
class Engine;
}

namespace platform::sdl {

class GlRenderer;
class SdlWindow;

// The frame loop of a windowed run: events, one engine frame, the picture of Camera::main(), the
// swap; paced by the display's refresh, or to Time::targetFrameRate when there is no vsync.
// Minimising the window puts the game in the background (OnApplicationPause) until it comes back.
class WindowFrameLoop {
 public:
  WindowFrameLoop(Engine& engine, SdlWindow& window, GlRenderer& renderer)
      : _engine(engine), _window(window), _renderer(renderer) {}

  // Runs until the window is closed, the engine quits or `stop` says so.
  void Run(const std::function<bool()>& stop);

 private:
  Engine& _engine;
  SdlWindow& _window;
  GlRenderer& _renderer;
};

}  // namespace platform::sdl
