#pragma once

#include <cstdint>
#include <vector>

#include "platform/Rect.h"
#include "platform/ui/UiMesh.h"

namespace platform::ui {

class UiAtlas;

// A run of triangles drawn with one call: `indexCount` indices from `firstIndex`, cut to `clipRect`
// (screen pixels) when `clipped`.
struct UiDrawCommand {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clipped = false;
  Rect clipRect;
};

// What a canvas hands the renderers for a frame: triangles in screen pixels (origin bottom-left,
// y up, the same as the input), every one sampling the canvas' atlas texture, in drawing order, as an
// overlay over the 3-D scene with straight-alpha blending. Valid until the canvas' next build.
class UiDrawList {
 public:
  const std::vector<UiVertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  const std::vector<UiDrawCommand>& commands() const { return _commands; }
  // The texture every command samples; nullptr while the list is empty.
  const UiAtlas* atlas() const { return _atlas; }
  // Bumps each time the list's contents change; equal generations mean identical lists.
  uint64_t generation() const { return _generation; }
  bool Empty() const { return _indices.empty(); }

 private:
  friend class Canvas;

  std::vector<UiVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<UiDrawCommand> _commands;
  const UiAtlas* _atlas = nullptr;
  uint64_t _generation = 0;
};

}  // namespace platform::ui
