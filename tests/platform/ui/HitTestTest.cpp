#include <gtest/gtest.h>

#include <functional>

#include "platform/input/GestureRecognizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

class HitTesting : public CanvasFixture {};

TEST_F(HitTesting, TopmostIsTheLastDrawn) {
  Image& back = Box(root(), "Back", {100, 100}, {400, 400});
  Box(back.gameObject(), "Child", {50, 50}, {100, 100});
  Box(root(), "Front", {300, 300}, {400, 400});

  EXPECT_EQ(HitName({120, 120}), "Back");
  EXPECT_EQ(HitName({200, 200}), "Child");  // a child draws over its parent
  EXPECT_EQ(HitName({350, 350}), "Front");  // a later sibling over an earlier one and its children
  EXPECT_EQ(HitName({50, 50}), "");
  // Lower edges inside, upper edges outside, so neighbours never share a point.
  EXPECT_EQ(HitName({100, 100}), "Back");
  EXPECT_EQ(HitName({700, 700}), "");
}

TEST_F(HitTesting, HigherSortOrderCanvasWins) {
  Box(root(), "Low", {0, 0}, {500, 500});
  Canvas& top = UiBuilder::CreateCanvas("Top", 5);
  top.SetAtlas(atlas);
  Box(top.gameObject(), "High", {0, 0}, {200, 200});
  EXPECT_EQ(HitName({100, 100}), "High");
  EXPECT_EQ(HitName({300, 300}), "Low");
  top.SetSortOrder(-1);
  EXPECT_EQ(HitName({100, 100}), "Low");
}

TEST_F(HitTesting, WhatLetsTapsThrough) {
  Box(root(), "Under", {0, 0}, {1000, 1000});
  Image& panel = Box(root(), "Panel", {0, 0}, {500, 500});
  EXPECT_EQ(HitName({100, 100}), "Panel");

  panel.SetRaycastTarget(false);
  EXPECT_EQ(HitName({100, 100}), "Under");
  panel.SetRaycastTarget(true);

  panel.gameObject().SetActive(false);
  EXPECT_EQ(HitName({100, 100}), "Under");
  panel.gameObject().SetActive(true);

  panel.SetEnabled(false);
  EXPECT_EQ(HitName({100, 100}), "Under");
  panel.SetEnabled(true);

  // A group that does not block lets taps through its whole subtree, even a child that is a target.
  Box(panel.gameObject(), "Inside", {10, 10}, {100, 100});
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitName({50, 50}), "Under");
  group.SetBlocksRaycasts(true);
  // A transparent group still blocks: hiding is not the same as letting through.
  group.SetAlpha(0.0f);
  EXPECT_EQ(HitName({50, 50}), "Inside");
}

TEST_F(HitTesting, MasksClipTaps) {
  Image& view = Box(root(), "View", {100, 100}, {200, 200});
  view.gameObject().AddComponent<RectMask>();
  Image& content = Box(view.gameObject(), "Content", {0, -300}, {200, 800});
  Image& inner = Box(content.gameObject(), "Inner", {0, 300}, {180, 300});
  inner.gameObject().AddComponent<RectMask>();
  Box(inner.gameObject(), "Deep", {150, 0}, {200, 300});

  EXPECT_EQ(HitName({150, 350}), "");  // content sticking out above the view
  EXPECT_EQ(HitName({150, 50}), "");   // and below it
  EXPECT_EQ(HitName({150, 250}), "Inner");
  EXPECT_EQ(HitName({260, 150}), "Deep");
  // Deep reaches on to x = 450, but the inner mask ends at 280 and the view at 300.
  EXPECT_EQ(HitName({290, 150}), "Content");
  EXPECT_EQ(HitName({320, 150}), "");
}

TEST_F(HitTesting, GesturesAskTheCanvasWhileOneIsEnabled) {
  Box(root(), "Hud", {0, 1800}, {1080, 120});
  ASSERT_TRUE(static_cast<bool>(GestureRecognizer::interfaceHitTest));
  EXPECT_TRUE(GestureRecognizer::interfaceHitTest({500, 1850}));
  EXPECT_FALSE(GestureRecognizer::interfaceHitTest({500, 900}));
  root().SetActive(false);
  EXPECT_FALSE(static_cast<bool>(GestureRecognizer::interfaceHitTest));
}

}  // namespace
}  // namespace platform::ui
