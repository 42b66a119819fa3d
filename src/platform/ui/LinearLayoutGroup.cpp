/*
 * Lays children out in a row or a column and reports the sizes such a line needs. Along measures
 * the children for the minimum and preferred sizes a parent group asks for, while Arrange splits
 * the room the group really got. Both treat the two axes differently: sizes add up along the line,
 * and across it each child is handled alone.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

float AxisOf(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float PaddingAlong(const Padding& p, int axis) {
  return axis == 0 ? p.left + p.right : p.top + p.bottom;
}
float PaddingStart(const Padding& p, int axis) {
  return axis == 0 ? p.left : p.top;
}

}  // namespace

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
  _controlWidth = width;
  _controlHeight = height;
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
  _expandWidth = width;
  _expandHeight = height;
}

// Adds sizes along the line and takes the largest across it. Three children of 100 with spacing 10
// and padding 5 on both sides need 300 + 20 + 10 = 330 along.
float LinearLayoutGroup::Along(int axis, bool preferred) const {
  const std::vector<RectTransform*> children = LayoutChildren();
  float total = 0.0f;
  for (const RectTransform* child : children) {
    float size = AxisOf(child->size(), axis);
    // A child the group does not control counts with its current size, as its minimum and its
    // preferred size alike.
    if (Controls(axis)) {
      size = preferred ? LayoutElement::PreferredSize(*child, axis) : LayoutElement::MinSize(*child, axis);
    }
    total = axis == _axis ? total + size : std::max(total, size);
  }
  if (axis == _axis && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
  return total + PaddingAlong(padding(), axis);
}

float LinearLayoutGroup::MinSize(int axis) const {
  return Along(axis, false);
}
float LinearLayoutGroup::PreferredSize(int axis) const {
  return Along(axis, true);
}

// Weights add up along the line; across it the largest one speaks for the group.
float LinearLayoutGroup::FlexibleSize(int axis) const {
  float total = 0.0f;
  for (const RectTransform* child : LayoutChildren()) {
    const float flexible = LayoutElement::FlexibleSize(*child, axis);
    total = axis == _axis ? total + flexible : std::max(total, flexible);
  }
  return total;
}

void LinearLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = LayoutChildren();
  // Also keeps n - 1 below from wrapping round, since n is unsigned.
  if (children.empty()) return;
  const Rect own = rectTransform().rect();
  const Vector2 inner{own.width - PaddingAlong(padding(), 0), own.height - PaddingAlong(padding(), 1)};
  const int across = 1 - _axis;
  const size_t n = children.size();

  // Along the line: preferred sizes, squeezed toward the minimums when short of room, grown by
  // flexible weight when there is room to spare.
  std::vector<float> sizes(n), mins(n), weights(n);
  float total = 0.0f, totalMin = 0.0f, totalWeight = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const RectTransform& child = *children[i];
    if (Controls(_axis)) {
      mins[i] = LayoutElement::MinSize(child, _axis);
      sizes[i] = LayoutElement::PreferredSize(child, _axis);
      weights[i] = LayoutElement::FlexibleSize(child, _axis);
      // A forced child weighs at least 1, so children with no weight of their own share the spare
      // room equally.
      if (Expands(_axis)) weights[i] = std::max(weights[i], 1.0f);
    } else {
      sizes[i] = mins[i] = AxisOf(child.size(), _axis);
      weights[i] = 0.0f;
    }
    total += sizes[i];
    totalMin += mins[i];
    totalWeight += weights[i];
  }
  const float spacing = _spacing * static_cast<float>(n - 1);
  const float room = AxisOf(inner, _axis) - spacing;
  if (Controls(_axis)) {
    if (room < total) {
      // Every child gives up the same fraction of its slack. Preferred total 200, minimum total
      // 100 and room 150 give t = 0.5, so a child of 50 to 100 gets 75. With room below the
      // minimums t is 0 and the line overflows; the outer test avoids dividing by zero when there
      // is no slack.
      const float t =
          total > totalMin ? std::clamp((room - totalMin) / (total - totalMin), 0.0f, 1.0f) : 0.0f;
      for (size_t i = 0; i < n; ++i) sizes[i] = mins[i] + (sizes[i] - mins[i]) * t;
    } else if (totalWeight > 0.0f) {
      // Room 300 for a total of 200 with weights 1 and 3 adds 25 and 75.
      for (size_t i = 0; i < n; ++i) sizes[i] += (room - total) * weights[i] / totalWeight;
    }
  }
  float used = spacing;
  for (float size : sizes) used += size;
  // Alignment only matters when room is left over; a line that is too long starts at the padding
  // and runs past the end.
  float pen =
      PaddingStart(padding(), _axis) + std::max(0.0f, AxisOf(inner, _axis) - used) * AlignmentAlong(_axis);

  for (size_t i = 0; i < n; ++i) {
    RectTransform& child = *children[i];
    const float innerAcross = AxisOf(inner, across);
    float acrossSize = AxisOf(child.size(), across);
    if (Controls(across)) {
      const float min = LayoutElement::MinSize(child, across);
      const bool fills = Expands(across) || LayoutElement::FlexibleSize(child, across) > 0.0f;
      const float max = fills ? innerAcross : LayoutElement::PreferredSize(child, across);
      // The minimum is applied last, so it beats the room: with 100 across, a preferred 60 stays
      // 60, a filling child gets 100 and a minimum of 120 gives 120.
      acrossSize = std::max(min, std::min(innerAcross, max));
    }
    // Unlike the start of the line, this may go negative: a centred child of 120 in 100 starts 10
    // before the padding edge and overhangs both sides equally.
    const float acrossAt =
        PaddingStart(padding(), across) + (innerAcross - acrossSize) * AlignmentAlong(across);
    Vector2 topLeft, size;
    if (_axis == 0) {
      topLeft = {pen, acrossAt};
      size = {sizes[i], acrossSize};
    } else {
      topLeft = {acrossAt, pen};
      size = {acrossSize, sizes[i]};
    }
    PlaceChild(child, topLeft, size);
    pen += sizes[i] + _spacing;
  }
}

}  // namespace platform::ui
