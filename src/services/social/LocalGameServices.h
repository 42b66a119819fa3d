#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "services/social/GameServices.h"

namespace brickvale {

// Game services that stay on this machine, for the desktop game and tests: signed in from the start,
// with leaderboards on which the player meets no one but their own runs. Each leaderboard keeps the
// best score of every run, in the key-value store under "Leaderboard." and its id, as a text of
// "RUN:SCORE" entries joined by ";" ("1:8100000;2:77000000"). The store is outside input: an entry
// that is not a run of 1 or more with a whole score of 0 or more, or a second entry for a run, is
// left out with a log line, and the next report writes the list back without it. Main thread only.
class LocalGameServices final : public GameServices {
 public:
  struct RunScore {
    int32_t run = 0;
    int64_t score = 0;
  };
  // The run a report belongs to; empty while no run is under way.
  using RunSource = std::function<std::optional<int32_t>()>;

  // The leaderboard screen was asked for. The interface's leaderboard panel follows it; with no one
  // following, ShowLeaderboardsUi writes the best scores to the log instead.
  static inline platform::Event<> OnLeaderboardsUiRequested;

  static constexpr std::string_view kKeyPrefix = "Leaderboard.";

  // The leaderboards the game has, as a platform has them set up, and where the run comes from.
  LocalGameServices(std::vector<std::string> leaderboards, RunSource currentRun);

  bool IsInitialized() const override { return true; }
  void ShowLeaderboardsUi() override;
  // Keeps the score as the run's best on that leaderboard when it beats what the run had, and makes
  // it last at once. Refused with a log line for a leaderboard the game does not have, a score
  // below 0, or while no run is under way.
  void ReportScore(std::string_view leaderboardId, int64_t score) override;

  const std::vector<std::string>& Leaderboards() const { return _leaderboards; }
  std::optional<int32_t> CurrentRun() const { return _currentRun ? _currentRun() : std::nullopt; }
  // Every run's best on the leaderboard, in the order of the runs.
  std::vector<RunScore> Scores(std::string_view leaderboardId) const;
  // The best score of any run; empty when no run has reported one.
  std::optional<int64_t> BestScore(std::string_view leaderboardId) const;
  // 1 + the number of runs with a higher score, so runs with the same score share a rank; 0 for a
  // run that is not on the list.
  static int32_t Rank(const std::vector<RunScore>& scores, int32_t run);

 private:
  bool Has(std::string_view leaderboardId) const;

  std::vector<std::string> _leaderboards;
  RunSource _currentRun;
};

}  // namespace brickvale
