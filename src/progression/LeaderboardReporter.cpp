#include "progression/LeaderboardReporter.h"

#include <cmath>
#include <limits>
#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/PrestigeBonus.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "progression/PrestidgeManager.h"
#include "services/social/SocialManager.h"

namespace brickvale {

std::optional<int32_t> LeaderboardReporter::CurrentRun() {
  if (!instance || instance->_run < 1) return std::nullopt;
  return instance->_run;
}

void LeaderboardReporter::ReportNow() {
  if (!instance || instance->_run < 1) return;
  // A prestige or a move has already left this run's city: what it reached was reported as it left.
  if (SaveManager::Instance && SaveManager::Instance->SavingSuspended()) return;
  instance->Report();
}

std::optional<int64_t> LeaderboardReporter::Score(double amount) {
  if (!std::isfinite(amount) || amount < 0.0) return std::nullopt;
  // 2^63 is the first double past the largest score.
  constexpr double kPastLargest = 9223372036854775808.0;
  if (amount >= kPastLargest) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(amount);
}

void LeaderboardReporter::Awake() {
  instance = this;
}

void LeaderboardReporter::Start() {
  // The save has been read by now: the prestiges made so far say which run this is.
  const int32_t prestiges = PrestidgeManager::instance ? PrestidgeManager::instance->Prestiges : 0;
  _run = prestiges < std::numeric_limits<int32_t>::max() ? prestiges + 1 : prestiges;
}

void LeaderboardReporter::OnEnable() {
  // A prestige counts itself before it is announced, so the run is the one counted at Start.
  _cityPrestige = CityManager::OnCityPrestige.Subscribe([this] { Report(); });
  _prestige = PrestigeBonus::OnPrestige.Subscribe([this] { Report(); });
}

void LeaderboardReporter::OnDisable() {
  _cityPrestige.Reset();
  _prestige.Reset();
}

void LeaderboardReporter::OnApplicationPause(bool paused) {
  if (paused) ReportNow();
}

void LeaderboardReporter::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LeaderboardReporter::Report() const {
  if (_run < 1 || !CityManager::instance || !GameManager::instance) return;
  const double cityValue = CityManager::instance->CityValue();
  const double earnings = GameManager::instance->PrestigeEarnings;
  const std::optional<int64_t> cityScore = Score(cityValue);
  const std::optional<int64_t> earningsScore = Score(earnings);
  if (cityScore) SocialManager::ReportScore(SocialManager::kCityValueLeaderboard, *cityScore);
  if (earningsScore) SocialManager::ReportScore(SocialManager::kEarningsLeaderboard, *earningsScore);
  if (!cityScore || !earningsScore)
    platform::Log::Line("[LeaderboardReporter] Run " + std::to_string(_run) +
                        ": left out a figure that is not an amount of 0 or more");
}

}  // namespace brickvale
