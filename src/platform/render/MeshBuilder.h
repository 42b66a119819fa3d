#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace platform {

// Builds flat-shaded low-poly meshes from simple solids. Every face gets the normal of its plane,
// turned away from the solid's centre, so the solids are right side out whatever order their
// corners come in. Geometry is placed through a stack of transforms and painted with the current
// colour. Faces that point straight down are left out unless asked for: the city is only ever
// seen, and lit, from above.
class MeshBuilder {
 public:
  MeshBuilder();

  // The colour of what follows; `tinted` geometry takes the material's colour instead.
  void SetColor(Color color, bool tinted = false);
  // Detail (windows, lamps, markings) is drawn but casts no shadow of its own: a mesh with detail
  // gets a coarse shadow stand-in built from the rest, which keeps the shadow pass cheap.
  void SetDetail(bool detail) { _detail = detail; }
  bool detail() const { return _detail; }
  void SetKeepDownFaces(bool keep) { _keepDownFaces = keep; }

  // Later geometry is placed by `local` on top of the current placement, until the matching Pop.
  void PushTransform(const Matrix4x4& local);
  void PopTransform();

  // A triangle and a quad (a, b, c, d in order round the edge), front face towards `outside`.
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outside);
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outside);

  // An axis-aligned box by its centre and size.
  void Box(Vector3 center, Vector3 size);
  // A box from `base` (the centre of its bottom face) whose top face is `topSize` (x, z) wide: a
  // hipped roof, a car's cabin, a pyramid when the top is zero.
  void TaperedBox(Vector3 base, Vector3 bottomSize, float topWidth, float topDepth);
  // A gable roof over a `size.x` by `size.z` rectangle with its bottom centre at `base`; the ridge
  // runs along x at height `size.y`.
  void GableRoof(Vector3 base, Vector3 size);
  // An upright prism of `sides` faces from `base` up `height`, radius at the bottom and the top
  // (a cylinder, a cone when the top radius is 0, a frustum between).
  void Cylinder(Vector3 base, float bottomRadius, float topRadius, float height, int sides);
  // The same lying along x (wheels, a plane's body): centred on `center`, `length` long.
  void CylinderX(Vector3 center, float radius, float length, int sides);
  // A faceted ball, `rings` bands of `segments` faces, scaled per axis by `radii`.
  void Sphere(Vector3 center, Vector3 radii, int rings, int segments);

  size_t vertexCount() const { return _vertices.size(); }
  size_t triangleCount() const { return _indices.size() / 3; }
  // The mesh so far (with its shadow stand-in when there was detail); the builder may go on.
  std::shared_ptr<const Mesh> Build(std::string name) const;

 private:
  // A flat polygon (corners already placed, in order round its edge), front face towards `outside`.
  void Emit(std::vector<Vector3> corners, Vector3 outside);
  // Adds a convex solid's face (corners already placed), oriented away from `centroid`.
  void Face(const std::vector<Vector3>& corners, Vector3 centroid);
  void Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top);
  Vector3 Place(Vector3 local) const { return _transforms.back().MultiplyPoint(local); }

  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<MeshVertex> _coarseVertices;  // what is not detail
  std::vector<uint32_t> _coarseIndices;
  bool _detail = false;
  bool _hasDetail = false;
  std::vector<Matrix4x4> _transforms;
  uint8_t _r = 255, _g = 255, _b = 255, _tint = 0;
  bool _keepDownFaces = false;
};

}  // namespace platform
