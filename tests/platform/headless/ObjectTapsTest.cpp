/*
 * Plays short scenario scripts that tap objects by name and checks what comes out at the two ends:
 * the gestures raised on the shared tap event, or the refusal returned as text. The fixture builds
 * one scene in which some objects can be tapped and others are inactive, off the screen or
 * covered. A script goes through Play to the runner, whose command looks up the object and sends a
 * tap, and the subscription made in the fixture collects the resulting gestures in taps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ScenarioScript.h"
#include "platform/Screen.h"
#include "platform/headless/ObjectTaps.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/input/GestureEvents.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace platform::headless {
namespace {

// A camera ten units behind the origin looking along +z, a box at the origin, a second box in
// front of a third, and a box far to the side.
class ObjectTapsTest : public testing_support::EngineFixture {
 protected:
  ObjectTapsTest() {
    // Members are built before this body runs, so the command is added to a registry that the
    // runner was already given.
    ObjectTaps::Register(commands);
    GameObject::Create("input").AddComponent<TouchInput>();
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().orthographicSize = 5.0f;
    GameObject& street = GameObject::Create("Street");
    Box(street.CreateChild("House 1"), {0, 0, 0});
    Box(street.CreateChild("Shed"), {2, 0, -4});
    Box(street.CreateChild("Barn"), {2, 0, 0});
    Box(street.CreateChild("Far"), {100, 0, 0});
    street.CreateChild("Gone").SetActive(false);
    _onTap = GestureEvents::Shared().OnSimpleTap.Subscribe([this](const Gesture& g) { taps.push_back(g); });
  }
  // The hit test is static and outlives the fixture; left in place, it would make later tests in
  // the same process see an interface over the screen.
  ~ObjectTapsTest() override { GestureRecognizer::interfaceHitTest = nullptr; }

  static void Box(GameObject& object, Vector3 at) {
    object.transform().SetPosition(at);
    object.AddComponent<BoxCollider>();
  }
  // Returns nullopt when the script ran to its end, else the refusal, prefixed with the script
  // name given here and the line number.
  std::optional<std::string> Play(const std::string& text) {
    return runner.Run(ScenarioScript::Parse("objects.scenario", text));
  }

  ScenarioCommands commands;
  ScenarioRunner runner{engine, clock, commands, [](const std::string&) {}};
  std::vector<Gesture> taps;

 private:
  // Declared after taps, so it is destroyed before the list its handler appends to.
  Subscription _onTap;
};

TEST_F(ObjectTapsTest, ATapLandsWhereTheObjectIsDrawnAndPicksIt) {
  // The same house is named once by its path and once by its bare name, so both forms of lookup
  // are covered. It lies on the camera's axis, hence the screen centre below.
  ASSERT_EQ(Play("tap-object Street/House 1\ntap-object House 1\n"), std::nullopt);
  ASSERT_EQ(taps.size(), 2u);
  for (const Gesture& tap : taps) {
    EXPECT_EQ(tap.position, (Vector2{Screen::width() / 2.0f, Screen::height() / 2.0f}));
    ASSERT_TRUE(tap.pickedObject);
    EXPECT_EQ(tap.pickedObject->name(), "House 1");
  }
}

TEST_F(ObjectTapsTest, RefusesAnObjectItCannotTapWithTheReasonAndTheLine) {
  struct Case {
    const char* script;
    const char* refusal;
  };
  // The inactive "Gone" is refused just like a name that does not exist, and its leading frames
  // command shows that the number is that of the failing line. Shed and Barn differ only in depth:
  // 6 and 10 units from the camera.
  const Case cases[] = {
      {"tap-object Street/Nobody\n", "objects.scenario:1: no object \"Street/Nobody\" is in a loaded scene"},
      {"frames 1\ntap-object Street/Gone\n",
       "objects.scenario:2: no object \"Street/Gone\" is in a loaded scene"},
      {"tap-object Street/Far\n", "objects.scenario:1: \"Street/Far\" is not on the screen"},
      {"tap-object Street/Barn\n", "objects.scenario:1: \"Street/Barn\" is hidden behind \"Shed\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Play(c.script), std::optional<std::string>(c.refusal));
  }
  // Set only after the loop, so the cases above are refused for their own reasons. House 1 can
  // otherwise be tapped, as the first test shows.
  GestureRecognizer::interfaceHitTest = [](Vector2) { return true; };
  EXPECT_EQ(Play("tap-object Street/House 1\n"),
            std::optional<std::string>("objects.scenario:1: \"Street/House 1\" is covered by the interface"));
  EXPECT_TRUE(taps.empty());
}

}  // namespace
}  // namespace platform::headless
