#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Subscription.h"

namespace brickvale {

// Reports the run under way to the leaderboards: the city value (the leaderboard keeps the run's
// best) and what the run has earned. A run is one go from a new game or a prestige to the next
// prestige, numbered from 1 by the prestiges made before it. Within a city the city value only
// grows with what is built, and it starts again low in the next city, so the scores are reported
// when a city's value is at its highest: as the player moves on and as they prestige. They are also
// reported when the application goes to the background or quits, so a game killed there keeps them,
// and just before the leaderboards are shown, so the screen shows the run as it stands. One per city
// scene.
class LeaderboardReporter : public platform::Component {
 public:
  static inline LeaderboardReporter* instance = nullptr;

  // The run under way, as the loaded city counts it; empty while no city runs.
  static std::optional<int32_t> CurrentRun();
  // Reports the scores now; nothing while no city runs or a change of run or city is under way.
  static void ReportNow();
  // A money figure as a leaderboard score: whole dollars, at most the largest score; empty for a
  // figure that is not a finite amount of 0 or more.
  static std::optional<int64_t> Score(double amount);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { ReportNow(); }
  void OnDestroy() override;

 private:
  void Report() const;

  int32_t _run = 0;  // 0 until the saved prestiges are known
  platform::Subscription _cityPrestige;
  platform::Subscription _prestige;
};

}  // namespace brickvale
