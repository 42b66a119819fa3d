/*
 * Answers where a ray enters a box, sphere or plane, and whether two volumes touch. Both entry
 * points pick a routine by shape kind; overlap first compares bounding spheres, which already
 * settles sphere pairs, and only then runs the costlier box tests. The ray formulas rely on a unit
 * direction, and the box tests on unit axes at right angles.
 */
#include "platform/physics/Intersections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

using Kind = ColliderShape::Kind;

// Below this a box axis is taken as parallel to the ray, and a cross product of two box axes as
// degenerate (the face axes already separate parallel boxes).
constexpr float kParallel = 1e-6f;

// Clips the ray to the three pairs of opposite faces, keeping the latest entry and the earliest
// exit. For an unturned box at the origin with half extents of 1, a ray from (-5, 0, 0) along +x
// enters at 4 and leaves at 6, so the answer is 4.
std::optional<float> RayBox(const ColliderShape& box, const Ray& ray, float maxDistance) {
  const Vector3 offset = ray.origin - box.center;
  const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  bool inside = true;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int k = 0; k < 3; ++k) {
    const float origin = Vector3::Dot(offset, box.axes[k]);
    const float direction = Vector3::Dot(ray.direction, box.axes[k]);
    inside = inside && std::abs(origin) < half[k];
    // Dividing by so small a direction would be useless: the ray either stays outside this pair of
    // faces and misses, or the pair sets no limit.
    if (std::abs(direction) < kParallel) {
      if (std::abs(origin) > half[k]) return std::nullopt;
      continue;
    }
    float near = (-half[k] - origin) / direction;
    float far = (half[k] - origin) / direction;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  if (inside || enter < 0.0f || enter > maxDistance) return std::nullopt;
  return enter;
}

// Takes the smaller root of t² + 2·along·t + outside = 0. With the centre 5 straight ahead and
// radius 1, along is -5, outside 24 and the discriminant 1, giving 4.
std::optional<float> RaySphere(const ColliderShape& sphere, const Ray& ray, float maxDistance) {
  const Vector3 offset = ray.origin - sphere.center;
  const float along = Vector3::Dot(offset, ray.direction);
  const float outside = offset.SqrMagnitude() - sphere.radius * sphere.radius;
  if (outside < 0.0f) return std::nullopt;
  const float discriminant = along * along - outside;
  if (discriminant < 0.0f) return std::nullopt;
  const float distance = -along - std::sqrt(discriminant);
  if (distance < 0.0f || distance > maxDistance) return std::nullopt;
  return distance;
}

std::optional<float> RayPlane(const ColliderShape& plane, const Ray& ray, float maxDistance) {
  const float approach = Vector3::Dot(ray.direction, plane.normal);
  if (approach >= 0.0f) return std::nullopt;
  const float height = Vector3::Dot(ray.origin - plane.center, plane.normal);
  if (height < 0.0f) return std::nullopt;
  // The approach is negative here, so a height of 2 and an approach of -0.5 give a distance of 4.
  const float distance = height / -approach;
  if (distance > maxDistance) return std::nullopt;
  return distance;
}

float BoundingRadius(const ColliderShape& shape) {
  return shape.kind == Kind::Box ? shape.halfExtents.Magnitude() : shape.radius;
}

// Half the box's extent along `axis`.
float ProjectedHalf(const ColliderShape& box, Vector3 axis) {
  return box.halfExtents.x * std::abs(Vector3::Dot(box.axes[0], axis)) +
         box.halfExtents.y * std::abs(Vector3::Dot(box.axes[1], axis)) +
         box.halfExtents.z * std::abs(Vector3::Dot(box.axes[2], axis));
}

// Separating axis test: two convex boxes are apart exactly when one of their 6 face normals or 9
// edge-pair cross products separates their projections.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
  const Vector3 between = b.center - a.center;
  auto separates = [&](Vector3 axis) {
    // The axis need not be of unit length, since both sides grow with it; boxes that just touch
    // are not separated.
    return std::abs(Vector3::Dot(between, axis)) > ProjectedHalf(a, axis) + ProjectedHalf(b, axis);
  };
  for (const Vector3& axis : a.axes) {
    if (separates(axis)) return false;
  }
  for (const Vector3& axis : b.axes) {
    if (separates(axis)) return false;
  }
  for (const Vector3& edgeA : a.axes) {
    for (const Vector3& edgeB : b.axes) {
      Vector3 axis = Vector3::Cross(edgeA, edgeB);
      if (axis.SqrMagnitude() < kParallel) continue;
      if (separates(axis)) return false;
    }
  }
  return true;
}

bool BoxSphere(const ColliderShape& box, const ColliderShape& sphere) {
  const Vector3 offset = sphere.center - box.center;
  const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  Vector3 closest = box.center;
  for (int k = 0; k < 3; ++k) {
    // Clamping leaves a sphere centre that is inside the box where it is, giving distance 0.
    closest += box.axes[k] * std::clamp(Vector3::Dot(offset, box.axes[k]), -half[k], half[k]);
  }
  return (closest - sphere.center).SqrMagnitude() <= sphere.radius * sphere.radius;
}

}  // namespace

std::optional<float> Intersections::Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance) {
  switch (shape.kind) {
    case Kind::Box:
      return RayBox(shape, ray, maxDistance);
    case Kind::Sphere:
      return RaySphere(shape, ray, maxDistance);
    case Kind::Plane:
      return RayPlane(shape, ray, maxDistance);
  }
  return std::nullopt;
}

bool Intersections::Overlap(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind == Kind::Plane || b.kind == Kind::Plane) return false;
  // Cheap rejection first: most pairs in a city are far apart.
  const float reach = BoundingRadius(a) + BoundingRadius(b);
  // Touching counts: spheres of radius 1 and 2 with centres 3 apart compare 9 with 9 and are kept.
  if ((b.center - a.center).SqrMagnitude() > reach * reach) return false;
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return true;
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
  // One box and one sphere remain, and BoxSphere takes the box first.
  return a.kind == Kind::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

}  // namespace platform
