#pragma once

#include "platform/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children in cells of one size, filling rows from the top-left (or columns, with a vertical start
// axis). The number of columns is fixed, the number of rows is fixed, or (flexible) as many columns
// as the width holds.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };

  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing; }
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { _startAxis = axis; }
  Constraint constraint() const { return _constraint; }
  int constraintCount() const { return _constraintCount; }
  // `count` is at least 1.
  void SetConstraint(Constraint constraint, int count = 1);

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;

 protected:
  void Arrange() override;

 private:
  // Columns and rows for `children` cells in the current rectangle.
  void Grid(int children, int& columns, int& rows) const;

  Vector2 _cellSize{100.0f, 100.0f};
  Vector2 _spacing;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 1;
};

}  // namespace platform::ui
