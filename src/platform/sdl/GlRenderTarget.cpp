/*
 * Makes an off-screen framebuffer from renderbuffers and copies its colours out, to another
 * framebuffer or to a picture. Create makes everything up front; then the order is Bind, draw, and
 * ResolveTo or Read. With more than one sample a second, single-sampled framebuffer stands between
 * the drawing and Read. The calls change the context's framebuffer binding, so callers must mind
 * what is bound afterwards.
 */
#include "platform/sdl/GlRenderTarget.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::sdl {
namespace {

// The caller owns the returned name. Storage that could not be made is not reported here: it shows
// as an incomplete framebuffer in Create's check.
GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return id;
}

}  // namespace

std::unique_ptr<GlRenderTarget> GlRenderTarget::Create(int width, int height, int samples,
                                                       std::string& error) {
  GLint maxSize = 0, maxSamples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
    error = "an off-screen surface of " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels is not possible (at most " + std::to_string(maxSize) + " a side)";
    return nullptr;
  }
  std::unique_ptr<GlRenderTarget> target(new GlRenderTarget());
  target->_width = width;
  target->_height = height;
  // Asking for 8 samples where the context allows 4 gives 4, and asking for 0 gives 1. The inner
  // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  target->_samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));

  glGenFramebuffers(1, &target->_drawFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target->_drawFramebuffer);
  target->_renderbuffers[0] = Renderbuffer(GL_RGBA8, width, height, target->_samples);
  target->_renderbuffers[1] = Renderbuffer(GL_DEPTH_COMPONENT24, width, height, target->_samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->_renderbuffers[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->_renderbuffers[1]);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // glReadPixels cannot read a multisampled framebuffer, so Read needs this plain copy; with one
  // sample it reads the drawing itself.
  if (complete && target->_samples > 1) {
    glGenFramebuffers(1, &target->_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_resolveFramebuffer);
    target->_renderbuffers[2] = Renderbuffer(GL_RGBA8, width, height, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              target->_renderbuffers[2]);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Returning here destroys `target`, whose destructor deletes whatever had been made by then.
  if (!complete) {
    error = "the off-screen framebuffer is incomplete";
    return nullptr;
  }
  return target;
}

GlRenderTarget::~GlRenderTarget() {
  for (GLuint& id : _renderbuffers) {
    if (id) glDeleteRenderbuffers(1, &id);
  }
  if (_drawFramebuffer) glDeleteFramebuffers(1, &_drawFramebuffer);
  if (_resolveFramebuffer) glDeleteFramebuffers(1, &_resolveFramebuffer);
}

void GlRenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
}

void GlRenderTarget::ResolveTo(unsigned target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves `target` bound for both reading and drawing, so what is drawn next lands on top of the
  // copy.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

Image GlRenderTarget::Read() const {
  GLuint source = _drawFramebuffer;
  if (_resolveFramebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = _resolveFramebuffer;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  // Rows come back without padding, as the copy below expects: at a width of 3 a row is 12 bytes,
  // which an alignment of 8 would stretch to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  Image image(_width, _height);
  std::vector<uint8_t> bottomUp(image.pixels.size());
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL's rows start at the bottom, pictures' at the top.
  const size_t row = static_cast<size_t>(_width) * 4;
  // With a height of 4, picture row 0 comes from GL row 3, and row 3 from GL row 0.
  for (int y = 0; y < _height; ++y) {
    std::memcpy(image.Pixel(0, y), bottomUp.data() + static_cast<size_t>(_height - 1 - y) * row, row);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
  return image;
}

}  // namespace platform::sdl
