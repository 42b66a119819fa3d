#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiBuilder.h"
#include "support/EngineFixture.h"

namespace platform::sdl {
namespace {

using ui::Image;
using ui::UiBuilder;

// A canvas over an empty blue scene on a 64 x 64 surface.
class GlInterface : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    std::string error;
    offscreen = OffscreenRenderer::Create(64, 64, 1, error);
    if (!offscreen) GTEST_SKIP() << "no off-screen GL here: " << error;
    camera = &GameObject::Create("Camera").AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    canvas = &UiBuilder::CreateCanvas("Canvas");
    StepFrames(1);
  }
  void TearDown() override {
    Renderer::SetQuality(Renderer::Quality{});
    offscreen.reset();
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    EngineFixture::TearDown();
  }

  Image& Quadrant(GameObject& parent, const char* name, Vector2 min, Vector2 max, Color color) {
    Image& image = UiBuilder::Create<Image>(parent, name);
    image.rectTransform().SetAnchors(min, max);
    image.rectTransform().SetOffsets({0, 0}, {0, 0});
    image.SetColor(color);
    return image;
  }

  // The pixel at (x, y) counted from the bottom-left, as the interface counts.
  const uint8_t* At(int x, int y) { return frame.Pixel(x, frame.height - 1 - y); }
  void Draw() {
    offscreen->RenderFrame(*camera);
    frame = offscreen->Read();
  }

  std::unique_ptr<OffscreenRenderer> offscreen;
  Camera* camera = nullptr;
  ui::Canvas* canvas = nullptr;
  platform::Image frame;
};

TEST_F(GlInterface, DrawsOverTheSceneBlendedAndClipped) {
  GameObject& root = canvas->gameObject();
  Quadrant(root, "Red", {0, 0}, {0.5f, 0.5f}, {1, 0, 0, 1});
  Quadrant(root, "Veil", {0.5f, 0.5f}, {1, 1}, {1, 1, 1, 0.5f});
  Image& mask = Quadrant(root, "Mask", {0.5f, 0}, {1, 0.5f}, {0, 0, 0, 0});
  mask.gameObject().AddComponent<ui::RectMask>();
  // Reaches over the whole screen, but only its masked quarter shows.
  Image& spill = UiBuilder::Create<Image>(mask.gameObject(), "Spill");
  spill.rectTransform().Stretch({-5000, -5000}, {-5000, -5000});
  spill.SetColor({0, 1, 0, 1});
  Draw();

  const uint8_t* red = At(16, 16);
  EXPECT_GT(red[0], 250);
  EXPECT_LT(red[2], 5);
  // Half white over the blue sky.
  const uint8_t* veil = At(48, 48);
  EXPECT_NEAR(veil[0], 128, 3);
  EXPECT_NEAR(veil[2], 255, 3);
  const uint8_t* spilled = At(48, 16);
  EXPECT_GT(spilled[1], 250);
  const uint8_t* sky = At(16, 48);
  EXPECT_LT(sky[1], 5);
  EXPECT_GT(sky[2], 250);
  EXPECT_EQ(offscreen->renderer().stats().interfaceDrawCalls, 2u);
}

// A scene drawn at a quarter of the pixels leaves the interface as sharp as ever: its edges fall
// between two pixels, not smeared over the stretched ones.
TEST_F(GlInterface, StaysSharpOverASceneDrawnSmaller) {
  Renderer::Quality quality;
  quality.samples = 1;
  quality.sceneScale = 0.5f;
  Renderer::SetQuality(quality);
  Quadrant(canvas->gameObject(), "Red", {0, 0}, {0.5f, 0.5f}, {1, 0, 0, 1});
  Draw();
  for (int edge : {0, 30, 31}) {
    EXPECT_GT(At(edge, 31)[0], 250) << edge;
    EXPECT_GT(At(31, edge)[0], 250) << edge;
  }
  EXPECT_LT(At(32, 16)[0], 5);
  EXPECT_GT(At(32, 16)[2], 250);
  EXPECT_LT(At(16, 32)[0], 5);
}

}  // namespace
}  // namespace platform::sdl
