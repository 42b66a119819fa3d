/*
 * Runs one frame for whichever backend is in use: batches the scene as the camera sees it, has the
 * backend draw it, then hands over each canvas with something to draw, counting as it goes. The
 * shadow switch and the quality are shared by all renderers and are read afresh at each Render.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {
bool s_shadows = true;
Renderer::Quality s_quality;
}  // namespace

const Renderer::Quality& Renderer::quality() {
  return s_quality;
}
void Renderer::SetQuality(const Quality& quality) {
  s_quality = quality;
}

bool Renderer::shadowsEnabled() {
  return s_shadows;
}
void Renderer::SetShadowsEnabled(bool enabled) {
  s_shadows = enabled;
}

void Renderer::Render(const Camera& camera) {
  // A new level may resize the maps: the kept one is drawn again at its new size.
  if (!(s_quality == _builtQuality)) _queue.InvalidateStaticShadows();
  // Stored after the comparison, so one change of quality invalidates the kept map once and not at
  // every later frame.
  _builtQuality = s_quality;
  _queue.Build(camera, Light::main(), s_shadows, s_quality.movingShadows);
  Submit(_queue, camera);
  _stats = RenderStats{};
  _stats.shadowDrawCalls = _queue.staticShadowBatches().size() + _queue.movingShadowBatches().size();
  _stats.drawCalls = _queue.batches().size() + _stats.shadowDrawCalls + _queue.blobBatches().size();
  for (const DrawBatch& batch : _queue.batches()) _stats.instances += batch.instanceCount;
  _stats.triangles = _queue.triangleCount();
  for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) {
    const ui::UiDrawList& list = canvas->BuildDrawList();
    if (list.Empty()) continue;
    SubmitInterface(list);
    _stats.interfaceDrawCalls += list.commands().size();
    // Three indices make a triangle: a list of 12 indices counts as 4.
    _stats.interfaceTriangles += list.indices().size() / 3;
  }
}

}  // namespace platform
