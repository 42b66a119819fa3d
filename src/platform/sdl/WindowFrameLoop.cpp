/*
 * Drives the game one frame at a time on the calling thread. Events are pumped first, so that the
 * pause state and the Screen size are current before the engine steps and Draw sizes its surface.
 * That surface is kept from frame to frame and replaced when the sample count or the Screen size
 * changes.
 */
#include "platform/sdl/WindowFrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Engine.h"
#include "platform/FrameCost.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/sdl/GlRenderTarget.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

WindowFrameLoop::WindowFrameLoop(Engine& engine, SdlWindow& window, GlRenderer& renderer)
    : _engine(engine), _window(window), _renderer(renderer) {}

// Defined here, where GlRenderTarget is a complete type, because destroying the unique_ptr needs
// it.
WindowFrameLoop::~WindowFrameLoop() = default;

void WindowFrameLoop::Draw() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const int samples = Renderer::quality().samples;
  if (samples <= 1) {
    _samples.reset();
  } else if (!_samples || _samples->samples() != samples || _samples->width() != Screen::width() ||
             _samples->height() != Screen::height()) {
    // The old surface is released before the new one is made, so the two do not take up memory
    // together.
    _samples.reset();
    std::string error;
    _samples = GlRenderTarget::Create(Screen::width(), Screen::height(), samples, error);
    if (!_samples) Log::Line("[WindowFrameLoop] drawing without multisampling: " + error);
  }
  if (_samples) {
    _samples->Bind();
    _renderer.Render(*camera);
    _samples->ResolveTo(0);
  } else {
    _renderer.Render(*camera);
  }
}

void WindowFrameLoop::Run(const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  while (!_engine.QuitRequested() && !stop()) {
    if (!_window.PumpEvents()) break;
    // The engine's pause follows the window both ways: a pause set elsewhere is lifted on the next
    // pass while the window is not minimised.
    if (_window.minimized() != _engine.IsPaused()) _engine.SetPaused(_window.minimized());
    if (_engine.IsPaused()) {
      // Nothing to draw in the background; wake now and then for the events that bring it back.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      next = Clock::now();
      continue;
    }
    const Clock::time_point start = Clock::now();
    _engine.Step();
    Draw();
    _window.SwapBuffers();
    FrameCost::Record(std::chrono::duration<double>(Clock::now() - start).count());
    if (!_window.vsync() && Time::targetFrameRate() > 0) {
      // The deadline moves on from the last deadline, not from now: at 60 frames a second it
      // advances 16.7 ms, and waking 1 ms late shortens the next wait by that much.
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
