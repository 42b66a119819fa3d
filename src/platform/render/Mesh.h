#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "platform/render/Bounds.h"

namespace platform {

// One corner of a flat-shaded triangle, laid out as the GPU reads it. `tint` is 255 where the
// material's colour replaces the vertex colour (a car's body, a house's walls) and 0 where the
// vertex colour stays (windows, tyres), so one mesh serves every colour variant.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t tint = 0;
};
static_assert(sizeof(MeshVertex) == 28, "the vertex layout is shared with the GPU backends");

// An immutable indexed triangle list: every three indices make a triangle whose front face is the
// side its vertices' normal points to (the corners of a flat face share their vertices, so a quad
// costs four). Meshes are shared between renderers (std::shared_ptr<const Mesh>); the id lets a
// backend cache its GPU copy.
class Mesh {
 public:
  // Triangles with an index past the vertices, and a last partial one, are left out. `shadow`, when
  // given, is a coarser mesh of the same shape drawn into the shadow map instead of this one.
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
       std::shared_ptr<const Mesh> shadow = nullptr);

  const std::string& name() const { return _name; }
  const std::vector<MeshVertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  size_t triangleCount() const { return _indices.size() / 3; }
  // In the mesh's own space.
  const Bounds& bounds() const { return _bounds; }
  // Unique for the life of the process, never reused.
  uint64_t id() const { return _id; }
  // What casts this mesh's shadow: its coarse stand-in, or the mesh itself.
  const Mesh& shadowMesh() const { return _shadow ? *_shadow : *this; }

 private:
  std::string _name;
  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  Bounds _bounds;
  std::shared_ptr<const Mesh> _shadow;
  uint64_t _id;
};

}  // namespace platform
