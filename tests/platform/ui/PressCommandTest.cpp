/*
 * Runs small `press` scripts against a live canvas and checks which control gets clicked, or what
 * error text comes back. The fixture registers the UI commands, adds touch input and one button,
 * and counts that button's clicks through a subscription. A test then arranges the scene and hands
 * script text to Play, which parses it and passes it to the scenario runner. The result and the
 * click counters together show whether the press took effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiCommands.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

// `press` through the real input path: TouchInput, the gesture recognizer, the EventSystem.
class PressCommand : public CanvasFixture {
 protected:
  PressCommand() {
    UiCommands::Register(commands);
    GameObject::Create("Input").AddComponent<TouchInput>();
    // The button is centred on the 1080 x 1920 screen, so it spans 390 to 690 across and 900 to
    // 1020 up.
    buy = &UiBuilder::CreateButton(root(), "Buy", {0.5f, 0.5f}, {0, 0}, {300, 120}, {1, 1, 1, 1});
    _clicked = buy->onClick.Subscribe([this] { ++clicks; });
    Step();
  }

  // Returns nullopt when the script ran through, otherwise the error, which starts with the name
  // given here and the number of the failing script line.
  std::optional<std::string> Play(const std::string& text) {
    return runner.Run(ScenarioScript::Parse("ui.scenario", text));
  }

  platform::ScenarioCommands commands;
  // Members are initialised in the order they are declared, so `commands` has to stay above the
  // runner that is built with it. The UI commands are registered later, in the constructor body.
  headless::ScenarioRunner runner{engine, clock, commands, [](const std::string&) {}};
  Button* buy = nullptr;
  int clicks = 0;

 private:
  Subscription _clicked;
};

TEST_F(PressCommand, PressesTheNamedButtonLikeATap) {
  // Two clicks from one script show that the first press is finished before the second begins.
  EXPECT_EQ(Play("press Buy\npress Buy\n"), std::nullopt);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PressCommand, RefusesWhatAPlayerCouldNotTap) {
  struct RefusalCase {
    const char* name;
    std::function<void()> arrange;
    std::string script;
    std::string error;
  };
  // The cases share one scene. The unknown name sits on the script's second line, so the error
  // must say 2, which shows that the line is counted and not fixed.
  const RefusalCase cases[] = {
      {"Unknown", [] {}, "frames 1\npress Sell\n", "ui.scenario:2: no button called \"Sell\" is shown"},
      {"Hidden", [this] { buy->gameObject().SetActive(false); }, "press Buy\n",
       "ui.scenario:1: no button called \"Buy\" is shown"},
      {"NotInteractable", [this] { buy->SetInteractable(false); }, "press Buy\n",
       "ui.scenario:1: button \"Buy\" is not interactable"},
      {"GroupNotInteractable", [this] { root().AddComponent<CanvasGroup>().SetInteractable(false); },
       "press Buy\n", "ui.scenario:1: button \"Buy\" is not interactable"},
      {"Covered",
       [this] {
         // Half transparent, yet it still covers: what counts is that it takes the touch, not that
         // it hides the button.
         UiBuilder::CreateImage(root(), "Curtain", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
       },
       "press Buy\n", "ui.scenario:1: button \"Buy\" is covered by \"Curtain\""},
      {"OffScreen",
       [this] {
         // The left edge lands at 540 + 2000 - 150 = 2390, well past the 1080 wide screen.
         buy->GetComponent<RectTransform>()->SetAnchoredPosition({2000, 0});
       },
       "press Buy\n", "ui.scenario:1: button \"Buy\" is off the screen"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(Play(c.script), c.error);
    // The counter is not reset between cases, so one stray click would also fail the cases after
    // it.
    EXPECT_EQ(clicks, 0);
    // Put things back for the next case.
    buy->gameObject().SetActive(true);
    buy->SetInteractable(true);
    buy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    if (auto* group = root().GetComponent<CanvasGroup>()) Object::Destroy(*group);
    if (GameObject* curtain = root().FindChild("Curtain")) Object::Destroy(*curtain);
    // Runs a frame after the destroy calls, so the next case does not start with the old group or
    // curtain in place.
    Step();
  }
}

TEST_F(PressCommand, PicksTheButtonThatCanBeTapped) {
  // Same name, but in the lower-left corner, clear of the first button. With the first one
  // disabled, the search has to go on to this one instead of reporting the first match as not
  // interactable.
  Button& second = UiBuilder::CreateButton(root(), "Buy", {0, 0}, {0, 0}, {100, 100}, {1, 1, 1, 1});
  int secondClicks = 0;
  Subscription clicked = second.onClick.Subscribe([&] { ++secondClicks; });
  buy->SetInteractable(false);
  EXPECT_EQ(Play("press Buy\n"), std::nullopt);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PressCommand, IgnoresASelectableWithoutARectangle) {
  // Made without UiBuilder and so without a RectTransform: there is no place to tap, and the
  // answer is the same as for an unknown name.
  GameObject& plain = GameObject::Create("Mute");
  plain.SetParent(&root());
  plain.AddComponent<Toggle>();
  Step();
  EXPECT_EQ(Play("press Mute\n"), "ui.scenario:1: no button called \"Mute\" is shown");
}

TEST_F(PressCommand, PressesAnySelectable) {
  Image& box = UiBuilder::CreateImage(root(), "Music", {0, 0}, {100, 100}, {120, 120}, {1, 1, 1, 1});
  // The toggle starts off, so a single press has to leave it on.
  auto& toggle = box.gameObject().AddComponent<Toggle>();
  EXPECT_EQ(Play("press Music\n"), std::nullopt);
  EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace platform::ui
