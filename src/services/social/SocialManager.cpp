/*
 * Forwards the game's leaderboard calls to one installed GameServices object, which each call
 * looks up afresh, so a replacement takes effect with the next call.
 */
#include "services/social/SocialManager.h"

#include "services/social/LocalGameServices.h"

namespace brickvale {
namespace {

std::unique_ptr<GameServices>& Installed() {
  // Built on first use. The empty run source means no run is ever under way, so these services
  // refuse each score they are given.
  static std::unique_ptr<GameServices> services =
      std::make_unique<LocalGameServices>(SocialManager::Leaderboards(), LocalGameServices::RunSource{});
  return services;
}

}  // namespace

bool SocialManager::IsInitialized() {
  return Services().IsInitialized();
}

void SocialManager::ShowLeadearbordsUi() {
  if (IsInitialized()) Services().ShowLeaderboardsUi();
}

void SocialManager::ReportScore(std::string_view leaderboardId, int64_t score) {
  if (IsInitialized()) Services().ReportScore(leaderboardId, score);
}

GameServices& SocialManager::Services() {
  return *Installed();
}

void SocialManager::Install(std::unique_ptr<GameServices> services) {
  Installed() = services
                    ? std::move(services)
                    : std::make_unique<LocalGameServices>(Leaderboards(), LocalGameServices::RunSource{});
}

}  // namespace brickvale
