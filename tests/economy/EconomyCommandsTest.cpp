/*
 * Runs scenario text through the registered economy commands and compares two results: the string
 * Run returns, empty on success, and the lines that print collects in printed. State set directly
 * on the managers between runs is seen by the next run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyCommands.h"
#include "economy/ScenarioCityFixture.h"

namespace brickvale::testing {
namespace {

class Commands : public ScenarioCityFixture {
 protected:
  void SetUp() override { SetUpWith(&EconomyCommands::Register); }
};

TEST_F(Commands, PurchasesGoThroughThePlayersCalls) {
  // The house comes before promote because the five citizens need a place to live.
  EXPECT_EQ(Run("buy vehicle 2\nbuy business 3\nbuy house 1\npromote 5\nprint People\nprint HousesBuilt\n"),
            "");
  EXPECT_EQ(printed, (std::vector<std::string>{"People 5", "HousesBuilt 1"}));
  EXPECT_EQ(Vehicles().Vehicles[0].BuildingId, 2);
  EXPECT_EQ(Businesses().Businesses[0].BuildingId, 3);
}

TEST_F(Commands, RefusalsSayWhy) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"buy house 0",
       "test.scenario:1: PLOT must be one of the house plots of Pebbleton: 1 2 3 4 5 6, not \"0\""},
      {"buy castle 1", "KIND must be house, business or vehicle, not \"castle\""},
      {"buy house 2", "the next house costs 49 and there is 0"},
      {"buy house 1", "a house already stands on plot 1"},
      {"next-city", "the city value 0 has not reached the 12900000 needed to move on"},
      {"promote 0", "N must be a whole number from 1 to 100000, not \"0\""},
  };
  // With plot 1 taken and no money left, the cases meet an occupied plot, a price of 49 against 0,
  // and a city value of 0.
  ASSERT_EQ(Run("buy house 1\n"), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string error = Run(c.line);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(Commands, MovingOnAndRestartingWaitUntilTheNewCityRuns) {
  Cities().PrestigeAble = true;
  EXPECT_EQ(Run("next-city\nprint CurrentCity\nprint Money\nprint plots\n"), "");
  EXPECT_EQ(printed, (std::vector<std::string>{
                         "CurrentCity Marrowgate", "Money 0",
                         "plots house 1 2 3 4 5 6 7 business 1 2 3 4 5 6 7 vehicle 1 2 3 4 5 6 7"}));
  Gold().Gold = 12;
  Game().Money = 4.5;
  // print appends, so the lines of the first run are removed before the second is compared.
  printed.clear();
  EXPECT_EQ(Run("restart\nprint CurrentCity\nprint Gold\nprint Money\n"), "");
  EXPECT_EQ(printed, (std::vector<std::string>{"CurrentCity Marrowgate", "Gold 12", "Money 4.5"}));
}

}  // namespace
}  // namespace brickvale::testing
