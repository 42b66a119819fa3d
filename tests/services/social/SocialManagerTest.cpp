/*
 * Tests score reporting from the SocialManager front down to the text that LocalGameServices keeps
 * in the preferences store. Reports go in through SocialManager, which hands them to the installed
 * services; results are read back from the services, the stored text or the captured log. The
 * fixture's `run` decides which run a score is booked under, so tests change it between reports.
 * The last test swaps in services that are not initialised and does without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "services/social/LocalGameServices.h"
#include "services/social/SocialManager.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using RunScore = LocalGameServices::RunScore;

// Pairs can be compared with == and printed by the test framework, which makes a failed comparison
// readable.
std::vector<std::pair<int32_t, int64_t>> Pairs(const std::vector<RunScore>& scores) {
  std::vector<std::pair<int32_t, int64_t>> pairs;
  for (const RunScore& s : scores) pairs.emplace_back(s.run, s.score);
  return pairs;
}

// Local services with the game's two leaderboards over a fresh in-memory store; `run` is the run
// under way (empty: none).
class LocalLeaderboards : public ::testing::Test {
 protected:
  LocalLeaderboards() {
    auto memory = std::make_unique<platform::MemoryKeyValueStore>();
    store = memory.get();
    platform::PlayerPrefs::Install(std::move(memory));
    // The callback captures the fixture and reads `run` whenever the services ask, so a test only
    // has to assign `run` to switch runs.
    auto local = std::make_unique<LocalGameServices>(SocialManager::Leaderboards(), [this] { return run; });
    services = local.get();
    SocialManager::Install(std::move(local));
  }
  // The services go first, because they hold a callback into this fixture and keep their boards in
  // the store that is removed next.
  ~LocalLeaderboards() override {
    SocialManager::Install(nullptr);
    platform::PlayerPrefs::Install(nullptr);
  }

  static constexpr std::string_view kCity = SocialManager::kCityValueLeaderboard;
  platform::MemoryKeyValueStore* store = nullptr;
  LocalGameServices* services = nullptr;
  std::optional<int32_t> run = 1;
};

TEST_F(LocalLeaderboards, EachRunKeepsItsBestAndTheBoardLastsAtOnce) {
  SocialManager::ReportScore(kCity, 500);
  // Lower than the 500 already held by run 1, so the entry stays at 500.
  SocialManager::ReportScore(kCity, 200);
  run = 3;
  // Too large for 32 bits, so this also checks that scores stay 64 bits wide through the text and
  // back.
  SocialManager::ReportScore(kCity, 9000000000);
  run = 2;
  SocialManager::ReportScore(kCity, 700);
  SocialManager::ReportScore(SocialManager::kEarningsLeaderboard, 42);

  store->DiscardUnsavedChanges();  // made to last, not merely buffered
  // Entries are ordered by run, not by time of report: run 3 reported before run 2 but stands
  // after it.
  EXPECT_EQ(store->GetString("Leaderboard.city_value"), "1:500;2:700;3:9000000000");
  using Pair = std::pair<int32_t, int64_t>;
  EXPECT_EQ(Pairs(services->Scores(kCity)), (std::vector<Pair>{{1, 500}, {2, 700}, {3, 9000000000}}));
  EXPECT_EQ(services->BestScore(kCity), 9000000000);
  EXPECT_EQ(services->BestScore(SocialManager::kEarningsLeaderboard), 42);

  testing_support::LogCapture log;
  SocialManager::ShowLeadearbordsUi();
  EXPECT_TRUE(log.Contains("[LocalGameServices] leaderboards: city_value 9000000000; earnings 42"))
      << "with no screen following, the best scores go to the log";
}

TEST_F(LocalLeaderboards, RanksCountTheRunsAboveAndTiesShareARank) {
  const std::vector<RunScore> scores{{1, 500}, {2, 900}, {3, 500}, {4, 100}};
  struct Case {
    int32_t run;
    int32_t rank;
  };
  // A rank is one more than the number of higher scores. Runs 1 and 3 both have 500 with only 900
  // above, so both are second; run 4 has three above it and is fourth, so no run is third. Run 5
  // has no score and gets 0.
  for (const Case& c : {Case{2, 1}, Case{1, 2}, Case{3, 2}, Case{4, 4}, Case{5, 0}}) {
    SCOPED_TRACE(c.run);
    EXPECT_EQ(LocalGameServices::Rank(scores, c.run), c.rank);
  }
}

TEST_F(LocalLeaderboards, RefusedReportsChangeNothingAndSayWhy) {
  testing_support::LogCapture log;
  SocialManager::ReportScore("houses", 7);
  SocialManager::ReportScore(kCity, -5);
  // From here on no run is under way, so even a valid board and score are refused.
  run.reset();
  SocialManager::ReportScore(kCity, 9);
  EXPECT_TRUE(log.Contains("ReportScore: there is no leaderboard \"houses\" (score 7 not reported)"));
  EXPECT_TRUE(log.Contains("ReportScore: city_value takes no score below 0 (score -5 not reported)"));
  EXPECT_TRUE(log.Contains("ReportScore: no run is under way (score 9 not reported)"));
  EXPECT_FALSE(store->HasKey("Leaderboard.city_value"));
  EXPECT_FALSE(store->HasKey("Leaderboard.houses"));
}

TEST_F(LocalLeaderboards, EntriesAPlayerEditedIntoTheStoreAreLeftOutWithALogLineAndDroppedAtTheNextReport) {
  // Only 1:500, 5:60 and 2:300 are well formed. The 20-digit score does not fit in 64 bits, the
  // blank before the 8 spoils the last bad entry, and 1:800 loses to the earlier entry for run 1
  // although it is higher.
  store->SetString("Leaderboard.city_value",
                   "1:500;x;2:abc;0:10;3:-4;4:99999999999999999999;1:800;5:60;;6:70:1;7: 8;2:300");
  testing_support::LogCapture log;
  using Pair = std::pair<int32_t, int64_t>;
  EXPECT_EQ(Pairs(services->Scores(kCity)), (std::vector<Pair>{{1, 500}, {2, 300}, {5, 60}}));
  for (const char* entry :
       {"\"x\": not RUN:SCORE", "\"2:abc\": the score", "\"0:10\": the run", "\"3:-4\": the score",
        "\"4:99999999999999999999\": the score", "\"1:800\": a second entry for run 1", "\"\": not RUN:SCORE",
        "\"6:70:1\": the score", "\"7: 8\": the score"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(
        log.Contains(std::string("[LocalGameServices] Leaderboard.city_value: left out the entry ") + entry));
  }

  run = 5;
  // 65 beats the 60 held by run 5. Saving writes out only the entries that could be read, which is
  // how the bad ones disappear.
  SocialManager::ReportScore(kCity, 65);
  EXPECT_EQ(store->GetString("Leaderboard.city_value"), "1:500;2:300;5:65");

  // An integer under the key, where a text is expected, makes the board read as empty.
  store->SetInt("Leaderboard.earnings", 12);
  log.Clear();
  EXPECT_TRUE(services->Scores(SocialManager::kEarningsLeaderboard).empty());
  EXPECT_TRUE(
      log.Contains("[LocalGameServices] Leaderboard.earnings is not a text of runs and scores: left out"));
}

TEST_F(LocalLeaderboards, AFollowedScreenRequestOpensTheScreenInsteadOfTheLog) {
  int opened = 0;
  platform::Subscription screen = LocalGameServices::OnLeaderboardsUiRequested.Subscribe([&] { ++opened; });
  testing_support::LogCapture log;
  SocialManager::ShowLeadearbordsUi();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(log.Contains("[LocalGameServices] leaderboards:"));
}

TEST(SocialManager, NothingReachesServicesThatAreNotInitialised) {
  struct Offline final : GameServices {
    bool IsInitialized() const override { return false; }
    void ShowLeaderboardsUi() override { ++calls; }
    void ReportScore(std::string_view, int64_t) override { ++calls; }
    int calls = 0;
  };
  auto offline = std::make_unique<Offline>();
  // Taken before the move: the pointer changes hands but the object stays where it is. It lives
  // until Install(nullptr), so `calls` has to be read before that line.
  Offline& services = *offline;
  SocialManager::Install(std::move(offline));
  SocialManager::ReportCityValue();
  SocialManager::ShowLeadearbordsUi();
  SocialManager::ReportScore("city_value", 1);
  EXPECT_EQ(services.calls, 0);
  SocialManager::Install(nullptr);
}

}  // namespace
}  // namespace brickvale
