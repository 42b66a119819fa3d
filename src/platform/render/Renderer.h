#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"

namespace platform {

class Camera;

// Draws the scene: every enabled MeshRenderer as a camera sees it, lit by Light::main(), onto the
// backend's surface of Screen::width() x Screen::height() pixels. Backends share the batching in
// RenderQueue and differ only in what they do with its batches. Main thread only.
class Renderer {
 public:
  virtual ~Renderer() = default;

  void Render(const Camera& camera);
  const RenderStats& stats() const { return _stats; }
  const RenderQueue& queue() const { return _queue; }

  // The "Shadows" setting: whether the sun casts shadows. Read by every renderer at each frame.
  static bool shadowsEnabled();
  static void SetShadowsEnabled(bool enabled);

 protected:
  // Draws what `queue` holds; the camera gives the clear colour.
  virtual void Submit(const RenderQueue& queue, const Camera& camera) = 0;

 private:
  RenderQueue _queue;
  RenderStats _stats;
};

}  // namespace platform
