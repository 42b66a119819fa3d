#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/social/GameServices.h"

namespace brickvale {

// Game services that stay on this machine, for the desktop game and tests: signed in from the start,
// keeping each leaderboard's best score for the run, and "showing" the leaderboards as a log line.
class LocalGameServices final : public GameServices {
 public:
  bool IsInitialized() const override { return true; }
  void ShowLeaderboardsUi() override;
  // An empty leaderboard id is refused with a log line.
  void ReportScore(std::string_view leaderboardId, int64_t score) override;

  std::optional<int64_t> BestScore(std::string_view leaderboardId) const;

 private:
  std::map<std::string, int64_t, std::less<>> _best;
};

}  // namespace brickvale
