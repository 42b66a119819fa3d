#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CanvasFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui {
namespace {

using testing::ExpectRect;

using testing::CanvasFixture;

class Layouts : public CanvasFixture {
 protected:
  // A 400 x 300 panel at (100, 100) with children of the given preferred sizes.
  template <typename Group>
  Group& Panel(const std::vector<Vector2>& preferred) {
    RectTransform& panel = UiBuilder::CreateRect(root(), "Panel");
    panel.Place({0, 0}, {100, 100}, {400, 300});
    auto& group = panel.gameObject().template AddComponent<Group>();
    for (size_t i = 0; i < preferred.size(); ++i) {
      RectTransform& child = UiBuilder::CreateRect(panel.gameObject(), "Child" + std::to_string(i));
      child.SetSizeDelta({30, 30});
      auto& element = child.gameObject().AddComponent<LayoutElement>();
      element.SetPreferredSize(preferred[i].x, preferred[i].y);
      children.push_back(&child);
    }
    return group;
  }
  Rect At(size_t i) const { return children[i]->ScreenRect(); }
  std::vector<RectTransform*> children;
};

TEST_F(Layouts, VerticalStacksFromTheTopWithPaddingAndSpacing) {
  auto& group = Panel<VerticalLayoutGroup>({{100, 50}, {200, 80}});
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5);
  group.SetControlChildSize(true, true);
  canvas->UpdateLayout();
  // Top at 400 - 30 padding; widths preferred, heights preferred.
  ExpectRect(At(0), {110, 320, 100, 50});
  ExpectRect(At(1), {110, 235, 200, 80});
  EXPECT_FLOAT_EQ(group.PreferredSize(1), 30 + 50 + 5 + 80 + 40);
  EXPECT_FLOAT_EQ(group.PreferredSize(0), 10 + 200 + 20);

  // Forced to expand across, children take the inner width.
  group.SetChildForceExpand(true, false);
  canvas->UpdateLayout();
  ExpectRect(At(0), {110, 320, 370, 50});

  // Without size control children keep their own size; the alignment centres the column.
  group.SetControlChildSize(false, false);
  group.SetChildAlignment(Alignment::MiddleCenter);
  for (RectTransform* child : children) child->SetSizeDelta({30, 30});
  canvas->UpdateLayout();
  // Inner 370 x 230 starting at (110, 140) from the bottom; the column is 30 + 5 + 30 tall.
  ExpectRect(At(0), {110 + 170, 140 + (230 - 65) / 2.0f + 35, 30, 30});
}

TEST_F(Layouts, HorizontalSharesRoomByFlexibleWeight) {
  auto& group = Panel<HorizontalLayoutGroup>({{100, 50}, {100, 50}, {100, 50}});
  children[1]->gameObject().GetComponent<LayoutElement>()->SetFlexibleSize(1, -1);
  children[2]->gameObject().GetComponent<LayoutElement>()->SetFlexibleSize(3, -1);
  group.SetControlChildSize(true, true);
  canvas->UpdateLayout();
  // 100 left over: a quarter to the second child, three quarters to the third.
  ExpectRect(At(0), {100, 350, 100, 50});
  ExpectRect(At(1), {200, 350, 125, 50});
  ExpectRect(At(2), {325, 350, 175, 50});

  // Short of room: squeezed from the preferred sizes toward the minimums.
  children[0]->gameObject().GetComponent<LayoutElement>()->SetMinSize(90, -1);
  RectTransform& panel = *children[0]->ParentRect();
  panel.SetSizeDelta({240, 300});
  canvas->UpdateLayout();
  // Preferred 300, minimums 90: 240 is 5/7 of the way from 90 to 300.
  ExpectRect(At(0), {100, 350, 90 + 10 * 5 / 7.0f, 50});
  ExpectRect(At(1), {100 + 90 + 10 * 5 / 7.0f, 350, 100 * 5 / 7.0f, 50});
}

TEST_F(Layouts, GridFillsRowsOfCells) {
  auto& grid = Panel<GridLayoutGroup>({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  grid.SetCellSize({100, 60});
  grid.SetSpacing({10, 20});
  grid.SetPadding({5, 0, 15, 0});
  canvas->UpdateLayout();
  // Flexible: as many columns as 395 units hold (3), then a second row.
  ExpectRect(At(0), {105, 400 - 15 - 60, 100, 60});
  ExpectRect(At(2), {325, 325, 100, 60});
  ExpectRect(At(3), {105, 325 - 80, 100, 60});
  EXPECT_FLOAT_EQ(grid.PreferredSize(1), 15 + 60 + 20 + 60);

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  grid.SetChildAlignment(Alignment::UpperCenter);
  canvas->UpdateLayout();
  // Two columns, 210 wide, centred in the 395 inner width.
  ExpectRect(At(1), {105 + 92.5f + 110, 325, 100, 60});
  ExpectRect(At(4), {105 + 92.5f, 325 - 160, 100, 60});
  EXPECT_FLOAT_EQ(grid.PreferredSize(0), 5 + 210);

  grid.SetStartAxis(GridLayoutGroup::Axis::Vertical);
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
  canvas->UpdateLayout();
  // Columns fill first: the second child goes under the first.
  ExpectRect(At(1), {At(0).x, At(0).y - 80, 100, 60});
}

TEST_F(Layouts, AFlexibleGridOfCellsWithoutSizePutsThemOnOneLine) {
  auto& grid = Panel<GridLayoutGroup>({{0, 0}, {0, 0}, {0, 0}});
  grid.SetCellSize({0, 0});
  grid.SetSpacing({0, 10});
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(grid.MinSize(1), 0.0f) << "one row of cells that take no room";
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(At(i).y, At(0).y);
}

TEST_F(Layouts, IgnoredAndInactiveChildrenTakeNoPlace) {
  auto& group = Panel<VerticalLayoutGroup>({{100, 50}, {100, 50}, {100, 50}});
  group.SetControlChildSize(true, true);
  children[0]->gameObject().SetActive(false);
  children[1]->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  canvas->UpdateLayout();
  ExpectRect(At(2), {100, 350, 100, 50});
}

TEST_F(Layouts, FitterGrowsContentWithItsList) {
  auto& group = Panel<VerticalLayoutGroup>({{100, 50}, {100, 50}});
  group.SetControlChildSize(true, true);
  group.SetSpacing(10);
  RectTransform& panel = *children[0]->ParentRect();
  panel.SetPivot({0, 1});  // grows downwards from its top edge
  panel.gameObject().AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                              ContentSizeFitter::Fit::PreferredSize);
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(panel.size().y, 110);
  const float top = panel.ScreenRect().YMax();

  RectTransform& more = UiBuilder::CreateRect(panel.gameObject(), "More");
  more.gameObject().AddComponent<LayoutElement>().SetPreferredSize(100, 70);
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(panel.size().y, 190);
  EXPECT_FLOAT_EQ(panel.ScreenRect().YMax(), top);
  ExpectRect(more.ScreenRect(), {100, top - 190, 100, 70});
}

}  // namespace
}  // namespace platform::ui
