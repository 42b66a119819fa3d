#include "services/social/LocalGameServices.h"

#include "platform/Log.h"

namespace brickvale {

void LocalGameServices::ShowLeaderboardsUi() {
  if (_best.empty()) {
    platform::Log::Line("[LocalGameServices] leaderboards: no score reported yet");
    return;
  }
  std::string line = "[LocalGameServices] leaderboards:";
  for (const auto& [id, score] : _best) line += " " + id + " " + std::to_string(score) + ";";
  line.pop_back();
  platform::Log::Line(line);
}

void LocalGameServices::ReportScore(std::string_view leaderboardId, int64_t score) {
  if (leaderboardId.empty()) {
    platform::Log::Line("[LocalGameServices] ReportScore: the leaderboard id is empty; score " +
                        std::to_string(score) + " not reported");
    return;
  }
  auto found = _best.find(leaderboardId);
  if (found == _best.end()) {
    _best.emplace(std::string(leaderboardId), score);
  } else if (score > found->second) {
    found->second = score;
  }
}

std::optional<int64_t> LocalGameServices::BestScore(std::string_view leaderboardId) const {
  auto found = _best.find(leaderboardId);
  if (found == _best.end()) return std::nullopt;
  return found->second;
}

}  // namespace brickvale
