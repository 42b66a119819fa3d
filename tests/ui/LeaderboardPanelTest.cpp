/*
 * Checks the run leaderboard in two layers. The first tests feed score lists straight to BoardOf,
 * RankLine, TextsOf and Score, with no game running. The later ones play a city, so that scores
 * travel from the economy through the reporter to the local services, and then read the panel's
 * labels. Runs are ranked by city value; earnings only accompany a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/NumbersTools.h"
#include "platform/PlayerPrefs.h"
#include "progression/LeaderboardReporter.h"
#include "services/social/LocalGameServices.h"
#include "services/social/SocialManager.h"
#include "ui/PanelTestSupport.h"
#include "ui/leaderboards/LeaderboardPanel.h"

namespace brickvale::testing {
namespace {

using RunScore = LocalGameServices::RunScore;

// rank:run[*] for each row, * marking the run under way.
std::string Rows(const LeaderboardPanel::Board& board) {
  std::string text;
  for (const LeaderboardPanel::Row& row : board.rows) {
    if (!text.empty()) text += ' ';
    // With runs 1 and 3 tied behind run 2, and run 3 under way, the text is "1:2 2:1 2:3*".
    text += std::to_string(row.rank) + ":" + std::to_string(row.run) + (row.current ? "*" : "");
  }
  return text;
}

TEST(LeaderboardBoard, RunsByCityValueWithTheRunUnderWayAlwaysInSight) {
  struct Case {
    const char* name;
    std::vector<RunScore> cityValues;
    std::optional<int32_t> current;
    const char* rows;
    const char* rankLine;
  };
  // A board has at most six rows. With eight runs and the eighth under way, the sixth row goes to
  // run 8 instead of run 6 but keeps its true rank, hence "8:8*" right after "5:5". A run without
  // a score gets no row and its own rank line.
  const Case cases[] = {
      {"Empty", {}, 1, "", "No run on the board yet"},
      {"OneRun", {{1, 0}}, 1, "1:1*", "This run: #1 of 1 by city value"},
      {"TiesShareARankAndTheEarlierRunComesFirst",
       {{1, 50}, {2, 90}, {3, 50}},
       3,
       "1:2 2:1 2:3*",
       "This run: #2 of 3 by city value"},
      {"BelowTheBestSixTheRunUnderWayTakesTheLastRow",
       {{1, 70}, {2, 60}, {3, 50}, {4, 40}, {5, 30}, {6, 20}, {7, 10}, {8, 5}},
       8,
       "1:1 2:2 3:3 4:4 5:5 8:8*",
       "This run: #8 of 8 by city value"},
      {"AmongTheBestSixNothingMoves",
       {{1, 70}, {2, 60}, {3, 50}, {4, 40}, {5, 30}, {6, 20}, {7, 10}},
       2,
       "1:1 2:2* 3:3 4:4 5:5 6:6",
       "This run: #2 of 7 by city value"},
      {"NotReportedYet", {{1, 70}}, 2, "1:1", "This run is not on the board yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeaderboardPanel::Board board = LeaderboardPanel::BoardOf(c.cityValues, {}, c.current);
    EXPECT_EQ(Rows(board), c.rows);
    EXPECT_EQ(LeaderboardPanel::RankLine(board), c.rankLine);
  }
}

TEST(LeaderboardBoard, EachRowCarriesItsRunsEarningsWhereThereAreAny) {
  // Run 3 has earnings but no city value: it counts among the two runs ranked by earnings, where
  // 2000 beats 99, but gets no row. Run 1 is the reverse, a row without earnings.
  const LeaderboardPanel::Board board =
      LeaderboardPanel::BoardOf({{1, 1500000}, {2, 8100000}}, {{2, 2000}, {3, 99}}, 2);
  EXPECT_EQ(board.earningsRank, 1);
  EXPECT_EQ(board.earningsRuns, 2);
  ASSERT_EQ(board.rows.size(), 2u);
  const LeaderboardPanel::RowTexts first = LeaderboardPanel::TextsOf(board.rows[0]);
  EXPECT_EQ(first.rank, "#1");
  EXPECT_EQ(first.run, "This run");
  EXPECT_EQ(first.cityValue, "<sprite=3>8.10m");
  EXPECT_EQ(first.earnings, "<sprite=3>2,000") << "whole dollars, as the scores are";
  const LeaderboardPanel::RowTexts second = LeaderboardPanel::TextsOf(board.rows[1]);
  EXPECT_EQ(second.run, "Run 1");
  EXPECT_EQ(second.earnings, "-") << "run 1 reported no earnings";
}

TEST(LeaderboardScore, MoneyBecomesWholeDollarsWithinTheScoresRange) {
  EXPECT_EQ(LeaderboardReporter::Score(1234.99), 1234);
  EXPECT_EQ(LeaderboardReporter::Score(0.0), 0);
  // A finite amount too large for the score is held at the int64 maximum, whereas infinity, NaN
  // and negative amounts give no score at all.
  EXPECT_EQ(LeaderboardReporter::Score(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(LeaderboardReporter::Score(-1.0), std::nullopt);
  EXPECT_EQ(LeaderboardReporter::Score(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(LeaderboardReporter::Score(std::numeric_limits<double>::infinity()), std::nullopt);
}

// The whole game: the runs' scores reach the local leaderboards, and the HUD's button opens them.
class Leaderboards : public CityFixture {
 protected:
  static const LocalGameServices& Local() {
    // The cast to a reference throws std::bad_cast if other services are installed, so a wrong
    // setup fails at once.
    return dynamic_cast<const LocalGameServices&>(SocialManager::Services());
  }
  static LeaderboardPanel& Panel() { return *LeaderboardPanel::Instance; }
  void TearDown() override {
    CityFixture::TearDown();
    // The installed services are static state and would carry this test's scores into the next
    // one, so they are dropped once the city is down.
    SocialManager::Install(nullptr);
  }
};

TEST_F(Leaderboards, TheButtonReportsTheRunAndOpensTheBoardOnIt) {
  StartGame();
  BuyFirstBuildings();
  for (int i = 0; i < 5; ++i) People().PromoteTown();
  StepSeconds(1.0);
  // Taken right before the tap, because the tap reports the value of that moment while the city
  // keeps running during the second that follows.
  const double cityValue = Cities().CityValue();
  ASSERT_GT(cityValue, 0.0);

  ASSERT_TRUE(PanelTestSupport::Tap("LeaderboardsButton"));
  StepSeconds(1.0);
  EXPECT_FALSE(Panel().hidden());
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardRankLine"), "This run: #1 of 1 by city value");
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardRun0"), "This run");
  // Score returns an optional; dereferencing it is valid because the value was asserted to be
  // above 0.
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardCityValue0"),
            "<sprite=3>" + NumbersTools::FormatedShortTextWithoutDecimals(
                               static_cast<double>(*LeaderboardReporter::Score(cityValue))));
  EXPECT_FALSE(PanelTestSupport::Shown("LeaderboardRow1"));
  EXPECT_EQ(Local().Scores(SocialManager::kCityValueLeaderboard).front().run, 1);

  ASSERT_TRUE(PanelTestSupport::Tap("LeaderboardClose"));
  StepSeconds(1.0);
  EXPECT_TRUE(Panel().hidden());
}

TEST_F(Leaderboards, APrestigeEndsTheRunWithItsScoresAndTheNextRunRanksAgainstIt) {
  StartGame();
  BuyFirstBuildings();
  for (int i = 0; i < 5; ++i) People().PromoteTown();
  StepSeconds(2.0);
  // Both figures are read before the prestige, since afterwards the managers describe the new run.
  const double cityValue = Cities().CityValue();
  const double earnings = Game().PrestigeEarnings;
  ASSERT_GT(earnings, 0.0);

  PrestidgeManager::instance->Prestige();
  StepUntilCityRuns();
  using Pair = std::pair<int32_t, int64_t>;
  // Reduces the scores to plain pairs, so that whole lists can be compared, including their length
  // and order.
  const auto pairs = [](const std::vector<RunScore>& scores) {
    std::vector<Pair> out;
    for (const RunScore& s : scores) out.emplace_back(s.run, s.score);
    return out;
  };
  // A single entry is expected: run 1 is recorded with its final value, and run 2 has reported
  // nothing yet.
  EXPECT_EQ(pairs(Local().Scores(SocialManager::kCityValueLeaderboard)),
            (std::vector<Pair>{{1, *LeaderboardReporter::Score(cityValue)}}));
  EXPECT_EQ(pairs(Local().Scores(SocialManager::kEarningsLeaderboard)),
            (std::vector<Pair>{{1, *LeaderboardReporter::Score(earnings)}}))
      << "the run's earnings as they stood when it ended";
  EXPECT_EQ(LeaderboardReporter::CurrentRun(), 2);

  StepSeconds(0.5);
  ASSERT_TRUE(PanelTestSupport::Tap("LeaderboardsButton"));
  StepSeconds(1.0);
  // The tap reported run 2, whose young city is worth less than run 1's, so it comes second of
  // two.
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardRankLine"), "This run: #2 of 2 by city value");
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardRun0"), "Run 1");
  EXPECT_EQ(PanelTestSupport::TextOf("LeaderboardRun1"), "This run");
}

}  // namespace
}  // namespace brickvale::testing
