/*
 * Checks that a slider stores its value nowhere but in the fill of its foreground image, held
 * between 0 and 1, and that it survives the loss of that image.
 */
#include <gtest/gtest.h>

#include <limits>

#include "camera/ZorvSlider.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace brickvale {
namespace {

class ZorvSliderTest : public testing_support::EngineFixture {
 protected:
  // Members are made in the order they are declared: the image needs the bar as its parent, and
  // the slider needs the image.
  platform::GameObject& bar = platform::GameObject::Create("bar");
  platform::ui::Image& foreground = bar.CreateChild("foreground").AddComponent<platform::ui::Image>();
  ZorvSlider& slider = bar.AddComponent<ZorvSlider>(foreground);
};

TEST_F(ZorvSliderTest, TheValueIsTheForegroundsFillWithinZeroAndOne) {
  foreground.SetType(platform::ui::Image::Type::Filled);
  struct Case {
    float value;
    float fill;
  };
  // The order matters: NaN follows a fill of 1, so the expected 0 must really be written and
  // cannot be left over.
  const Case cases[] = {{0.25f, 0.25f},
                        {1.0f, 1.0f},
                        {0.0f, 0.0f},
                        {0.7f, 0.7f},
                        {-3.0f, 0.0f},
                        {4.0f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& c : cases) {
    slider.SetValue(c.value);
    EXPECT_EQ(foreground.fillAmount(), c.fill) << c.value;
    EXPECT_EQ(slider.value(), c.fill) << c.value;
  }
}

TEST_F(ZorvSliderTest, WithItsImageGoneTheSliderDoesNothing) {
  slider.SetValue(0.5f);
  platform::Object::Destroy(foreground.gameObject());
  // The step lets the destruction take effect before the slider is used again.
  Step();
  slider.SetValue(0.9f);
  EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
}  // namespace brickvale
