#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace platform::ui {

class RectTransform;

// Room kept free inside a layout group's rectangle, canvas units.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Where children that do not fill the group sit in it.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Places the children of its object. The canvas runs every enabled group at each update, parent
// groups before their children's, so sizes set by a group are there when the children lay out their
// own children. Children placed by a group are anchored at the group's top-left and their positions
// (and, where the group controls it, their sizes) are the group's to set.
class LayoutGroup : public Component {
 public:
  Padding padding() const { return _padding; }
  void SetPadding(Padding padding) { _padding = padding; }
  Alignment childAlignment() const { return _alignment; }
  void SetChildAlignment(Alignment alignment) { _alignment = alignment; }

  // The size this group needs for its children, padding included; axis 0 width, 1 height.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // Sets the children's rectangles inside this object's rectangle.
  virtual void Arrange() = 0;
  // The children that take part, in order.
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& rectTransform() const;
  // The fraction (0 start, 0.5 middle, 1 end) children are aligned at along an axis (1: from the top).
  float AlignmentAlong(int axis) const;
  // Places a child with its top-left corner at `topLeft` (from the group's top-left, x right, y down).
  static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);

 private:
  friend class Canvas;

  Padding _padding;
  Alignment _alignment = Alignment::UpperLeft;
};

}  // namespace platform::ui
