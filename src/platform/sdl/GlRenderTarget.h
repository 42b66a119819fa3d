#pragma once

#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace platform::sdl {

// An off-screen surface to draw into: colour and depth, multisampled when asked, read back as a
// picture. Needs a current GL context for its whole life.
class GlRenderTarget {
 public:
  // nullptr, with `error`, when the context cannot make such a surface.
  static std::unique_ptr<GlRenderTarget> Create(int width, int height, int samples, std::string& error);
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  int samples() const { return _samples; }
  // Later drawing goes here, until another framebuffer is bound.
  void Bind() const;
  // What was drawn, top row first.
  Image Read() const;
  // Copies what was drawn, resolved, onto the framebuffer `target` (0: the window's), which has
  // the same size.
  void ResolveTo(unsigned target) const;

 private:
  GlRenderTarget() = default;

  int _width = 0;
  int _height = 0;
  int _samples = 0;
  unsigned _drawFramebuffer = 0;     // where drawing goes: multisampled when _samples > 1
  unsigned _resolveFramebuffer = 0;  // single-sampled copy to read from, when multisampled
  unsigned _renderbuffers[3] = {0, 0, 0};
};

}  // namespace platform::sdl
