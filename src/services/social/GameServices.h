#pragma once

#include <cstdint>
#include <string_view>

namespace brickvale {

// A game-services platform with leaderboards, as phones offer one. The game only reports scores and
// opens the platform's own leaderboard screen. Main thread only.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // The player is signed in and the calls below reach the platform.
  virtual bool IsInitialized() const = 0;
  // Opens the platform's screen of every leaderboard.
  virtual void ShowLeaderboardsUi() = 0;
  // Reports a score to one leaderboard; the platform keeps the best.
  virtual void ReportScore(std::string_view leaderboardId, int64_t score) = 0;
};

}  // namespace brickvale
