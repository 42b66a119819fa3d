/*
 * Lays children out in cells of equal size. Grid turns a child count into columns and rows, from
 * the constraint or from the room inside the padding, and both MinSize and Arrange build on it. In
 * a flexible grid with a horizontal start axis the height follows from the current width, so the
 * width has to be settled before the height is asked for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
int CeilDiv(int a, int b) {
  // Rounds up, so a part-filled line still counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  return b > 0 ? (a + b - 1) / b : 0;
}

// How many cells of `cell` with `spacing` between them fit in `space`, at least one. Cells that take
// no room all fit on one line, and a float count is bounded before it becomes an int.
int FitCount(float space, float cell, float spacing, int children) {
  constexpr float kMost = 1.0e6f;
  const float step = cell + spacing;
  if (!(step > 0.0f)) return std::max(1, children);
  // The last cell has no gap after it, hence the extra spacing: 3 cells of 100 with gaps of 10
  // need 320, and (320 + 10) / 110 = 3. The 0.001 keeps a rounding error from losing the last
  // cell.
  const float fit = std::floor((space + spacing + 0.001f) / step);
  // Written as a negation so that NaN ends here too.
  if (!(fit >= 1.0f)) return 1;
  return static_cast<int>(std::min(fit, kMost));
}
}  // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  _constraint = constraint;
  _constraintCount = std::max(1, count);
}

void GridLayoutGroup::Grid(int children, int& columns, int& rows) const {
  const Rect own = rectTransform().rect();
  const Padding p = padding();
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      columns = _constraintCount;
      rows = CeilDiv(children, columns);
      return;
    case Constraint::FixedRowCount:
      rows = _constraintCount;
      columns = CeilDiv(children, rows);
      return;
    case Constraint::Flexible:
      if (_startAxis == Axis::Horizontal) {
        const float width = own.width - p.left - p.right;
        columns = FitCount(width, _cellSize.x, _spacing.x, children);
        rows = CeilDiv(children, columns);
      } else {
        const float height = own.height - p.top - p.bottom;
        rows = FitCount(height, _cellSize.y, _spacing.y, children);
        columns = CeilDiv(children, rows);
      }
      return;
  }
}

float GridLayoutGroup::MinSize(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  const Padding p = padding();
  int columns = 0, rows = 0;
  if (axis == 0) {
    // A flexible grid can shrink to one column, so this width does not depend on the current
    // rectangle.
    if (_constraint == Constraint::Flexible)
      columns = n > 0 ? 1 : 0;
    else
      Grid(n, columns, rows);
    return p.left + p.right + _cellSize.x * columns + _spacing.x * std::max(0, columns - 1);
  }
  Grid(n, columns, rows);
  return p.top + p.bottom + _cellSize.y * rows + _spacing.y * std::max(0, rows - 1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  if (axis == 0 && _constraint == Constraint::Flexible) {
    // No width to go by: as square a grid as the cells make.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    // For 5 children the root, about 2.24, has been rounded up to 3 columns.
    const Padding p = padding();
    return p.left + p.right + _cellSize.x * columns + _spacing.x * std::max(0, columns - 1);
  }
  return MinSize(axis);
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = LayoutChildren();
  // Also keeps zero out of the divisions below: with at least one child, columns and rows are both
  // at least 1.
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  int columns = 0, rows = 0;
  Grid(n, columns, rows);
  const Rect own = rectTransform().rect();
  const Padding p = padding();
  const Vector2 inner{own.width - p.left - p.right, own.height - p.top - p.bottom};
  const Vector2 block{_cellSize.x * columns + _spacing.x * (columns - 1),
                      _cellSize.y * rows + _spacing.y * (rows - 1)};
  // Spare room is shared out by the alignment. A block larger than the inside starts at the
  // padding instead of moving out before it.
  const Vector2 start{p.left + std::max(0.0f, inner.x - block.x) * AlignmentAlong(0),
                      p.top + std::max(0.0f, inner.y - block.y) * AlignmentAlong(1)};
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 1, row 1. With a vertical start axis and 2 rows it
    // lands in column 2, row 0.
    const int column = _startAxis == Axis::Horizontal ? i % columns : i / rows;
    const int row = _startAxis == Axis::Horizontal ? i / columns : i % rows;
    PlaceChild(*children[static_cast<size_t>(i)],
               {start.x + column * (_cellSize.x + _spacing.x), start.y + row * (_cellSize.y + _spacing.y)},
               _cellSize);
  }
}

}  // namespace platform::ui
