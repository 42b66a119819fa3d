#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "services/social/GameServices.h"

namespace brickvale {

// The game's door to the game-services platform's leaderboards: class-wide calls over the installed
// GameServices (local ones until a platform build installs its own). Main thread only.
class SocialManager {
 public:
  static bool IsInitialized();
  // Opens the platform's leaderboard screen; nothing while the platform is not initialised.
  static void ShowLeadearbordsUi();
  // Reports a score; nothing while the platform is not initialised.
  static void ReportScore(std::string_view leaderboardId, int64_t score);
  // The leaderboard button calls this before opening the screen, but no leaderboard takes the city's
  // value, so there is nothing to send.
  static void ReportCityValue() {}

  static GameServices& Services();
  // Replaces the services (nullptr: fresh local ones). References from Services() become invalid.
  static void Install(std::unique_ptr<GameServices> services);
};

}  // namespace brickvale
