#include "platform/sdl/WindowFrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

void WindowFrameLoop::Run(const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  while (!_engine.QuitRequested() && !stop()) {
    if (!_window.PumpEvents()) break;
    if (_window.minimized() != _engine.IsPaused()) _engine.SetPaused(_window.minimized());
    if (_engine.IsPaused()) {
      // Nothing to draw in the background; wake now and then for the events that bring it back.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      next = Clock::now();
      continue;
    }
    _engine.Step();
    if (const Camera* camera = Camera::main()) _renderer.Render(*camera);
    _window.SwapBuffers();
    if (!_window.vsync() && Time::targetFrameRate() > 0) {
      next += std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / Time::targetFrameRate()));
      Clock::time_point now = Clock::now();
      if (next > now) {
        std::this_thread::sleep_until(next);
      } else {
        next = now;  // fell behind: start afresh rather than rush frames out
      }
    }
  }
}

}  // namespace platform::sdl
