/*
 * Assembles flat-shaded meshes from simple solids. Shapes put their corners through the current
 * transform, split into faces and end in Emit, which fixes the winding, drops unwanted faces and
 * appends the rest. Colour, transform, detail and down-face settings are state that applies to the
 * faces emitted after they change. Two sets of lists grow side by side, the full mesh and a coarse
 * one without detail faces, and Build turns them into the mesh and its shadow.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

uint8_t ToByte(float channel) {
  // Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Vector3 Normalized(Vector3 v) {
  float length = v.Magnitude();
  return length > 0.0f ? v / length : Vector3{0, 1, 0};
}

Vector3 Centroid(const std::vector<Vector3>& points) {
  Vector3 sum;
  for (Vector3 p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// A ring of `sides` points round an upright axis; the first faces +z, so a square ring's faces line up
// with the axes when turned by half a step.
std::vector<Vector3> Ring(Vector3 center, float radius, int sides, float startAngle) {
  std::vector<Vector3> ring;
  ring.reserve(static_cast<size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    float angle =
        startAngle + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    ring.push_back(center + Vector3{std::sin(angle) * radius, 0.0f, std::cos(angle) * radius});
  }
  return ring;
}

}  // namespace

MeshBuilder::MeshBuilder() {
  // The identity at the bottom lets PushTransform read back() without checking for an empty stack.
  _transforms.push_back(Matrix4x4::Identity());
}

void MeshBuilder::SetColor(Color color, bool tinted) {
  _r = ToByte(color.r);
  _g = ToByte(color.g);
  _b = ToByte(color.b);
  _tint = tinted ? 255 : 0;
}

void MeshBuilder::PushTransform(const Matrix4x4& local) {
  // The new transform acts first and the outer ones after it, so nested parts follow their parent.
  _transforms.push_back(_transforms.back() * local);
}

void MeshBuilder::PopTransform() {
  assert(_transforms.size() > 1 && "PopTransform without a matching PushTransform");
  // Repeats the assert's condition because a build with NDEBUG drops the assert; the bottom
  // identity must stay.
  if (_transforms.size() > 1) _transforms.pop_back();
}

void MeshBuilder::Emit(std::vector<Vector3> corners, Vector3 outside) {
  if (corners.size() < 3) return;
  // The fan's summed normal: right for any convex polygon, and zero only when it has no area.
  Vector3 normal;
  // The sum is twice the polygon's area long: a unit square gives two cross products of length 1,
  // together 2.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    normal += Vector3::Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
  }
  if (normal.SqrMagnitude() < 1e-12f) return;
  // `outside` only picks the side. Corners and normal are flipped together so winding and normal
  // agree, whatever order the caller used and even under a mirroring transform.
  if (Vector3::Dot(normal, outside - Centroid(corners)) < 0.0f) {
    std::reverse(corners.begin(), corners.end());
    normal = -normal;
  }
  normal = Normalized(normal);
  // Tested on the placed normal, so a face turned downwards by a transform is dropped too.
  if (!_keepDownFaces && normal.y < -0.99f) return;
  // Indices count from the size of the list they go into, because the full and coarse lists number
  // their vertices differently once a detail face is in. A quad becomes the triangles 0, 1, 2 and
  // 0, 2, 3.
  auto append = [&](std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vector3 p : corners) vertices.push_back(MeshVertex{p, normal, _r, _g, _b, _tint});
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
      indices.insert(indices.end(), {first, first + i, first + i + 1});
  };
  append(_vertices, _indices);
  if (_detail) {
    _hasDetail = true;
  } else {
    append(_coarseVertices, _coarseIndices);
  }
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outside) {
  Emit({Place(a), Place(b), Place(c)}, Place(outside));
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outside) {
  Emit({Place(a), Place(b), Place(c), Place(d)}, Place(outside));
}

// Expects corners and centroid already put through Place; going through Triangle or Quad would
// place them a second time.
void MeshBuilder::Face(const std::vector<Vector3>& corners, Vector3 centroid) {
  // A face of a convex solid: its outside is any point beyond the face, seen from the centre.
  Vector3 faceCenter = Centroid(corners);
  Emit(corners, faceCenter + (faceCenter - centroid));
}

void MeshBuilder::Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top) {
  // Needs two non-empty rings with the same number of points, matched by index, and forming a
  // convex solid, since the shared centroid decides which way each face looks.
  std::vector<Vector3> all = bottom;
  all.insert(all.end(), top.begin(), top.end());
  Vector3 centroid = Centroid(all);
  const size_t n = bottom.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    // Where the top edge has shrunk to a point, the side is a triangle.
    if ((top[i] - top[j]).SqrMagnitude() < 1e-12f) {
      Face({bottom[i], bottom[j], top[i]}, centroid);
    } else {
      Face({bottom[i], bottom[j], top[j], top[i]}, centroid);
    }
  }
  Face(bottom, centroid);
  // A top that closes to a point or a ridge gets no cap; only its first edge is tested, and Emit
  // drops a cap without area.
  if ((top[0] - top[n > 1 ? 1 : 0]).SqrMagnitude() >= 1e-12f) Face(top, centroid);
}

void MeshBuilder::Box(Vector3 c, Vector3 size) {
  // TaperedBox grows upwards from its base, so the centre is lowered by half the height: centre y
  // 1 and height 2 give base y 0.
  TaperedBox({c.x, c.y - size.y * 0.5f, c.z}, size, size.x, size.z);
}

void MeshBuilder::TaperedBox(Vector3 base, Vector3 bottomSize, float topWidth, float topDepth) {
  float bx = bottomSize.x * 0.5f, bz = bottomSize.z * 0.5f;
  float tx = topWidth * 0.5f, tz = topDepth * 0.5f;
  float h = bottomSize.y;
  std::vector<Vector3> bottom{Place(base + Vector3{-bx, 0, -bz}), Place(base + Vector3{bx, 0, -bz}),
                              Place(base + Vector3{bx, 0, bz}), Place(base + Vector3{-bx, 0, bz})};
  std::vector<Vector3> top{Place(base + Vector3{-tx, h, -tz}), Place(base + Vector3{tx, h, -tz}),
                           Place(base + Vector3{tx, h, tz}), Place(base + Vector3{-tx, h, tz})};
  if (tx <= 0.0f && tz <= 0.0f) {
    Vector3 apex = Place(base + Vector3{0, h, 0});
    top = {apex, apex, apex, apex};
  }
  Loft(bottom, top);
}

void MeshBuilder::GableRoof(Vector3 base, Vector3 size) {
  // The ridge runs along x at height size.y, above the middle of the depth.
  float x = size.x * 0.5f, z = size.z * 0.5f;
  Vector3 a = Place(base + Vector3{-x, 0, -z}), b = Place(base + Vector3{x, 0, -z});
  Vector3 c = Place(base + Vector3{x, 0, z}), d = Place(base + Vector3{-x, 0, z});
  Vector3 r0 = Place(base + Vector3{-x, size.y, 0}), r1 = Place(base + Vector3{x, size.y, 0});
  Vector3 centroid = Centroid({a, b, c, d, r0, r1});
  Face({a, b, r1, r0}, centroid);
  Face({d, c, r1, r0}, centroid);
  Face({a, d, r0}, centroid);
  Face({b, c, r1}, centroid);
  Face({a, b, c, d}, centroid);
}

void MeshBuilder::Cylinder(Vector3 base, float bottomRadius, float topRadius, float height, int sides) {
  sides = std::max(sides, 3);
  // Half a step of turn lines a four-sided cylinder up with the axes. The radius reaches the
  // corners, so radius 1 gives a square about 1.41 wide.
  float start = std::numbers::pi_v<float> / static_cast<float>(sides);
  std::vector<Vector3> bottom = Ring(base, bottomRadius, sides, start);
  std::vector<Vector3> top = Ring(base + Vector3{0, height, 0}, topRadius, sides, start);
  for (auto& p : bottom) p = Place(p);
  for (auto& p : top) p = Place(p);
  Loft(bottom, top);
}

void MeshBuilder::CylinderX(Vector3 center, float radius, float length, int sides) {
  // An upright cylinder turned onto its side: local up becomes +x.
  PushTransform(Matrix4x4::Translate(center) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, -90)));
  // Saved and put back, so a caller's own setting survives the call.
  bool keep = _keepDownFaces;
  _keepDownFaces = true;  // a lying cylinder's faces only point down along its round side
  // Starts half a length below the origin, as Cylinder builds upwards, which leaves `center` in
  // the middle.
  Cylinder({0, -length * 0.5f, 0}, radius, radius, length, sides);
  _keepDownFaces = keep;
  PopTransform();
}

void MeshBuilder::Sphere(Vector3 center, Vector3 radii, int rings, int segments) {
  // With a single ring, the top and bottom caps would be the same ring and the solid could not
  // close.
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  const float pi = std::numbers::pi_v<float>;
  auto point = [&](int ring, int segment) {
    float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
    float azimuth = 2.0f * pi * static_cast<float>(segment) / static_cast<float>(segments);
    Vector3 unit{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
    return Place(center + Vector3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z});
  };
  Vector3 centroid = Place(center);
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      Vector3 a = point(ring, segment), b = point(ring, segment + 1);
      Vector3 c = point(ring + 1, segment + 1), d = point(ring + 1, segment);
      // All points of ring 0 meet at the top pole, so a and b coincide; at the last ring c and d
      // do. Four rings of six segments give 6 + 12 + 6 = 24 faces.
      if (ring == 0) {
        Face({a, c, d}, centroid);
      } else if (ring == rings - 1) {
        Face({a, b, d}, centroid);
      } else {
        Face({a, b, c, d}, centroid);
      }
    }
  }
}

std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) const {
  std::shared_ptr<const Mesh> shadow;
  // Without detail faces both lists are equal, so no shadow mesh is made and the mesh casts its
  // own. This must precede the move of `name` below.
  if (_hasDetail) shadow = std::make_shared<const Mesh>(name + ".Shadow", _coarseVertices, _coarseIndices);
  return std::make_shared<const Mesh>(std::move(name), _vertices, _indices, std::move(shadow));
}

}  // namespace platform
