/*
 * Feeds research lines to the shared fixture's scenario runner, and checks one purchase that goes
 * through and three lines that are refused with a reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ScenarioCityFixture.h"
#include "progression/ResearchCommands.h"

namespace brickvale::testing {
namespace {

class ResearchScenario : public ScenarioCityFixture {
 protected:
  void SetUp() override { SetUpWith(&ResearchCommands::Register); }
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
  // No money is given here, so ID 1 fails on its price of 10 with 0 in hand, and ID 7 on its tier,
  // with 0 of the 12 researches done.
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
