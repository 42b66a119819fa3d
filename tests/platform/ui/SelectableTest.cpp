/*
 * Checks how buttons and toggles answer pointer input: which events they raise, which state they
 * report and how they look. The button fixture writes down, up and click into one journal, so a
 * test can compare the order as well as the number of events. Input goes in through the fixture's
 * Tap, or through the shared EventSystem when the moment between down and up matters. A press
 * belongs to the object where it began, and a click needs the lift to happen over that same
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

class Buttons : public CanvasFixture {
 protected:
  Buttons() {
    button = &UiBuilder::CreateButton(root(), "Buy", {0, 0}, {100, 100}, {200, 100}, {1, 1, 1, 1});
    _subscriptions.push_back(button->onPointerDown.Subscribe([this] { journal.push_back("down"); }));
    _subscriptions.push_back(button->onPointerUp.Subscribe([this] { journal.push_back("up"); }));
    _subscriptions.push_back(button->onClick.Subscribe([this] { journal.push_back("click"); }));
  }

  Color Tint() const { return button->targetGraphic()->tint(); }

  // The button spans (100, 100) to (300, 200), so the first point is on it and the second is far
  // off it.
  static constexpr Vector2 kInside{150, 150};
  static constexpr Vector2 kOutside{600, 600};
  Button* button = nullptr;
  std::vector<std::string> journal;

 private:
  // Declared after the journal and so destroyed before it, since the callbacks held here write to
  // the journal.
  std::vector<Subscription> _subscriptions;
};

TEST_F(Buttons, TapRaisesDownUpClickInOrder) {
  Tap(kInside);
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(button->state(), Selectable::State::Normal);
}

TEST_F(Buttons, PressedLookWhileHeldAndOverIt) {
  EventSystem& events = EventSystem::Shared();
  events.PointerDown(0, kInside, now);
  // No frame is stepped in this test, so state and tint have to change within the pointer call
  // itself.
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  EXPECT_LT(Tint().r, 1.0f);
  EXPECT_EQ(events.PressedObject(0), &button->gameObject());

  events.PointerMove(0, {150, 190}, now);  // still over it, and short of a drag
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  events.PointerMove(0, kOutside, now);
  // Leaving drops the pressed look but not the press: coming back shows it again, and the journal
  // ends up with a single "down".
  EXPECT_EQ(button->state(), Selectable::State::Normal);
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  events.PointerMove(0, kInside, now);
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  events.PointerUp(0, kInside, now);
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Buttons, FingerLeavingCancelsTheClick) {
  EventSystem& events = EventSystem::Shared();
  events.PointerDown(0, kInside, now);
  events.PointerMove(0, kOutside, now);
  events.PointerUp(0, kOutside, now);
  // The button still hears "up" when the finger lifts elsewhere, so each "down" here gets its
  // partner; just the click is withheld.
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));

  journal.clear();
  events.PointerDown(0, kInside, now);
  // A cancelled pointer ends the press like a lift outside, even though it was over the button.
  events.PointerCancel(0, now);
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(button->state(), Selectable::State::Normal);

  // Going down elsewhere and lifting over the button is no click either.
  journal.clear();
  events.PointerDown(0, kOutside, now);
  events.PointerUp(0, kInside, now);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Buttons, NotInteractableDoesNothingAndLooksDisabled) {
  button->SetInteractable(false);
  Tap(kInside);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(button->state(), Selectable::State::Disabled);
  EXPECT_LT(Tint().a, 1.0f);
  // It still blocks the tap: nothing under it is reached.
  EXPECT_EQ(HitName(kInside), "Buy");

  // Disabled by a group above: the look follows at the next frame, taps at once.
  button->SetInteractable(true);
  // The group sits on the canvas root, above the button, whose own interactable flag stays true.
  auto& group = root().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap(kInside);
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_EQ(button->state(), Selectable::State::Disabled);
  EXPECT_LT(Tint().a, 1.0f);

  group.SetInteractable(true);
  // The button picks up the group's change during the frame, so the tint is not compared before
  // this step.
  Step();
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  Tap(kInside);
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Buttons, TurnedOffWhileHeldGivesNoClick) {
  EventSystem& events = EventSystem::Shared();
  events.PointerDown(0, kInside, now);
  button->SetInteractable(false);
  events.PointerUp(0, kInside, now);
  // The press that had begun is still closed with an "up", although the button no longer accepts
  // input.
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Buttons, DestroyedWhilePressedIsDropped) {
  EventSystem& events = EventSystem::Shared();
  events.PointerDown(0, kInside, now);
  // After the next step `button` must not be used any more; the checks below read just the journal
  // and the event system.
  Object::Destroy(button->gameObject());
  Step();
  events.PointerMove(0, kOutside, now);
  events.PointerUp(0, kInside, now);
  EXPECT_EQ(journal, (std::vector<std::string>{"down"}));
  // The event system has to let go of the destroyed object, or the later move and lift would reach
  // it.
  EXPECT_EQ(events.PressedObject(0), nullptr);
}

TEST_F(Buttons, SpriteSwapShowsEachLook) {
  // The cast is unchecked and relies on the button's target graphic being an Image.
  auto& image = static_cast<Image&>(*button->targetGraphic());
  image.SetSprite("Normal");
  button->SetTransition(Selectable::Transition::SpriteSwap);
  button->SetSprites("", "Pressed", "Disabled");
  EventSystem::Shared().PointerDown(0, kInside, now);
  EXPECT_EQ(image.sprite(), "Pressed");
  // With sprite swapping the tint stays white, so the two kinds of look do not add up.
  EXPECT_EQ(image.tint(), (Color{1, 1, 1, 1}));
  EventSystem::Shared().PointerUp(0, kInside, now);
  EXPECT_EQ(image.sprite(), "Normal");
  button->SetInteractable(false);
  // The sprite changes inside SetInteractable, with no pointer event or frame in between.
  EXPECT_EQ(image.sprite(), "Disabled");
}

class Toggles : public CanvasFixture {};

TEST_F(Toggles, ClickFlipsAndShowsTheMark) {
  Image& background = UiBuilder::CreateImage(root(), "Sound", {0, 0}, {0, 0}, {100, 100}, {1, 1, 1, 1});
  Image& mark =
      UiBuilder::CreateImage(background.gameObject(), "Mark", {0.5f, 0.5f}, {0, 0}, {50, 50}, {0, 0, 0, 1});
  // The mark lies over the middle of the background, right where the taps land, so it has to let
  // them through to the toggle.
  mark.SetRaycastTarget(false);
  auto& toggle = background.gameObject().AddComponent<Toggle>();
  toggle.SetGraphic(&mark);
  std::vector<bool> values;
  Subscription changed = toggle.onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
  // The toggle is off, so handing it the mark is enough to hide it, before any click.
  EXPECT_FALSE(mark.enabled());

  Tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.enabled());
  Tap({50, 50});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(values, (std::vector<bool>{true, false}));

  // The second argument holds back the notification: the mark appears, but the list of values
  // stays at two.
  toggle.SetIsOn(true, false);
  EXPECT_TRUE(mark.enabled());
  EXPECT_EQ(values.size(), 2u);
  toggle.SetInteractable(false);
  Tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace platform::ui
