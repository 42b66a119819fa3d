#include "platform/render/Renderer.h"

#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {
bool s_shadows = true;
}

bool Renderer::shadowsEnabled() {
  return s_shadows;
}
void Renderer::SetShadowsEnabled(bool enabled) {
  s_shadows = enabled;
}

void Renderer::Render(const Camera& camera) {
  _queue.Build(camera, Light::main(), s_shadows);
  Submit(_queue, camera);
  _stats = RenderStats{};
  _stats.shadowDrawCalls = _queue.shadowBatches().size();
  _stats.drawCalls = _queue.batches().size() + _stats.shadowDrawCalls;
  for (const DrawBatch& batch : _queue.batches()) _stats.instances += batch.instanceCount;
  _stats.triangles = _queue.triangleCount();
  for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) {
    const ui::UiDrawList& list = canvas->BuildDrawList();
    if (list.Empty()) continue;
    SubmitInterface(list);
    _stats.interfaceDrawCalls += list.commands().size();
    _stats.interfaceTriangles += list.indices().size() / 3;
  }
}

}  // namespace platform
