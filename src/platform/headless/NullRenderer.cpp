#include "platform/headless/NullRenderer.h"

namespace platform::headless {

void NullRenderer::Submit(const RenderQueue& /*queue*/, const Camera& /*camera*/) {
  ++_frames;
}

}  // namespace platform::headless
