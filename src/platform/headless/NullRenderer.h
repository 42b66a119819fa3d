#pragma once

#include "platform/render/Renderer.h"

namespace platform::headless {

// A renderer with no device: it does every bit of a frame's batching and counts the result, so
// headless runs, tests and benchmarks see the same draw calls a window would.
class NullRenderer final : public Renderer {
 public:
  // Frames rendered so far.
  size_t frames() const { return _frames; }

 protected:
  void Submit(const RenderQueue& queue, const Camera& camera) override;
  void SubmitInterface(const ui::UiDrawList& /*list*/) override {}

 private:
  size_t _frames = 0;
};

}  // namespace platform::headless
