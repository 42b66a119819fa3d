/*
 * Converts between local and world space by recursing through the parents to the root. Going out,
 * a point is scaled, rotated, then moved; coming back, the steps are undone in the opposite order,
 * outermost parent first. With a parent at x = 10 and scale 2, local x = 3 becomes 16, and (16 -
 * 10) / 2 gives 3 again.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace platform {
namespace {

Vector3 Scale(Vector3 a, Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 Unscale(Vector3 a, Vector3 b) {
  // A zero scale has flattened that axis, so the coordinate cannot be recovered; 0 keeps
  // infinities and NaN out.
  return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}

}  // namespace

Transform* Transform::Parent() const {
  GameObject* parent = _owner.Parent();
  return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = _localPosition + _localRotation * Scale(local, _localScale);
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = Parent();
  Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return Unscale(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  // The object's own rotation and scale do not move its origin, so only the parents' count.
  return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  // Cancels the parent's turn on the left, matching the order in which Rotation multiplies.
  _localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

}  // namespace platform
