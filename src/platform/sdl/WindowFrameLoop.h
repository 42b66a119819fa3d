#pragma once

#include <functional>
#include <memory>

namespace platform {
class Engine;
}

namespace platform::sdl {

class GlRenderTarget;
class GlRenderer;
class SdlWindow;

// The frame loop of a windowed run: events, one engine frame, the picture of Camera::main(), the
// swap; paced by the display's refresh, or to Time::targetFrameRate when there is no vsync.
// The picture is drawn into a multisampled surface when the quality level asks for samples, and
// resolved onto the window. Each frame's cost up to the swap goes to FrameCost. Minimising the
// window puts the game in the background (OnApplicationPause) until it comes back.
class WindowFrameLoop {
 public:
  WindowFrameLoop(Engine& engine, SdlWindow& window, GlRenderer& renderer);
  ~WindowFrameLoop();

  // Runs until the window is closed, the engine quits or `stop` says so.
  void Run(const std::function<bool()>& stop);

 private:
  void Draw();

  Engine& _engine;
  SdlWindow& _window;
  GlRenderer& _renderer;
  std::unique_ptr<GlRenderTarget> _samples;  // while the level multisamples
};

}  // namespace platform::sdl
