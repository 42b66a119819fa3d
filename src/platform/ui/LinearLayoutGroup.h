#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children in a row or a column, `spacing` apart. With control of child size a child gets its
// preferred size (plus its flexible share of the room left, when forced to expand or flexible);
// without, it keeps its own size. Across the line, a controlled child fills the group when forced
// to expand, else takes its preferred size.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool controlChildWidth() const { return _controlWidth; }
  bool controlChildHeight() const { return _controlHeight; }
  void SetControlChildSize(bool width, bool height);
  bool childForceExpandWidth() const { return _expandWidth; }
  bool childForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpand(bool width, bool height);

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override;

 protected:
  // `axis` 0: a row, 1: a column.
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}
  void Arrange() override;

 private:
  float Along(int axis, bool preferred) const;
  bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
  bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }

  int _axis;
  float _spacing = 0.0f;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
};

}  // namespace platform::ui
