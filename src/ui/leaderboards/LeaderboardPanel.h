#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "services/social/LocalGameServices.h"
#include "ui/panels/PanelBase.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Text;
class Image;
}  // namespace platform::ui

namespace brickvale {

// The local game services' leaderboard screen: the player's runs, the best city value first, with
// what each run earned, where the run under way ranks among them, and the lifetime earnings. It
// opens when the leaderboards are asked for (the HUD's leaderboard button, the menu), after the run
// under way has reported its scores.
class LeaderboardPanel : public PanelBase {
 public:
  static inline LeaderboardPanel* Instance = nullptr;
  static constexpr size_t kRows = 6;

  struct Row {
    int32_t rank = 0;  // by city value; runs with the same value share it
    int32_t run = 0;
    int64_t cityValue = 0;
    std::optional<int64_t> earnings;  // empty for a run that has reported no earnings
    bool current = false;
  };
  struct Board {
    std::vector<Row> rows;      // at most kRows: the best runs, and the run under way in the last row when
                                // it ranks below them
    int32_t runs = 0;           // runs on the city value board
    int32_t cityValueRank = 0;  // of the run under way; 0 when it is not on the board
    int32_t earningsRank = 0;
    int32_t earningsRuns = 0;
  };
  // The board from the two leaderboards' scores.
  static Board BoardOf(const std::vector<LocalGameServices::RunScore>& cityValues,
                       const std::vector<LocalGameServices::RunScore>& earnings,
                       std::optional<int32_t> currentRun);
  // The line over the table: where the run under way stands.
  static std::string RankLine(const Board& board);
  struct RowTexts {
    std::string rank;
    std::string run;
    std::string cityValue;
    std::string earnings;
  };
  static RowTexts TextsOf(const Row& row);

  struct RowLabels {
    platform::Handle<platform::GameObject> row;
    platform::Handle<platform::ui::Image> plate;
    platform::Handle<platform::ui::Text> rank;
    platform::Handle<platform::ui::Text> run;
    platform::Handle<platform::ui::Text> cityValue;
    platform::Handle<platform::ui::Text> earnings;
  };
  std::array<RowLabels, kRows> _rows;
  platform::Handle<platform::ui::Text> _rankLine;
  platform::Handle<platform::ui::Text> _earningsRankLine;
  platform::Handle<platform::ui::Text> _lifetime;

  // Builds the panel, closed, on the panels' layer.
  static LeaderboardPanel& Build(platform::GameObject& layer);

  // Reports the run under way, fills the table, then opens (or closes, when open).
  void Show() override;
  // The table from the local services' leaderboards now.
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
