/*
 * Shows the runs kept by the local game services as a table, with the current run's standing above
 * it and the lifetime earnings below. Build creates the widgets once and keeps the labels that
 * change. Opening the panel from hidden calls the reporter and then Refresh, which reads both
 * score lists, has BoardOf turn them into a plain Board, and writes the wording from RankLine and
 * TextsOf into the kept labels. Those three helpers touch no widgets and depend on their arguments
 * alone.
 */
#include "ui/leaderboards/LeaderboardPanel.h"

#include <algorithm>
#include <utility>

#include "economy/GameManager.h"
#include "foundation/NumbersTools.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/LeaderboardReporter.h"
#include "services/social/SocialManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::HorizontalAlign;
using RunScore = LocalGameServices::RunScore;

constexpr Vector2 kBoardCard{960.0f, 1420.0f};
constexpr float kBoardWidth = 860.0f;
constexpr float kBoardRowHeight = 104.0f;
constexpr float kBoardFirstRow = -440.0f;
// Ten more than a row's height, which leaves the gap between plates: row 0 is placed at -440, row
// 1 at -554, row 2 at -668.
constexpr float kBoardRowStep = 114.0f;
constexpr platform::Color kBoardFaded{0.30f, 0.19f, 0.12f, 0.62f};
// The run under way stands out from the runs before it.
constexpr platform::Color kBoardCurrent{1.0f, 0.86f, 0.50f, 1.0f};

// One column's place within a row. The header and the table rows are built from the same four
// values, so a title stays over its figures when a column is moved.
struct BoardColumn {
  float left;
  float width;
  HorizontalAlign alignment;
};
// The columns must fit the 860 wide row without touching: they end at 104, 324, 590 and 844, and
// the next ones begin at 114, 344 and 604.
constexpr BoardColumn kRankColumn{8.0f, 96.0f, HorizontalAlign::Center};
constexpr BoardColumn kRunColumn{114.0f, 210.0f, HorizontalAlign::Left};
constexpr BoardColumn kCityValueColumn{344.0f, 246.0f, HorizontalAlign::Left};
constexpr BoardColumn kEarningsColumn{604.0f, 240.0f, HorizontalAlign::Left};

platform::ui::Text& BoardCell(platform::GameObject& row, std::string name, const BoardColumn& column,
                              float fontSize, platform::Color color, bool bold) {
  platform::ui::Text& text =
      PanelParts::Label(row, std::move(name), {0.0f, 0.5f}, {column.left, 0.0f},
                        {column.width, kBoardRowHeight - 20.0f}, fontSize, color, column.alignment, bold);
  // The size may go down to 60 percent of the one asked for, so a 46 point amount has a range of
  // 27.6 to 46 to fit its column.
  text.SetAutoSize(true, fontSize * 0.6f, fontSize);
  return text;
}

// Built piecewise: chained + on strings trips GCC 12's -O3 warnings.
std::string BoardOrdinal(int32_t rank, int32_t of) {
  std::string text(1, '#');
  text.append(std::to_string(rank));
  text += " of ";
  text += std::to_string(of);
  return text;
}

// Scores are whole dollars: no cents below a million.
std::string WholeDollars(double amount) {
  std::string text = "<sprite=3>";
  text.append(NumbersTools::FormatedShortTextWithoutDecimals(amount));
  return text;
}

}  // namespace

// City values decide which runs get a row and in what order; earnings only fill in a column,
// matched by run number. A run found in the earnings list alone therefore counts in earningsRuns
// but has no row.
LeaderboardPanel::Board LeaderboardPanel::BoardOf(const std::vector<RunScore>& cityValues,
                                                  const std::vector<RunScore>& earnings,
                                                  std::optional<int32_t> currentRun) {
  Board board;
  board.runs = static_cast<int32_t>(cityValues.size());
  board.earningsRuns = static_cast<int32_t>(earnings.size());
  if (currentRun) {
    // A rank of 0 is read by the code below, by RankLine and by Refresh as "not on this board", so
    // real ranks have to start at 1.
    board.cityValueRank = LocalGameServices::Rank(cityValues, *currentRun);
    board.earningsRank = LocalGameServices::Rank(earnings, *currentRun);
  }
  // Sorts a copy, as the caller's list is const. The stable sort keeps equal scores in their
  // incoming order, so the tie rule below holds as long as cityValues lists earlier runs first.
  std::vector<RunScore> order = cityValues;
  // The best first; of runs with the same value, the earlier one.
  std::stable_sort(order.begin(), order.end(),
                   [](const RunScore& a, const RunScore& b) { return a.score > b.score; });
  const auto rowOf = [&](const RunScore& entry) {
    Row row;
    // The rank is taken from the whole list and not from the row's position, so a current run that
    // stands 12th still reads #12 when it is put into the last row.
    row.rank = LocalGameServices::Rank(cityValues, entry.run);
    row.run = entry.run;
    row.cityValue = entry.score;
    row.current = currentRun && entry.run == *currentRun;
    auto earned =
        std::find_if(earnings.begin(), earnings.end(), [&](const RunScore& e) { return e.run == entry.run; });
    // Without a match the earnings stay unset, which TextsOf shows as "-", distinct from a run
    // that earned 0.
    if (earned != earnings.end()) row.earnings = earned->score;
    return row;
  };
  for (const RunScore& entry : order) {
    if (board.rows.size() == kRows) break;
    board.rows.push_back(rowOf(entry));
  }
  // The run under way always shows: below the best runs, in place of the last of them.
  const bool shown =
      std::any_of(board.rows.begin(), board.rows.end(), [](const Row& r) { return r.current; });
  // The positive rank vouches for both dereferences below: that there is a current run and that it
  // is found in the list. Checking shown first keeps the run from appearing twice. The run that
  // held the last row drops out of the table, though board.runs still counts it.
  if (!shown && board.cityValueRank > 0 && !board.rows.empty()) {
    auto own =
        std::find_if(order.begin(), order.end(), [&](const RunScore& e) { return e.run == *currentRun; });
    board.rows.back() = rowOf(*own);
  }
  return board;
}

std::string LeaderboardPanel::RankLine(const Board& board) {
  // Has to come before the rank test: on an empty board the rank is 0 as well, and the other
  // message would be given instead.
  if (board.runs == 0) return "No run on the board yet";
  if (board.cityValueRank == 0) return "This run is not on the board yet";
  std::string line = "This run: ";
  line += BoardOrdinal(board.cityValueRank, board.runs);
  line += " by city value";
  return line;
}

LeaderboardPanel::RowTexts LeaderboardPanel::TextsOf(const Row& row) {
  RowTexts texts;
  texts.rank.push_back('#');
  texts.rank.append(std::to_string(row.rank));
  if (row.current) {
    texts.run = "This run";
  } else {
    texts.run = "Run ";
    texts.run += std::to_string(row.run);
  }
  texts.cityValue = WholeDollars(static_cast<double>(row.cityValue));
  texts.earnings = row.earnings ? WholeDollars(static_cast<double>(*row.earnings)) : "-";
  return texts;
}

// Lays out the card once under the given layer, from the title down to the close button. Fixed
// texts are set here and forgotten; labels that Refresh rewrites are stored in the panel.
LeaderboardPanel& LeaderboardPanel::Build(platform::GameObject& layer) {
  auto& panel = PanelArt::Panel<LeaderboardPanel>(layer, "LeaderboardPanel", kBoardCard, {0.0f, -30.0f});
  platform::GameObject& card = *panel._panel;
  PanelParts::Picture(card, "LeaderboardTrophy", {0.5f, 1.0f}, {-320.0f, -42.0f}, 96.0f, "Trophy");
  PanelArt::Label(card, "LeaderboardTitle", {0.5f, 1.0f}, {20.0f, -40.0f}, {520.0f, 100.0f}, 72.0f,
                  UiPalette::kOrangeDeep, true)
      .SetText("Leaderboards");

  platform::ui::Image& standing =
      PanelParts::Plate(card, "LeaderboardStanding", {0.5f, 1.0f}, {0.0f, -170.0f}, {kBoardWidth, 170.0f},
                        UiPalette::kPlate, 50.0f);
  panel._rankLine =
      PanelArt::Label(standing.gameObject(), "LeaderboardRankLine", {0.5f, 1.0f}, {0.0f, -18.0f},
                      {kBoardWidth - 60.0f, 76.0f}, 54.0f, UiPalette::kLight, true);
  panel._rankLine->SetAutoSize(true, 32.0f, 54.0f);
  panel._earningsRankLine =
      PanelArt::Label(standing.gameObject(), "LeaderboardEarningsRankLine", {0.5f, 0.0f}, {0.0f, 18.0f},
                      {kBoardWidth - 60.0f, 60.0f}, 42.0f, UiPalette::kGold, false);
  panel._earningsRankLine->SetAutoSize(true, 28.0f, 42.0f);

  // The columns' names over the table.
  platform::ui::RectTransform& header = platform::ui::UiBuilder::CreateRect(card, "LeaderboardHeader");
  // Comes to -356, measured from the first row so that the titles move along with the table.
  header.Place({0.5f, 1.0f}, {0.0f, kBoardFirstRow + 84.0f}, {kBoardWidth, 70.0f});
  struct HeaderCell {
    const BoardColumn* column;
    const char* name;
    const char* title;
  };
  const HeaderCell columns[] = {{&kRankColumn, "LeaderboardHeaderRank", "#"},
                                {&kRunColumn, "LeaderboardHeaderRun", "Run"},
                                {&kCityValueColumn, "LeaderboardHeaderCityValue", "City value"},
                                {&kEarningsColumn, "LeaderboardHeaderEarnings", "Earnings"}};
  for (const HeaderCell& cell : columns)
    BoardCell(header.gameObject(), cell.name, *cell.column, 38.0f, kBoardFaded, true).SetText(cell.title);
  for (size_t i = 0; i < kRows; ++i) {
    const std::string index = std::to_string(i);
    platform::ui::Image& plate =
        PanelParts::Plate(card, "LeaderboardRow" + index, {0.5f, 1.0f},
                          {0.0f, kBoardFirstRow - kBoardRowStep * static_cast<float>(i)},
                          {kBoardWidth, kBoardRowHeight}, PanelArt::kRow, 30.0f);
    RowLabels& labels = panel._rows[i];
    labels.row = plate.gameObject();
    labels.plate = plate;
    labels.rank = BoardCell(plate.gameObject(), "LeaderboardRank" + index, kRankColumn, 50.0f,
                            UiPalette::kOrangeDeep, true);
    labels.run =
        BoardCell(plate.gameObject(), "LeaderboardRun" + index, kRunColumn, 46.0f, UiPalette::kInk, true);
    labels.cityValue = BoardCell(plate.gameObject(), "LeaderboardCityValue" + index, kCityValueColumn, 46.0f,
                                 UiPalette::kInk, false);
    labels.earnings = BoardCell(plate.gameObject(), "LeaderboardEarnings" + index, kEarningsColumn, 46.0f,
                                UiPalette::kInk, false);
    // Rows start hidden; Refresh switches on as many as the board fills.
    plate.gameObject().SetActive(false);
  }

  platform::ui::Image& lifetime = PanelParts::Plate(card, "LeaderboardLifetime", {0.5f, 0.0f}, {0.0f, 46.0f},
                                                    {kBoardWidth, 150.0f}, PanelArt::kRow, 44.0f);
  PanelArt::Label(lifetime.gameObject(), "LeaderboardLifetimeTitle", {0.5f, 1.0f}, {0.0f, -12.0f},
                  {kBoardWidth - 60.0f, 56.0f}, 40.0f, kBoardFaded, true)
      .SetText("Lifetime earnings");
  panel._lifetime =
      PanelArt::Label(lifetime.gameObject(), "LeaderboardLifetimeEarnings", {0.5f, 0.0f}, {0.0f, 12.0f},
                      {kBoardWidth - 60.0f, 76.0f}, 60.0f, UiPalette::kInk, true);

  platform::ui::Button& close = PanelArt::CloseButton(card, "LeaderboardClose");
  // Both handlers hold a bare pointer to the panel, so their subscriptions are kept in the panel
  // and dropped in OnDestroy. This matters most for OnLeaderboardsUiRequested, which is not part
  // of the panel's own widgets.
  LeaderboardPanel* self = &panel;
  panel._subscriptions.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  panel._subscriptions.push_back(
      LocalGameServices::OnLeaderboardsUiRequested.Subscribe([self] { self->Show(); }));
  return panel;
}

void LeaderboardPanel::Awake() {
  Instance = this;
}

void LeaderboardPanel::OnDestroy() {
  _subscriptions.clear();
  // Cleared only if it still points here, so destroying an old panel does not unset a newer one
  // that has already woken.
  if (Instance == this) Instance = nullptr;
}

void LeaderboardPanel::Show() {
  // A request while the panel is open neither reports nor refreshes again. The report goes before
  // Refresh so that the scores it hands in can already be in the lists being read.
  if (hidden()) {
    LeaderboardReporter::ReportNow();
    Refresh();
  }
  PanelBase::Show();
}

void LeaderboardPanel::Refresh() {
  // Only the local services offer the score lists. With others the labels keep what they had, and
  // Show still goes on to open the panel.
  const auto* local = dynamic_cast<const LocalGameServices*>(&SocialManager::Services());
  if (!local) {
    platform::Log::Line("[LeaderboardPanel] The game services have their own leaderboard screen");
    return;
  }
  const Board board = BoardOf(local->Scores(SocialManager::kCityValueLeaderboard),
                              local->Scores(SocialManager::kEarningsLeaderboard), local->CurrentRun());
  if (_rankLine) _rankLine->SetText(RankLine(board));
  if (_earningsRankLine) {
    // Stays empty when the current run has no earnings rank, and is set even then, so that a line
    // from an earlier opening does not linger.
    std::string line;
    if (board.earningsRank > 0) {
      line = BoardOrdinal(board.earningsRank, board.earningsRuns);
      line += " by earnings";
    }
    _earningsRankLine->SetText(line);
  }
  for (size_t i = 0; i < kRows; ++i) {
    RowLabels& labels = _rows[i];
    const bool used = i < board.rows.size();
    if (labels.row) labels.row->SetActive(used);
    // A hidden row keeps its old texts; they are all rewritten in the same pass that switches it
    // on again.
    if (!used) continue;
    const Row& row = board.rows[i];
    // Set for both cases, because the current run may have moved to a different row since the last
    // refresh and its old plate must lose the highlight.
    if (labels.plate) labels.plate->SetColor(row.current ? kBoardCurrent : PanelArt::kRow);
    const RowTexts texts = TextsOf(row);
    if (labels.rank) labels.rank->SetText(texts.rank);
    if (labels.run) labels.run->SetText(texts.run);
    if (labels.cityValue) labels.cityValue->SetText(texts.cityValue);
    if (labels.earnings) labels.earnings->SetText(texts.earnings);
  }
  if (_lifetime) {
    _lifetime->SetText(GameManager::instance ? WholeDollars(GameManager::instance->LifetimeEarnigns)
                                             : std::string("-"));
  }
}

}  // namespace brickvale
