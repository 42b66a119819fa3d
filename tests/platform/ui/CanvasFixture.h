#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiBuilder.h"
#include "support/EngineFixture.h"

namespace platform::ui::testing {

// A running engine with one canvas on the 1080 x 1920 reference screen, drawing from an atlas of its
// own, and fingers that go straight to the shared EventSystem.
class CanvasFixture : public testing_support::EngineFixture {
 protected:
  CanvasFixture() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    canvas = &UiBuilder::CreateCanvas("Canvas");
    canvas->SetAtlas(atlas);
  }
  ~CanvasFixture() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  GameObject& root() { return canvas->gameObject(); }

  // A plain image anchored at the canvas' lower-left corner: `min` is its lower-left corner.
  Image& Box(GameObject& parent, const std::string& name, Vector2 min, Vector2 size) {
    Image& image = UiBuilder::CreateImage(parent, name, {0, 0}, {0, 0}, size, {1, 1, 1, 1});
    image.rectTransform().SetPivot({0, 0});
    image.rectTransform().SetAnchoredPosition(min);
    return image;
  }

  std::string HitName(Vector2 point) {
    Graphic* hit = Canvas::RaycastAll(point);
    return hit ? hit->gameObject().name() : "";
  }

  void Tap(Vector2 point, int finger = 0) {
    EventSystem::Shared().PointerDown(finger, point, now);
    EventSystem::Shared().PointerUp(finger, point, now);
  }

  UiAtlas atlas{256, 1024};
  Canvas* canvas = nullptr;
  double now = 0.0;
};

// Rectangles on screen agree to a thousandth of a pixel.
inline void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace platform::ui::testing
