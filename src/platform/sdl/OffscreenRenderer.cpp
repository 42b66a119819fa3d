/*
 * Sets up a hidden window, a renderer and a render target in that order, since the later two need
 * the window's GL context. Each frame binds the target and then renders, and reading or saving
 * takes the pixels from that target.
 */
#include "platform/sdl/OffscreenRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/sdl/GlRenderTarget.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, int samples,
                                                             std::string& error) {
  std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer());
  SdlWindow::Options options;
  options.offscreen = true;
  // The window only supplies the context, so its size is unrelated to the frame's.
  options.width = 16;
  options.height = 16;
  offscreen->_window = SdlWindow::Open(options, error);
  if (!offscreen->_window) return nullptr;
  offscreen->_renderer = GlRenderer::Create(error);
  if (!offscreen->_renderer) return nullptr;
  offscreen->_target = GlRenderTarget::Create(width, height, samples, error);
  if (!offscreen->_target) return nullptr;
  // Reached only when all three parts exist; the size is the target's, not the window's.
  Screen::SetSize(width, height);
  return offscreen;
}

// The GL objects must go while the context is still current.
OffscreenRenderer::~OffscreenRenderer() {
  _target.reset();
  _renderer.reset();
}

void OffscreenRenderer::RenderFrame(const Camera& camera) {
  SubmitFrame(camera);
  Finish();
}

void OffscreenRenderer::SubmitFrame(const Camera& camera) {
  // Must precede Render, which draws into whatever framebuffer is bound.
  _target->Bind();
  _renderer->Render(camera);
}

void OffscreenRenderer::Finish() {
  // Blocks until GL has completed the submitted commands, so a timing around it includes the
  // drawing itself.
  glFinish();
}

Image OffscreenRenderer::Read() const {
  return _target->Read();
}

bool OffscreenRenderer::WritePng(const std::string& path, std::string& error) const {
  return PngWriter::Write(_target->Read(), path, error);
}

}  // namespace platform::sdl
