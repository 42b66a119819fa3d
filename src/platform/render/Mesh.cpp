/*
 * Filters the triangles, measures the bounds and draws an id from a counter shared by all meshes.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <utility>

namespace platform {
namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<uint64_t> s_nextId{1};
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
           std::shared_ptr<const Mesh> shadow)
    : _name(std::move(name)), _vertices(std::move(vertices)), _shadow(std::move(shadow)), _id(s_nextId++) {
  _indices.reserve(indices.size());
  // Comparing i + 2 avoids the wrap-around that size() - 2 would have on an empty list.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    bool inside = indices[i] < _vertices.size() && indices[i + 1] < _vertices.size() &&
                  indices[i + 2] < _vertices.size();
    if (!inside) continue;
    _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  for (const MeshVertex& v : _vertices) _bounds.Encapsulate(v.position);
}

}  // namespace platform
