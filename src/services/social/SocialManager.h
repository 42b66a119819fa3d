#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/social/GameServices.h"

namespace brickvale {

// The game's door to the game-services platform's leaderboards: class-wide calls over the installed
// GameServices (local ones until a platform build installs its own). Main thread only.
class SocialManager {
 public:
  // The highest city value a run has reached, and what a run has earned, in whole dollars.
  static constexpr std::string_view kCityValueLeaderboard = "city_value";
  static constexpr std::string_view kEarningsLeaderboard = "earnings";
  static std::vector<std::string> Leaderboards() {
    return {std::string(kCityValueLeaderboard), std::string(kEarningsLeaderboard)};
  }

  static bool IsInitialized();
  // Opens the platform's leaderboard screen; nothing while the platform is not initialised.
  static void ShowLeadearbordsUi();
  // Reports a score; nothing while the platform is not initialised.
  static void ReportScore(std::string_view leaderboardId, int64_t score);
  // The leaderboard button calls this before opening the screen; the runs' scores are reported as
  // they are made (see LeaderboardReporter), so there is nothing left to send.
  static void ReportCityValue() {}

  static GameServices& Services();
  // Replaces the services (nullptr: fresh local ones that know no run). References from Services()
  // become invalid.
  static void Install(std::unique_ptr<GameServices> services);
};

}  // namespace brickvale
