/*
 * Runs small scripts against a real engine on a virtual clock and checks frame counts, game time,
 * pause callbacks and error texts. Play parses a script and hands it to the runner, which steps
 * the engine and sends printed lines to a callback that stores them. Frames last a sixtieth of a
 * second, so expected times follow from the number of frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/VirtualClock.h"

namespace platform::headless {
namespace {

// Counts what the engine delivers to a component. Only the call with paused set to true adds to
// pauses, so a pause followed by a resume counts as one.
struct PauseCounter : Component {
  int pauses = 0;
  int updates = 0;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
};

class Scenario : public ::testing::Test {
 protected:
  std::optional<std::string> Play(const std::string& text) {
    return runner.Run(ScenarioScript::Parse("test.scenario", text));
  }

  // The order of these members matters: the engine is built on the clock, and the runner on the
  // engine, the clock and the commands, so each must exist before its user and outlive it.
  VirtualClock clock;
  Engine engine{clock};
  ScenarioCommands commands;
  std::vector<std::string> printed;
  ScenarioRunner runner{engine, clock, commands,
                        [this](const std::string& line) { printed.push_back(line); }};
};

TEST_F(Scenario, AdvanceRunsWholeFramesAndLandsOnTheAskedTime) {
  auto& counter = GameObject::Create("counter").AddComponent<PauseCounter>();
  // Half a second at 60 frames a second is 30 frames; two more make 32, and the time becomes 0.5 +
  // 2/60.
  EXPECT_EQ(Play("# comments and blank lines are skipped\n\nadvance 0.5   # half a second\nprint frameCount\n"
                 "frames 2\nprint frameCount\n"),
            std::nullopt);
  EXPECT_EQ(printed, (std::vector<std::string>{"frameCount 30", "frameCount 32"}));
  EXPECT_NEAR(Time::time(), 0.5 + 2.0 / 60.0, 1e-9);
  EXPECT_EQ(counter.updates, 32) << "made before the first frame, it starts and updates in that frame";
}

TEST_F(Scenario, PausedAdvanceMovesTheClockWithoutFrames) {
  auto& counter = GameObject::Create("counter").AddComponent<PauseCounter>();
  // At 60 frames a second the hour would be 216000 frames. While paused it yields none, so only
  // the two explicit frames count, and the first one after the resume is still a normal step of
  // 1/60.
  EXPECT_EQ(Play("frames 1\npause\nadvance 3600\nresume\nframes 1\n"), std::nullopt);
  EXPECT_EQ(counter.pauses, 1);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_NEAR(Time::time(), 2.0 / 60.0, 1e-9) << "the hour away is no frame step";
}

TEST_F(Scenario, QuitStopsTheScriptThere) {
  // Quitting is a normal end, not an error: the result is nullopt, and the five frames after it
  // never run.
  EXPECT_EQ(Play("frames 1\nquit\nframes 5\n"), std::nullopt);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(Scenario, BadLinesFailWithFileLineAndReason) {
  struct Case {
    const char* script;
    const char* expected;
  };
  const Case cases[] = {
      {"frames 1\njump 3\n", "test.scenario:2: unknown command \"jump\""},
      {"advance\n", "test.scenario:1: wrong number of arguments; usage: advance SECONDS"},
      {"\n\nadvance soon\n", "test.scenario:3: SECONDS must be a number"},
      {"advance -1\n", "test.scenario:1: SECONDS must be a number"},
      {"advance nan\n", "test.scenario:1: SECONDS must be a number"},
      {"frames 1.5\n", "test.scenario:1: N must be a whole number"},
      {"print Nothing\n", "test.scenario:1: unknown value \"Nothing\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto error = Play(c.script);
    ASSERT_TRUE(error.has_value());
    // rfind with start 0 can match only at the beginning, so this is a prefix test: the message
    // may go on after the expected text.
    EXPECT_EQ(error->rfind(c.expected, 0), 0u) << *error;
  }
}

}  // namespace
}  // namespace platform::headless
