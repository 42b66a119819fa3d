/*
 * Checks how alpha and colour tweens act on an image and a canvas group that share one object. The
 * fixture builds both components, each test starts tweens on them, and stepping the engine's time
 * moves the values that are then read back. The last test ties a tween's life to the component it
 * drives.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

class UiFades : public testing_support::EngineFixture {
 protected:
  // Must stay declared first, since the two initialisers below call it and members initialise in
  // declaration order.
  GameObject& object = GameObject::Create("panel");
  ui::Image& image = object.AddComponent<ui::Image>();
  ui::CanvasGroup& group = object.AddComponent<ui::CanvasGroup>();
};

TEST_F(UiFades, AFadeChangesOnlyTheAlphaAndAColourTweenTheWholeColour) {
  image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  Tweens::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  Step(0.25);
  EXPECT_EQ(image.color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  Step(0.25);
  EXPECT_EQ(image.color(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));

  Tweens::Color(image, {1.0f, 0.0f, 0.6f, 1.0f}, 0.5f).SetEase(Ease::Linear);
  Step(0.25);
  // Halfway from the faded colour: red 0.2 to 1 gives 0.6, and alpha climbs from the 0 the fade
  // left.
  EXPECT_NEAR(image.color().r, 0.6f, 1e-6f);
  EXPECT_NEAR(image.color().g, 0.2f, 1e-6f);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-6f);
  Step(0.25);
  EXPECT_EQ(image.color(), (Color{1.0f, 0.0f, 0.6f, 1.0f}));
}

TEST_F(UiFades, AnOvershootingCurveNeverTakesAlphaOutOfRange) {
  image.SetColor({1, 1, 1, 0.5f});
  group.SetAlpha(0.0f);
  float highestImage = 0.0f;
  float highestGroup = 0.0f;
  Tweens::Fade(image, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
    highestImage = std::max(highestImage, image.color().a);
  });
  Tweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
    highestGroup = std::max(highestGroup, group.alpha());
  });
  StepFrames(32, 1.0 / 32.0);
  EXPECT_EQ(highestImage, 1.0f);
  EXPECT_EQ(highestGroup, 1.0f);
  EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(UiFades, AFadeEndsWithItsComponentNotWithItsObject) {
  int completions = 0;
  Tween groupFade = Tweens::Fade(group, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  Tween imageFade = Tweens::Fade(image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  Step(0.25);
  // Zero, because fades belong to their components; the object's own kill finds none.
  EXPECT_EQ(Tweens::KillAll(object), 0);
  Object::Destroy(group);
  StepFrames(8, 0.25);
  EXPECT_FALSE(groupFade.IsActive());
  EXPECT_EQ(image.color().a, 0.0f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace platform
