#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"

namespace platform {

class Camera;
namespace ui {
class UiDrawList;
}

// Draws the scene: every enabled MeshRenderer as a camera sees it, lit by Light::main(), onto the
// backend's surface of Screen::width() x Screen::height() pixels, then every enabled canvas over it
// in sort order. Backends share the batching in RenderQueue and the canvases' draw lists and differ
// only in what they do with them. Main thread only.
class Renderer {
 public:
  // What the frame may spend on looks, set from the quality level in use.
  struct Quality {
    int samples = 4;              // multisampling of the surface drawn into (1: none)
    int staticShadowSize = 2048;  // texels a side of the still casters' map
    int movingShadowSize = 1024;  // and of the moving casters' map
    bool movingShadows = true;    // the moving casters' map; without it, blobs under them
    // Share of the surface's width and height the 3-D scene is drawn at before it is stretched
    // over the surface (1: drawn at full size); the interface is always drawn at full size. A
    // scene drawn smaller is not multisampled.
    float sceneScale = 1.0f;
    bool operator==(const Quality&) const = default;
  };

  virtual ~Renderer() = default;

  void Render(const Camera& camera);
  const RenderStats& stats() const { return _stats; }
  const RenderQueue& queue() const { return _queue; }

  // The "Shadows" setting: whether the sun casts shadows. Read by every renderer at each frame.
  static bool shadowsEnabled();
  static void SetShadowsEnabled(bool enabled);
  static const Quality& quality();
  static void SetQuality(const Quality& quality);

 protected:
  // Draws what `queue` holds; the camera gives the clear colour.
  virtual void Submit(const RenderQueue& queue, const Camera& camera) = 0;
  // Draws one canvas' list over what is there, after Submit; called once per canvas with something to draw.
  virtual void SubmitInterface(const ui::UiDrawList& list) = 0;

 private:
  RenderQueue _queue;
  RenderStats _stats;
  Quality _builtQuality;  // the quality the kept shadow map was drawn at
};

}  // namespace platform
