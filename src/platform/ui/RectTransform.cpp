/*
 * Keeps an anchored rectangle and the object's Transform in step. Setters of anchors, pivot, size
 * and offsets change the fields and end in WriteLocalPosition, which works out the rectangle from
 * the last known parent rectangle and writes the local position. _writtenLocal remembers that
 * write, so a Transform that differs from it was moved by someone else. Refresh takes in such a
 * move, then adopts the new parent rectangle and rebuilds the screen matrix. The matrix changes
 * nowhere else, so the screen queries lag behind a setter until the next Refresh.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

// The object's own placement, local canvas units into the parent's.
Affine2 LocalMatrix(const Transform& transform, Vector2 localPosition) {
  const Vector3 scale = transform.LocalScale();
  const Quaternion rotation = transform.LocalRotation();
  Affine2 local;
  if (rotation == Quaternion::Identity()) {
    local.x = {scale.x, 0.0f};
    local.y = {0.0f, scale.y};
  } else {
    // Dropping z projects the turned axes onto the canvas plane, so a turn about x or y
    // foreshortens the rectangle.
    const Vector3 ax = rotation * Vector3{1, 0, 0};
    const Vector3 ay = rotation * Vector3{0, 1, 0};
    local.x = Vector2{ax.x, ax.y} * scale.x;
    local.y = Vector2{ay.x, ay.y} * scale.y;
  }
  local.origin = localPosition;
  return local;
}

}  // namespace

void RectTransform::Awake() {
  // A parent that is already laid out lets the Transform be right before the canvas' next update.
  if (RectTransform* parent = ParentRect(); parent && parent->_placed) {
    _parentRect = parent->_rect;
    _placed = true;
    WriteLocalPosition();
  }
}

Vector2 RectTransform::anchoredPosition() const {
  // A tween may have moved the object since the last update.
  if (_placed) {
    const Vector3 local = transform().LocalPosition();
    if (local.x != _writtenLocal.x || local.y != _writtenLocal.y) {
      // The inverse of WriteLocalPosition: local x 30 with the anchor reference at 20 reads as 10.
      return Vector2{local.x, local.y} - AnchorOffset(_parentRect);
    }
  }
  return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  SetAnchors(anchor, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
  SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  // Takes in an outside move first. WriteLocalPosition overwrites the Transform and _writtenLocal,
  // after which the move could no longer be told apart and would be lost. It must also come before
  // the new anchors, which change the reference point.
  _anchoredPosition = anchoredPosition();
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  WriteLocalPosition();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _anchoredPosition = anchoredPosition();
  _pivot = pivot;
  WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _anchoredPosition = position;
  WriteLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  _anchoredPosition = anchoredPosition();
  _sizeDelta = sizeDelta;
  WriteLocalPosition();
}

void RectTransform::Place(Vector2 anchor, Vector2 offset, Vector2 size) {
  _anchorMin = anchor;
  _anchorMax = anchor;
  _pivot = anchor;
  _sizeDelta = size;
  _anchoredPosition = offset;
  WriteLocalPosition();
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
  _anchorMin = {0.0f, 0.0f};
  _anchorMax = {1.0f, 1.0f};
  // Insets point inward, so the upper one is negated: 10 on every side gives offsets 10 and -10
  // and a sizeDelta of -20, which makes a parent 200 wide yield 180.
  SetOffsets(insetMin, Vector2{0.0f, 0.0f} - insetMax);
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(_sizeDelta, Vector2{1.0f - _pivot.x, 1.0f - _pivot.y});
}

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  _sizeDelta = offsetMax - offsetMin;
  // The pivot sits at its fraction of sizeDelta from the lower offset, which is what offsetMin
  // undoes.
  _anchoredPosition = offsetMin + Mul(_sizeDelta, _pivot);
  WriteLocalPosition();
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(true, size.x);
  SetSizeWithCurrentAnchors(false, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  _anchoredPosition = anchoredPosition();
  // Until a parent rectangle is known its size counts as zero, and sizeDelta becomes the wanted
  // size itself.
  const Vector2 parentSize = _placed ? Vector2{_parentRect.width, _parentRect.height} : Vector2{};
  if (horizontal) {
    // Anchors 0 and 1 in a parent 200 wide with a wanted size of 150 give 150 - 200 = -50.
    _sizeDelta.x = size - (_anchorMax.x - _anchorMin.x) * parentSize.x;
  } else {
    _sizeDelta.y = size - (_anchorMax.y - _anchorMin.y) * parentSize.y;
  }
  WriteLocalPosition();
}

Vector2 RectTransform::position() const {
  const Vector3 world = transform().Position();
  return {world.x, world.y};
}

void RectTransform::SetPosition(Vector2 screenPoint) {
  // The fields stay as they are; anchoredPosition() sees the moved Transform and derives the new
  // value.
  transform().SetPosition({screenPoint.x, screenPoint.y, transform().Position().z});
}

Rect RectTransform::ScreenRect() const {
  // All four corners are needed, as under rotation any of them can be the extreme one.
  const Vector2 corners[4] = {
      _localToScreen.Apply({_rect.XMin(), _rect.YMin()}), _localToScreen.Apply({_rect.XMax(), _rect.YMin()}),
      _localToScreen.Apply({_rect.XMax(), _rect.YMax()}), _localToScreen.Apply({_rect.XMin(), _rect.YMax()})};
  Vector2 low = corners[0], high = corners[0];
  for (const Vector2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  return _localToScreen.Inverse().Apply(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  // Testing in local space keeps a rotated rectangle exact, where its screen bounds would also
  // take in the empty corners.
  return _rect.Contains(ScreenToLocal(screenPoint));
}

Canvas* RectTransform::canvas() const {
  return _canvas.Get();
}

RectTransform* RectTransform::ParentRect() const {
  // Looks at the direct parent only: an object without a RectTransform in between ends the chain.
  GameObject* parent = gameObject().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The reference point lies between the anchors at the pivot's fraction. For a parent from -100 to
// 100, anchors 0 and 1 and pivot 0.5 give -100 + 200 * 0.5 = 0.
Vector2 RectTransform::AnchorOffset(const Rect& parentRect) const {
  const Vector2 parentMin{parentRect.x, parentRect.y};
  const Vector2 parentSize{parentRect.width, parentRect.height};
  return parentMin + Mul(parentSize, Lerp(_anchorMin, _anchorMax, _pivot));
}

void RectTransform::WriteLocalPosition() {
  const Vector2 parentSize = _placed ? Vector2{_parentRect.width, _parentRect.height} : Vector2{};
  const Vector2 size = Mul(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  // The rectangle is kept up to date even before placement, but the Transform is left alone until
  // there is a parent rectangle to measure from.
  if (!_placed) return;
  const Vector2 local = AnchorOffset(_parentRect) + _anchoredPosition;
  const Vector3 current = transform().LocalPosition();
  // Depth belongs to whoever set it, so z is passed through.
  transform().SetLocalPosition({local.x, local.y, current.z});
  _writtenLocal = local;
}

void RectTransform::Refresh(const Rect& parentRect, const Affine2& parentToScreen) {
  // Someone moved the Transform (a tween, a drag): that is the new anchored position, read against
  // the parent's rectangle as it was when it moved.
  _anchoredPosition = anchoredPosition();
  _parentRect = parentRect;
  _placed = true;
  WriteLocalPosition();
  _localToScreen = parentToScreen * LocalMatrix(transform(), _writtenLocal);
}

}  // namespace platform::ui
