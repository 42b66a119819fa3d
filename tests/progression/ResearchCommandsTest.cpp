#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"
#include "progression/ResearchCommands.h"

namespace brickvale::testing {
namespace {

class ResearchScenario : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    ResearchCommands::Register(commands);
    StartGame();
  }
  // Runs the lines; returns the error, or "" when every line ran.
  std::string Run(const std::string& text) {
    auto failure = runner.Run(platform::ScenarioScript::Parse("test.scenario", text));
    return failure.value_or("");
  }

  platform::ScenarioCommands commands;
  std::vector<std::string> printed;
  platform::headless::ScenarioRunner runner{engine, clock, commands,
                                            [this](const std::string& line) { printed.push_back(line); }};
};

TEST_F(ResearchScenario, ResearchGoesThroughThePlayersCall) {
  Game().Money = 1000;
  EXPECT_EQ(Run("research 1\nprint CommonUpgradesDone\n"), "");
  EXPECT_EQ(printed.back(), "CommonUpgradesDone 1");
}

TEST_F(ResearchScenario, RefusalsSayWhy) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"research 99", "ID must name a common research, not \"99\""},
      {"research 1", "Better Deals costs 10 and there is 0"},
      {"research 7", "Town Fair is in tier 2, which opens after 12 researches; 0 are done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string error = Run(c.line);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace brickvale::testing
