/*
 * Collects vertices and the indices that join them into triangles. AddTriangle does not check its
 * indices, so they must come from AddVertex on the same mesh since its last Clear.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
void UiVertex::SetColor(Color color) {
  r = Color::ToByte(color.r);
  g = Color::ToByte(color.g);
  b = Color::ToByte(color.b);
  a = Color::ToByte(color.a);
}

void UiMesh::Clear() {
  _vertices.clear();
  _indices.clear();
}

uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
  _vertices.push_back(vertex);
  return static_cast<uint32_t>(_vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  _indices.push_back(a);
  _indices.push_back(b);
  _indices.push_back(c);
}

// Adds the corners from bottom-left through bottom-right and top-right to top-left, and shares two
// of them between the triangles: with 4 vertices already present the indices are 4, 5, 6 and 4, 6,
// 7.
void UiMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
  UiVertex vertex;
  vertex.SetColor(color);
  const auto first = static_cast<uint32_t>(_vertices.size());
  vertex.position = min;
  vertex.uv = uvMin;
  _vertices.push_back(vertex);
  vertex.position = {max.x, min.y};
  vertex.uv = {uvMax.x, uvMin.y};
  _vertices.push_back(vertex);
  vertex.position = max;
  vertex.uv = uvMax;
  _vertices.push_back(vertex);
  vertex.position = {min.x, max.y};
  vertex.uv = {uvMin.x, uvMax.y};
  _vertices.push_back(vertex);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

}  // namespace platform::ui
