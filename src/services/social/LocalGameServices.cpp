/*
 * Keeps each leaderboard as one text in the key-value store, written as RUN:SCORE entries joined
 * by semicolons, with one entry per run. No scores are cached: ReportScore reads the board back
 * through Scores, adds or raises the current run's entry and writes the whole text again, and
 * BestScore parses it afresh on each call. Entries that cannot be read are logged and left out on
 * reading, so the next accepted report also drops them from the store.
 */
#include "services/social/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace brickvale {
namespace {

std::string LeaderboardKey(std::string_view leaderboardId) {
  std::string key(LocalGameServices::kKeyPrefix);
  key += leaderboardId;
  return key;
}

// True only if the whole text is one number that fits T: "12x" stops early, and an empty text or
// an overflow is an error. `value` may have changed even when this returns false.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && at == end;
}

// One stored entry, or why it is left out.
std::optional<std::string> ParseEntry(std::string_view entry, LocalGameServices::RunScore& parsed) {
  // Splits at the first colon, so "3:4:5" becomes run 3 and score "4:5", which ParseWhole then
  // refuses.
  const size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return "not RUN:SCORE";
  if (!ParseWhole(entry.substr(0, colon), parsed.run) || parsed.run < 1)
    return "the run is not a whole number of 1 or more";
  if (!ParseWhole(entry.substr(colon + 1), parsed.score) || parsed.score < 0)
    return "the score is not a whole number of 0 or more";
  return std::nullopt;
}

}  // namespace

LocalGameServices::LocalGameServices(std::vector<std::string> leaderboards, RunSource currentRun)
    : _leaderboards(std::move(leaderboards)), _currentRun(std::move(currentRun)) {}

bool LocalGameServices::Has(std::string_view leaderboardId) const {
  return std::find(_leaderboards.begin(), _leaderboards.end(), leaderboardId) != _leaderboards.end();
}

void LocalGameServices::ShowLeaderboardsUi() {
  // A listener takes over the showing; the log line below stands in when there is none.
  if (OnLeaderboardsUiRequested.SubscriberCount() > 0) {
    OnLeaderboardsUiRequested.Raise();
    return;
  }
  std::string line = "[LocalGameServices] leaderboards:";
  bool any = false;
  for (const std::string& id : _leaderboards) {
    const std::optional<int64_t> best = BestScore(id);
    // A board with no readable score is left out of the line.
    if (!best) continue;
    line += any ? "; " : " ";
    line += id + " " + std::to_string(*best);
    any = true;
  }
  if (!any) line += " no score reported yet";
  platform::Log::Line(line);
}

void LocalGameServices::ReportScore(std::string_view leaderboardId, int64_t score) {
  const std::string about = " (score " + std::to_string(score) + " not reported)";
  if (!Has(leaderboardId)) {
    platform::Log::Line("[LocalGameServices] ReportScore: there is no leaderboard \"" +
                        std::string(leaderboardId) + "\"" + about);
    return;
  }
  if (score < 0) {
    platform::Log::Line("[LocalGameServices] ReportScore: " + std::string(leaderboardId) +
                        " takes no score below 0" + about);
    return;
  }
  const std::optional<int32_t> run = CurrentRun();
  // The same lower limit as in ParseEntry, so that what is written here can be read back.
  if (!run || *run < 1) {
    platform::Log::Line("[LocalGameServices] ReportScore: no run is under way" + about);
    return;
  }
  std::vector<RunScore> scores = Scores(leaderboardId);
  auto entry = std::find_if(scores.begin(), scores.end(), [&](const RunScore& s) { return s.run == *run; });
  if (entry == scores.end()) {
    scores.push_back({*run, score});
    std::sort(scores.begin(), scores.end(),
              [](const RunScore& a, const RunScore& b) { return a.run < b.run; });
  } else {
    // A run keeps its best: with 120 stored, a report of 90 changes nothing and 150 replaces it.
    entry->score = std::max(entry->score, score);
  }
  // Runs 1 and 3 with scores 40 and 120 become "1:40;3:120".
  std::string text;
  for (const RunScore& s : scores) {
    if (!text.empty()) text += ';';
    text += std::to_string(s.run) + ":" + std::to_string(s.score);
  }
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.SetString(LeaderboardKey(leaderboardId), text);
  // At once, as the settings are: a best made just before a crash stays on the board.
  store.Save();
}

std::vector<LocalGameServices::RunScore> LocalGameServices::Scores(std::string_view leaderboardId) const {
  std::vector<RunScore> scores;
  const platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  const std::string key = LeaderboardKey(leaderboardId);
  if (!store.HasKey(key)) return scores;
  // A text never holds a lone NUL: reading one back means the key holds a number.
  constexpr std::string_view kNotText{"\0", 1};
  const std::string text = store.GetString(key, kNotText);
  if (text == kNotText) {
    platform::Log::Line("[LocalGameServices] " + key + " is not a text of runs and scores: left out");
    return scores;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t semicolon = rest.find(';');
    // Without a semicolon the length is npos and substr takes all that is left, so the last entry
    // needs no terminator.
    const std::string_view entry = rest.substr(0, semicolon);
    rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
    RunScore parsed;
    std::optional<std::string> why = ParseEntry(entry, parsed);
    // `why` is tested first because `parsed` is complete only when ParseEntry found no fault. The
    // first entry for a run wins: "2:50;2:90" keeps 50.
    if (!why &&
        std::any_of(scores.begin(), scores.end(), [&](const RunScore& s) { return s.run == parsed.run; }))
      why = "a second entry for run " + std::to_string(parsed.run);
    if (why) {
      platform::Log::Line("[LocalGameServices] " + key + ": left out the entry \"" + std::string(entry) +
                          "\": " + *why);
      continue;
    }
    scores.push_back(parsed);
  }
  // The stored text may list runs in any order; callers get them in ascending order.
  std::sort(scores.begin(), scores.end(), [](const RunScore& a, const RunScore& b) { return a.run < b.run; });
  return scores;
}

std::optional<int64_t> LocalGameServices::BestScore(std::string_view leaderboardId) const {
  std::optional<int64_t> best;
  // value_or seeds the maximum with the first score. A board without entries gives no value, which
  // keeps it apart from a best of 0.
  for (const RunScore& s : Scores(leaderboardId)) best = std::max(best.value_or(s.score), s.score);
  return best;
}

// One more than the number of strictly higher scores, so ties share a rank: 90, 70, 70, 40 rank 1,
// 2, 2, 4. A run that is not in the list gets 0. The order of `scores` does not matter.
int32_t LocalGameServices::Rank(const std::vector<RunScore>& scores, int32_t run) {
  auto own = std::find_if(scores.begin(), scores.end(), [run](const RunScore& s) { return s.run == run; });
  if (own == scores.end()) return 0;
  const auto above =
      std::count_if(scores.begin(), scores.end(), [&](const RunScore& s) { return s.score > own->score; });
  return static_cast<int32_t>(above) + 1;
}

}  // namespace brickvale
