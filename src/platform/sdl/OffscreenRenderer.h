#pragma once

#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace platform {
class Camera;
}

namespace platform::sdl {

class GlRenderTarget;
class GlRenderer;
class SdlWindow;

// Draws frames with no display: a hidden window on SDL's offscreen driver gives the GL context,
// frames go into an off-screen surface of the asked size, and can be read back or saved as PNG.
// Screenshots and the rendering benchmark use it. Sets Screen to the surface's size.
class OffscreenRenderer {
 public:
  // nullptr, with `error`, when no GL context or surface can be had.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height, int samples, std::string& error);
  ~OffscreenRenderer();

  // Draws a frame as `camera` sees it and waits until it is finished.
  void RenderFrame(const Camera& camera);
  // The same in two halves: hand the frame to GL, then wait for GL to finish it.
  void SubmitFrame(const Camera& camera);
  void Finish();
  Image Read() const;
  // False, with `error` naming the file, when it cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;
  GlRenderer& renderer() { return *_renderer; }

 private:
  OffscreenRenderer() = default;

  // Declared in the order they are made: the renderer and target go before the context.
  std::unique_ptr<SdlWindow> _window;
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<GlRenderTarget> _target;
};

}  // namespace platform::sdl
