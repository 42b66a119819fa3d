/*
 * Drives two interface base classes in a scene of one canvas, which holds a pressable image and a
 * recorder that logs what its base class calls. Presses go through the shared event system at the
 * image's place, and stepping frames produces the reports of a held press. Show and hide are
 * called directly and judged by the recorder's log. Load starts the objects, so it precedes the
 * checks in each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "ui/UiFixture.h"
#include "ui/panels/UIBehaviour.h"
#include "ui/panels/UISelectableEx.h"

namespace brickvale::testing {
namespace {

// Writes down every OnShow it receives.
class ShowRecorder : public tessel::ui::UIBehaviour {
 public:
  // Kept in order and including the call made at the start, so a repeated or missing report shows
  // up when the whole list is compared.
  std::vector<bool> shows;
  int localizations = 0;

 protected:
  bool OnShow(bool visible) override {
    shows.push_back(visible);
    return true;
  }
  bool OnUpdateLocalization() override {
    ++localizations;
    return true;
  }
};

class UiBehaviours : public UiFixture {
 protected:
  void Build() override {
    platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("Canvas");
    platform::ui::Image& face =
        platform::ui::UiBuilder::CreateImage(canvas.gameObject(), "Pressable", {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {200.0f, 200.0f}, platform::Color{1, 1, 1, 1});
    selectable = &face.gameObject().AddComponent<tessel::ui::UISelectableEx>();
    recorder = &platform::ui::UiBuilder::Create<ShowRecorder>(canvas.gameObject(), "Recorder");
  }
  tessel::ui::UISelectableEx* selectable = nullptr;
  ShowRecorder* recorder = nullptr;
};

TEST_F(UiBehaviours, APressIsReportedWhenItStartsEveryFrameWhileHeldAndWhenItEnds) {
  int pressed = 0;
  int held = 0;
  int released = 0;
  Load();
  platform::Subscription onPress = selectable->OnButtonPress.Subscribe([&](auto) { ++pressed; });
  platform::Subscription onHeld = selectable->OnButtonHeld.Subscribe([&](auto) { ++held; });
  platform::Subscription onRelease = selectable->OnButtonRelease.Subscribe([&](auto) { ++released; });
  // The middle of a screen 1080 wide and 1920 high, where the image is anchored. The point has to
  // lie on the image, or no press is reported.
  const platform::Vector2 centre{540.0f, 960.0f};
  platform::ui::EventSystem::Shared().PointerDown(0, centre, 0.0);
  EXPECT_EQ(pressed, 1);
  // Four frames give exactly four reports, so neither the press nor the release adds one of its
  // own.
  StepFrames(4, kFrame);
  EXPECT_EQ(held, 4);
  platform::ui::EventSystem::Shared().PointerUp(0, centre, 0.1);
  EXPECT_EQ(released, 1);
  StepFrames(2, kFrame);
  EXPECT_EQ(held, 4) << "nothing is held after the release";

  platform::ui::EventSystem::Shared().PointerDown(0, centre, 0.2);
  // The finger is still down, as no PointerUp follows, so the held count can stay at 4 only
  // because disabling ended the press.
  selectable->SetEnabled(false);
  EXPECT_FALSE(selectable->pressed()) << "disabling drops the press";
  StepFrames(2, kFrame);
  EXPECT_EQ(held, 4);
}

TEST_F(UiBehaviours, ShowAndHideSwitchTheObjectAndReportEachChangeOnce) {
  Load();
  EXPECT_EQ(recorder->shows, (std::vector<bool>{true})) << "shown when it starts";
  EXPECT_TRUE(recorder->IsVisible());
  EXPECT_TRUE(recorder->updateLocalization());
  EXPECT_EQ(recorder->localizations, 1);

  EXPECT_TRUE(recorder->hide());
  EXPECT_FALSE(recorder->gameObject().activeSelf());
  EXPECT_FALSE(recorder->IsVisible());
  EXPECT_FALSE(recorder->updateLocalization()) << "nothing to localize while hidden";
  // Hiding twice still returns true but adds no entry: the list ends as true, false, true, with a
  // single false for both calls.
  EXPECT_TRUE(recorder->hide());
  EXPECT_TRUE(recorder->show());
  EXPECT_TRUE(recorder->gameObject().activeSelf());
  EXPECT_EQ(recorder->shows, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace brickvale::testing
