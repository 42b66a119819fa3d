/*
 * Checks how anchors, pivot, offset and size turn into screen rectangles, and how the result
 * follows parent resizes, canvas scaling and direct Transform writes. The tests build rectangles
 * under the fixture's canvas, call UpdateLayout and compare pixels with hand-worked values. The
 * layout call matters after a change of screen, scaler or parent size, since the rectangles are
 * read back from its result. Coordinates grow rightwards and upwards from the lower-left corner,
 * and the starting screen is 1080 x 1920 at scale 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

using testing::ExpectRect;

using testing::CanvasFixture;

// Allows a thousandth of a unit for float rounding; `what` tells apart the several checks made in
// one test.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Anchors are fractions of the parent, and sizeDelta is added to the span between them.
// StretchWithInsets: the width is 400 - 20 = 380, the pivot is at 100 + 200 + 5 = 305, so the left
// edge is 305 - 190 = 115.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screenRect;  // in a 400 x 300 parent whose lower-left corner is at (100, 200)
};

class RectPlacement : public CanvasFixture {};

TEST_F(RectPlacement, AnchorsPivotAndSizeGiveTheScreenRectangle) {
  const PlacementCase cases[] = {
      {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
      {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 430, 100, 50}},
      {"BottomLeftPivotOffset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {60, 70}, {130, 240, 60, 70}},
      {"StretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 220, 380, 260}},
      {"HorizontalBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {100, 420, 400, 80}},
      {"PivotAtRightEdge", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {200, 350, 100, 50}},
  };
  RectTransform& parent = UiBuilder::CreateRect(root(), "Parent");
  parent.Place({0, 0}, {100, 200}, {400, 300});
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Children of earlier cases stay under the same parent; nothing here arranges siblings, so
    // they do not disturb each other.
    RectTransform& child = UiBuilder::CreateRect(parent.gameObject(), c.name);
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    canvas->UpdateLayout();
    ExpectRect(child.ScreenRect(), c.screenRect);
    // The pivot in screen pixels, both as computed and through the Transform chain.
    const Vector2 pivot{c.screenRect.x + c.pivot.x * c.screenRect.width,
                        c.screenRect.y + c.pivot.y * c.screenRect.height};
    ExpectNear(child.position(), pivot, "position");
    // Local coordinates are measured from the pivot, not from a corner, so the local origin must
    // land on the same pixel as position().
    ExpectNear(child.LocalToScreen({0, 0}), pivot, "local origin");
  }
}

TEST_F(RectPlacement, ParentResizeMovesStretchedAndAnchoredChildren) {
  RectTransform& parent = UiBuilder::CreateRect(root(), "Parent");
  parent.Place({0, 0}, {0, 0}, {400, 300});
  RectTransform& fill = UiBuilder::CreateRect(parent.gameObject(), "Fill");
  // The arguments are insets from the parent's edges: 400 - 10 - 10 = 380 wide now, and 600 - 20 =
  // 580 after the resize.
  fill.Stretch({10, 10}, {10, 10});
  RectTransform& corner = UiBuilder::CreateRect(parent.gameObject(), "Corner");
  corner.Place({1, 1}, {0, 0}, {50, 50});
  canvas->UpdateLayout();
  ExpectRect(fill.ScreenRect(), {10, 10, 380, 280});

  parent.SetSizeDelta({600, 500});
  canvas->UpdateLayout();
  ExpectRect(fill.ScreenRect(), {10, 10, 580, 480});
  // Pinned by its top-right corner: 600 - 50 = 550 and 500 - 50 = 450. The corner moves on screen
  // while its anchored position stays at zero.
  ExpectRect(corner.ScreenRect(), {550, 450, 50, 50});
  ExpectNear(corner.anchoredPosition(), {0, 0}, "anchored position kept");
}

TEST_F(RectPlacement, CanvasScalesTheReferenceToTheScreen) {
  RectTransform& box = UiBuilder::CreateRect(root(), "Box");
  box.Place({1, 0}, {-100, 100}, {200, 100});

  Screen::SetSize(540, 960);
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // In canvas units the right edge is at 1080 - 100 = 980 and the left at 780; half of that is 390
  // pixels.
  ExpectRect(box.ScreenRect(), {390, 50, 100, 50});

  // A landscape window: the width ratio (2) and the height ratio (0.5) meet half way in log space.
  Screen::SetSize(2160, 960);
  canvas->UpdateLayout();
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
  ExpectNear(canvas->size(), {2160, 960}, "canvas size in units");
  // The scale is back at 1 but the canvas is now 2160 units wide, so the box follows the right
  // edge: 2160 - 100 - 200 = 1860.
  ExpectRect(box.ScreenRect(), {1860, 100, 200, 100});

  CanvasScaler width;
  // At 0 the height ratio has no say, which leaves 2160 / 1080 = 2.
  width.matchWidthOrHeight = 0.0f;
  canvas->SetScaler(width);
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(RectPlacement, TransformWritesAreReadBackAsAnchoredPosition) {
  RectTransform& parent = UiBuilder::CreateRect(root(), "Parent");
  parent.Place({0.5f, 0.5f}, {0, 0}, {200, 200});
  RectTransform& child = UiBuilder::CreateRect(parent.gameObject(), "Child");
  child.Place({1, 1}, {-10, -10}, {20, 20});
  canvas->UpdateLayout();
  // Screen centre plus half the parent less the inset: 540 + 100 - 10 = 630 and 960 + 100 - 10 =
  // 1050.
  ExpectNear(child.position(), {630, 1050}, "pivot at the parent's top-right, inset");

  // A tween moves the Transform in parent-local units (the child's pivot about the parent's).
  Transform& transform = child.transform();
  const Vector3 local = transform.LocalPosition();
  transform.SetLocalPosition({local.x - 50, local.y, local.z});
  // Checked before UpdateLayout on purpose: the write must already show as -10 - 50 = -60, or the
  // next layout would put the child back at its old place.
  ExpectNear(child.anchoredPosition(), {-60, -10}, "read back at once");
  canvas->UpdateLayout();
  ExpectNear(child.position(), {580, 1050}, "kept by the update");

  // A world move lands in screen pixels, here through a scaled canvas.
  Screen::SetSize(540, 960);
  canvas->UpdateLayout();
  // The scale is 0.5 and the parent's pivot is at (270, 480), so this is (-170, -280) pixels or
  // (-340, -560) units from it. The second check proves that the layout reproduces the position
  // from what was stored.
  child.SetPosition({100, 200});
  ExpectNear(child.position(), {100, 200}, "screen position");
  canvas->UpdateLayout();
  ExpectNear(child.position(), {100, 200}, "after the update");
}

TEST_F(RectPlacement, ScaleAndRotationApplyAboutThePivot) {
  RectTransform& box = UiBuilder::CreateRect(root(), "Box");
  box.Place({0, 0}, {100, 100}, {100, 50});
  box.SetPivot({0, 0});
  box.SetAnchoredPosition({100, 100});
  box.transform().SetLocalScale({2, 2, 1});
  canvas->UpdateLayout();
  ExpectRect(box.ScreenRect(), {100, 100, 200, 100});
  // Inside the doubled box, which reaches (300, 200), but outside the unscaled one, which ends at
  // (200, 150).
  EXPECT_TRUE(box.ContainsScreenPoint({290, 190}));

  box.transform().SetLocalScale({1, 1, 1});
  box.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  canvas->UpdateLayout();
  // Turned a quarter about its lower-left corner: now it reaches up, and to the left or right.
  const Rect r = box.ScreenRect();
  EXPECT_NEAR(r.width, 50, 1e-3f);
  EXPECT_NEAR(r.height, 100, 1e-3f);
  EXPECT_NEAR(r.y, 100, 1e-3f);
  // Halfway across the turned box and near its top, so it is inside whichever way the box turned.
  EXPECT_TRUE(box.ContainsScreenPoint({r.x + 25, 190}));
  // This point was inside the box before the turn, so the hit test has to use the rotated shape.
  EXPECT_FALSE(box.ContainsScreenPoint({190, 110}));
}

}  // namespace
}  // namespace platform::ui
