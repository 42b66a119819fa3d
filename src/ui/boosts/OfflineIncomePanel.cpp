/*
 * Shows the offline reward that OfflineManager holds and lets the player double it with a video or
 * collect it. The manager's event fills and opens the panel; from then on the manager's CanDouble
 * and WaitindToCollect decide what the buttons may do. _watchingAd is the state shared by the tap,
 * the video's answer, the pause handling and the per-frame check, and while it is set the panel
 * neither closes itself nor collects on a pause. The help texts are worked out afresh at each tap,
 * and Build lays out the card and wires its buttons.
 */
#include "ui/boosts/OfflineIncomePanel.h"

#include <cmath>
#include <string>

#include "foundation/NumbersTools.h"
#include "foundation/SaveManager.h"
#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BoostsManager.h"
#include "progression/OfflineManager.h"
#include "progression/RewardTools.h"
#include "progression/UpgradesManager.h"
#include "services/ads/IAdvertisementService.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr const char* kDoubleUp = "Watch  <sprite=17>\nand double up";
constexpr const char* kNotFinished = "Error! Ad not finished";

// "20%": a whole percentage, rounded half away from zero.
std::string WholePercent(double fraction) {
  // A fraction of 0.125 becomes 12.5 and reads "13%".
  return std::to_string(std::lround(fraction * 100.0)) + "%";
}

bool BankOwned() {
  return BoostsManager::Instance && BoostsManager::Instance->X2Offline();
}

// Without the bank the word is dimmed rather than dropped, so the help keeps its three lines. The
// second alpha tag restores full strength for the text that follows.
std::string BankLabel() {
  return BankOwned() ? "Bank" : "<alpha=#55>Bank<alpha=#FF>";
}

// The label starts at a fixed position, so the labels line up under each other however wide the
// values are.
std::string Line(const std::string& value, const std::string& label) {
  return value + "<pos=25%>" + label + "\n";
}

std::string Help(const std::string& title, const std::string& standard, const std::string& epic,
                 const std::string& bank, const std::string& total) {
  return "<align=left><b><align=center>" + title + "</align=center></b>\n\n" + Line(standard, "Standard") +
         Line(epic, "Epic upgrades") + Line(bank, BankLabel()) + "\n" + total + "</align=left>";
}

// The ratio help: the standard 20 %, the research's part, and the bank's, which doubles the two.
std::string RatioHelp(const std::string& title, double standard, double epic, double total) {
  // Mirrors the doubling for display only: with 0.2 standard and 0.1 epic, an owned bank shows
  // 0.3, and the three parts add up to 0.6. The total is not summed here; the callers pass the
  // manager's own ratio.
  const double bank = BankOwned() ? standard + epic : 0.0;
  return Help(title, NumbersTools::Percents(standard), NumbersTools::Percents(epic),
              NumbersTools::Percents(bank),
              "<align=center><b>= " + NumbersTools::Percents(total) + " OF ONLINE</b></align=center>");
}

}  // namespace

void OfflineIncomePanel::Awake() {
  Instance = this;
}

void OfflineIncomePanel::OnDestroy() {
  // Cleared only while it still points here, so destroying an old panel does not drop a newer one
  // that has taken its place.
  if (Instance == this) Instance = nullptr;
}

// Both subscriptions last from enabling to disabling, so a disabled panel neither opens on a
// reward nor collects on a pause.
void OfflineIncomePanel::OnEnable() {
  PanelBase::OnEnable();
  _onOfflineIncome = OfflineManager::OnOfflineIncome.Subscribe([this] { OfflineManagerOnOnOfflineIncome(); });
  _onPausing = SaveManager::OnPausing.Subscribe([this] { GoingToBackground(); });
}

void OfflineIncomePanel::OnDisable() {
  PanelBase::OnDisable();
  _onOfflineIncome.Reset();
  _onPausing.Reset();
  _adReadiness.Stop(*this);
}

void OfflineIncomePanel::OnApplicationPause(bool paused) {
  // Only a return with a video still unanswered starts the wait; any other return has no flag to
  // clear.
  if (!paused && _watchingAd) StartCoroutine(ForgetUnansweredVideo());
}

platform::Task OfflineIncomePanel::ForgetUnansweredVideo() {
  // An answer queued for the main thread arrives within the frames after the return.
  co_await platform::WaitFrames(kAnswerFrames);
  // The answer may have come during the wait, and WatchResponse has then already cleared the flag
  // and set the button.
  if (!_watchingAd) co_return;
  _watchingAd = false;
  SetDoubleUpReacting();
}

// Runs for each offline income event, also with the panel already open: the texts are then
// replaced without a second Show. The readiness check comes last because its callbacks rewrite the
// label and the button set here, and it is skipped when the reward cannot be doubled.
void OfflineIncomePanel::OfflineManagerOnOnOfflineIncome() {
  const OfflineManager* offline = OfflineManager::Instance;
  if (!offline) return;
  _moneyText->SetText(NumbersTools::MoneyShort(offline->Money));
  _peopleText->SetText(NumbersTools::PeopleShort(offline->People));
  _awayForText->SetText("You were away for\n" + TimeTools::FormatShort(offline->OfflineTimeSpan, true) + "/" +
                        TimeTools::FormatShort(offline->MaxOfflineTimeSpan(), true));
  _offlineEarningsText->SetText("Offline earnings = " + WholePercent(offline->OfflineIncomeRatio()) +
                                " online");
  _offlineBirthsText->SetText("Offline births = " + WholePercent(offline->OfflineBirthsRatio()) + " online");
  _doubleUpText->SetText(kDoubleUp);
  _button->SetInteractable(offline->CanDouble);
  if (hidden()) Show();
  if (offline->CanDouble) CheckAdReadiness();
}

// The first callback puts the button into its loading state, the second brings the offer back. The
// second goes through SetDoubleUpReacting instead of simply enabling the button, because the
// reward may have been doubled or a video begun since the check started.
void OfflineIncomePanel::CheckAdReadiness() {
  _adReadiness.Start(
      *this,
      [this] {
        _doubleUpText->SetText("Double up?\nLoading <sprite=17>");
        _button->SetInteractable(false);
      },
      [this] {
        _doubleUpText->SetText(kDoubleUp);
        SetDoubleUpReacting();
      });
}

// The one rule for when the button may be tapped: a manager exists, its reward can still be
// doubled, and no video is playing. Callers that change _watchingAd do so first, since it is read
// here.
void OfflineIncomePanel::SetDoubleUpReacting() {
  const OfflineManager* offline = OfflineManager::Instance;
  _button->SetInteractable(offline && offline->CanDouble && !_watchingAd);
}

void OfflineIncomePanel::DoubleUpClick() {
  // Off before anything else, so a second tap cannot ask for another video. When there is nothing
  // to double it stays off.
  _button->SetInteractable(false);
  const OfflineManager* offline = OfflineManager::Instance;
  if (!offline || !offline->CanDouble) return;
  IAdvertisementService* ads = IAdvertisementService::Current();
  // The answer can come after the panel is destroyed. The callback therefore holds a handle and
  // drops the answer when the handle no longer leads to a panel. An empty reward name counts as a
  // video not finished.
  platform::Handle<OfflineIncomePanel> self(*this);
  // Set before the request: a service may answer inside the call. Kept only when the video started,
  // since a refused show never answers and would leave the panel waiting for ever.
  _watchingAd = true;
  const bool started = ads && ads->showRewardvideoAd(0, [self](int, const std::string& reward, float) {
    if (OfflineIncomePanel* panel = self.Get()) panel->WatchResponse(!reward.empty());
  });
  // The flag is left alone here: if the service answered inside the call, WatchResponse has
  // already cleared it, and otherwise it must stay set until the answer comes.
  if (started) return;
  _watchingAd = false;
  RewardTools::ShowMessage(MessageObject(kNotFinished));
  SetDoubleUpReacting();
}

// Ends the wait for a video, whatever the outcome. The flag falls first because
// SetDoubleUpReacting would otherwise keep the button off. A failed video leaves the reward as it
// was, so the player can try again or collect it undoubled.
void OfflineIncomePanel::WatchResponse(bool success) {
  _watchingAd = false;
  if (!success) {
    RewardTools::ShowMessage(MessageObject(kNotFinished));
    SetDoubleUpReacting();
    return;
  }
  OfflineManager* offline = OfflineManager::Instance;
  // The reward may have been collected while the video played (the game went to the background
  // before the video took over): then there is nothing left to double.
  if (!offline || !offline->CanDouble || !offline->WaitindToCollect) {
    SetDoubleUpReacting();
    return;
  }
  // Doubling does not collect: the panel stays open with the button off until the player collects
  // or the game is paused.
  offline->Double();
  _doubleUpText->SetText("Doubled!");
  _button->SetInteractable(false);
}

void OfflineIncomePanel::Collect() {
  if (OfflineManager::Instance) OfflineManager::Instance->Collect();
  _adReadiness.Stop(*this);
  // The base's Hide is named outright because this class's own override does nothing; a plain
  // Hide() would leave the panel open.
  PanelBase::Hide();
}

// Closes an open panel once the manager no longer has a reward waiting. A playing video holds this
// back, so its answer still finds the panel open and WatchResponse can settle the outcome.
void OfflineIncomePanel::Update() {
  if (hidden() || _watchingAd || !OfflineManager::Instance || OfflineManager::Instance->WaitindToCollect)
    return;
  _adReadiness.Stop(*this);
  PanelBase::Hide();
}

void OfflineIncomePanel::GoingToBackground() {
  // A pause while a video plays must not collect, or WatchResponse would find nothing left to
  // double. A hidden panel has no reward on show, so it collects nothing either.
  if (hidden() || _watchingAd) return;
  if (OfflineManager::Instance) OfflineManager::Instance->Collect();
  _adReadiness.Stop(*this);
  // Closed at once instead of through PanelBase::Hide, after the reward has been collected.
  InstantHide();
}

void OfflineIncomePanel::HelpEarnings(const platform::GameObject* from) {
  if (SmallInfoPanel::Instance) SmallInfoPanel::Instance->Show(HelpEarningsText(), from);
}

void OfflineIncomePanel::HelpBirths(const platform::GameObject* from) {
  if (SmallInfoPanel::Instance) SmallInfoPanel::Instance->Show(HelpBirthsText(), from);
}

void OfflineIncomePanel::HelpTime(const platform::GameObject* from) {
  if (SmallInfoPanel::Instance) SmallInfoPanel::Instance->Show(HelpTimeText(), from);
}

// The parts come from the constant and the research, the total from the manager. A missing manager
// gives zeros instead of failing, so the text can be made at any time.
std::string OfflineIncomePanel::HelpEarningsText() {
  const double epic = UpgradesManager::instance ? UpgradesManager::instance->E_OfflineQualityIncrease() : 0.0;
  const double total = OfflineManager::Instance ? OfflineManager::Instance->OfflineIncomeRatio() : 0.0;
  return RatioHelp("Offline earnings", OfflineManager::BaseIncomeRatio, epic, total);
}

std::string OfflineIncomePanel::HelpBirthsText() {
  const double epic = UpgradesManager::instance ? UpgradesManager::instance->E_BirthsWhileAway() : 0.0;
  const double total = OfflineManager::Instance ? OfflineManager::Instance->OfflineBirthsRatio() : 0.0;
  return RatioHelp("Offline births", OfflineManager::BaseBirthsRatio, epic, total);
}

std::string OfflineIncomePanel::HelpTimeText() {
  const OfflineManager* offline = OfflineManager::Instance;
  const platform::TimeSpan standard = offline ? offline->BaseMaxOffline : platform::TimeSpan{};
  const double epicMinutes =
      UpgradesManager::instance ? UpgradesManager::instance->E_OfflineTimeIncreased.Value : 0.0;
  // The research value is in minutes and the time span is made from seconds: 90 minutes become
  // 5400 seconds. With a standard of 2 hours, an owned bank then shows 3 hours 30 minutes, as much
  // as the two together.
  const platform::TimeSpan epic = platform::TimeSpan::FromSeconds(epicMinutes * 60.0);
  const platform::TimeSpan bank = BankOwned() ? standard + epic : platform::TimeSpan{};
  const platform::TimeSpan total = offline ? offline->MaxOfflineTimeSpan() : platform::TimeSpan{};
  return Help("Max offline time", TimeTools::FormatShort(standard, true), TimeTools::FormatShort(epic, true),
              TimeTools::FormatShort(bank, true),
              "<align=center><b>= " + TimeTools::FormatLong(total) + " Max</b></align=center>");
}

OfflineIncomePanel& OfflineIncomePanel::Build(platform::GameObject& layer) {
  using platform::Vector2;
  // The labels and buttons below are placed on the panel's card, not on the layer, so they belong
  // to the card that is shown and hidden.
  auto& panel =
      PanelArt::Panel<OfflineIncomePanel>(layer, "OfflineIncomePanel", {960.0f, 1380.0f}, {0.0f, -60.0f});
  platform::GameObject& card = *panel._panel;

  platform::ui::Text& away = PanelArt::Label(card, "OfflineAwayText", {0.5f, 1.0f}, {-40.0f, -60.0f},
                                             {760.0f, 170.0f}, 56.0f, UiPalette::kInk, true);
  away.SetLineSpacing(1.1f);
  panel._awayForText = away;

  platform::ui::Image& earned = PanelArt::Card(card, "OfflineEarned", {0.5f, 1.0f}, {0.0f, -270.0f},
                                               {840.0f, 340.0f}, PanelArt::kRow, 40.0f);
  earned.SetRaycastTarget(false);
  platform::ui::Text& money =
      PanelArt::Label(earned.gameObject(), "OfflineMoneyText", {0.5f, 1.0f}, {0.0f, -40.0f}, {780.0f, 140.0f},
                      110.0f, UiPalette::kInk, true);
  // A long sum shrinks from 110 down to 50 to stay within its box.
  money.SetAutoSize(true, 50.0f, 110.0f);
  panel._moneyText = money;
  panel._peopleText = PanelArt::Label(earned.gameObject(), "OfflinePeopleText", {0.5f, 0.0f}, {0.0f, 40.0f},
                                      {780.0f, 110.0f}, 76.0f, UiPalette::kInk, true);

  panel._offlineEarningsText =
      PanelArt::Label(card, "OfflineEarningsText", {0.0f, 1.0f}, {70.0f, -660.0f}, {680.0f, 90.0f}, 46.0f,
                      UiPalette::kInk, false, platform::ui::HorizontalAlign::Left);
  panel._offlineBirthsText =
      PanelArt::Label(card, "OfflineBirthsText", {0.0f, 1.0f}, {70.0f, -770.0f}, {680.0f, 90.0f}, 46.0f,
                      UiPalette::kInk, false, platform::ui::HorizontalAlign::Left);
  // A ratio with research and the bank reads longer; it shrinks rather than run under its help button.
  panel._offlineEarningsText->SetAutoSize(true, 30.0f, 46.0f);
  panel._offlineBirthsText->SetAutoSize(true, 30.0f, 46.0f);

  // Makes the three help buttons alike, differing only in name and height on the card. It holds
  // the card by reference, so it is for use within Build only.
  const auto help = [&card](const char* name, Vector2 offset) -> platform::ui::Button& {
    PanelArt::LabelledButton button =
        PanelArt::Button(card, name, {1.0f, 1.0f}, offset, {96.0f, 96.0f}, UiPalette::kOrange, 60.0f);
    button.label.SetText("?");
    button.label.SetColor(UiPalette::kLight);
    return button.button;
  };
  platform::ui::Button& helpTime = help("OfflineHelpTime", {-50.0f, -96.0f});
  platform::ui::Button& helpEarnings = help("OfflineHelpEarnings", {-50.0f, -657.0f});
  platform::ui::Button& helpBirths = help("OfflineHelpBirths", {-50.0f, -767.0f});

  const PanelArt::LabelledButton doubleUp = PanelArt::Button(
      card, "OfflineDoubleUp", {0.5f, 0.0f}, {0.0f, 250.0f}, {640.0f, 170.0f}, UiPalette::kGold, 52.0f);
  panel._button = doubleUp.button;
  panel._doubleUpText = doubleUp.label;
  // The offer's text is set here too, so the button reads properly before the first reward fills
  // the panel.
  doubleUp.label.SetText(kDoubleUp);

  const PanelArt::LabelledButton collect = PanelArt::Button(
      card, "OfflineCollect", {0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 150.0f}, UiPalette::kGreen, 64.0f);
  collect.label.SetColor(UiPalette::kLight);
  collect.label.SetText("Collect");
  panel._buttonText = collect.label;

  // The callbacks use a plain pointer to the panel. Their subscriptions are kept in the panel's
  // own _clicks, which ties them to its lifetime.
  OfflineIncomePanel* self = &panel;
  panel._clicks.push_back(doubleUp.button.onClick.Subscribe([self] { self->DoubleUpClick(); }));
  panel._clicks.push_back(collect.button.onClick.Subscribe([self] { self->Collect(); }));
  // The address of the button's object is copied into the callback, since the local references end
  // with Build. It tells the pop-up which button to spring from.
  panel._clicks.push_back(helpEarnings.onClick.Subscribe(
      [self, from = &helpEarnings.gameObject()] { self->HelpEarnings(from); }));
  panel._clicks.push_back(
      helpBirths.onClick.Subscribe([self, from = &helpBirths.gameObject()] { self->HelpBirths(from); }));
  panel._clicks.push_back(
      helpTime.onClick.Subscribe([self, from = &helpTime.gameObject()] { self->HelpTime(from); }));
  return panel;
}

}  // namespace brickvale
