#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace platform::ui {

// One corner of an interface triangle. Colours are straight (not premultiplied) alpha, the way the
// atlas stores its pixels; the renderers blend with source alpha.
struct UiVertex {
  Vector2 position;  // a graphic's own mesh: canvas units about its pivot; the draw list: screen pixels
  Vector2 uv;        // atlas coordinates, from the top-left of the atlas image
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  void SetColor(Color color);
};

// The triangles a graphic draws, as it builds them in its own space. Graphics fill one in
// Graphic::PopulateMesh; the canvas keeps it until the graphic changes.
class UiMesh {
 public:
  void Clear();
  bool Empty() const { return _indices.empty(); }

  // Appends a vertex and returns its index within this mesh.
  uint32_t AddVertex(const UiVertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // An axis-aligned quad: `min`/`max` in canvas units, `uvMin` at `min` (bottom-left) and `uvMax` at
  // `max`; as the atlas' v runs down, a picture the right way up passes uvMin.y > uvMax.y.
  void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color);

  const std::vector<UiVertex>& vertices() const { return _vertices; }
  std::vector<UiVertex>& vertices() { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }

 private:
  std::vector<UiVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace platform::ui
