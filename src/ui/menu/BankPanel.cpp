/*
 * Shows what the bank does to the offline figures. Show calls SetUp, which takes a State from
 * Current, turns it into strings with TextsOf and writes them to the labels that Build made.
 * TextsOf works from its argument alone, so the wording does not depend on a loaded city. Build
 * has to run first, since it creates the labels and the close button's subscription.
 */
#include "ui/menu/BankPanel.h"

#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/OfflineManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// A figure the bank would double: as it is, then what it becomes, in green.
std::string NowAndDoubled(const std::string& now, const std::string& doubled) {
  return now + "  \u2192  <#4A9E2AFF>" + doubled + "</color>";
}

}  // namespace

BankPanel::Texts BankPanel::TextsOf(const State& state) {
  Texts texts;
  const std::string earnings = NumbersTools::Percents(state.incomeRatio);
  const std::string births = NumbersTools::Percents(state.birthsRatio);
  const std::string maxTime = TimeTools::FormatShort(state.maxOffline, false);
  // An owned bank shows the figures as they are, with no doubled preview beside them.
  if (state.owned) {
    texts.status = "<sprite=15> Your bank is open";
    texts.earnings = earnings;
    texts.births = births;
    texts.maxTime = maxTime;
    return texts;
  }
  texts.status = "Not bought yet";
  // The preview doubles the raw ratio before formatting it: 0.25 is shown next to 0.5.
  texts.earnings = NowAndDoubled(earnings, NumbersTools::Percents(state.incomeRatio * 2.0));
  texts.births = NowAndDoubled(births, NumbersTools::Percents(state.birthsRatio * 2.0));
  // TimeSpan is doubled through its seconds: two hours is 7200, which becomes 14400, or four
  // hours.
  texts.maxTime = NowAndDoubled(
      maxTime,
      TimeTools::FormatShort(platform::TimeSpan::FromSeconds(state.maxOffline.TotalSeconds() * 2.0), false));
  return texts;
}

std::optional<BankPanel::State> BankPanel::Current() {
  const OfflineManager* offline = OfflineManager::Instance;
  if (!offline) return std::nullopt;
  State state;
  // Ownership is read from the multiplier: exactly 1 counts as not bought, anything above it as
  // bought.
  state.owned = offline->BankIncomeMultiplier() > 1.0;
  state.incomeRatio = offline->OfflineIncomeRatio();
  state.birthsRatio = offline->OfflineBirthsRatio();
  state.maxOffline = offline->MaxOfflineTimeSpan();
  return state;
}

void BankPanel::Awake() {
  Instance = this;
}

void BankPanel::OnDestroy() {
  // Drops the close button's handler, which holds a raw pointer to this panel.
  _clicks.clear();
  // Clears the pointer only if it is still this panel's, so a newer instance keeps its place.
  if (Instance == this) Instance = nullptr;
}

void BankPanel::SetUp() {
  const std::optional<State> state = Current();
  // With no offline manager the labels keep their earlier texts, and Show still goes on to the
  // base class.
  if (!state) return;
  const Texts texts = TextsOf(*state);
  if (_statusText) _statusText->SetText(texts.status);
  if (_earningsText) _earningsText->SetText(texts.earnings);
  if (_birthsText) _birthsText->SetText(texts.births);
  if (_maxTimeText) _maxTimeText->SetText(texts.maxTime);
}

void BankPanel::Show() {
  // The texts are set before the base class acts, so the panel opens with current figures.
  SetUp();
  PanelBase::Show();
}

BankPanel& BankPanel::Build(platform::GameObject& layer) {
  constexpr float kWidth = 900.0f;
  constexpr float kRowWidth = 820.0f;
  constexpr float kRowHeight = 100.0f;
  constexpr float kRowStep = 112.0f;
  constexpr float kFirstRow = -648.0f;
  constexpr int kRows = 3;
  // The height runs from the card's top to below the last row: 648 + 2 * 112 + 100 + 56 = 1028.
  // kRows has to match the number of addRow calls below, or the card ends too early or too late.
  constexpr float kHeight = -kFirstRow + (kRows - 1) * kRowStep + kRowHeight + 56.0f;
  auto& panel = PanelArt::Panel<BankPanel>(layer, "BankPanel", {kWidth, kHeight}, {0.0f, -60.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "BankTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("BANK");
  PanelParts::Picture(card, "BankPicture", {0.5f, 1.0f}, {0.0f, -140.0f}, 230.0f, "Bank");
  panel._statusText = PanelArt::Label(card, "BankStatus", {0.5f, 1.0f}, {0.0f, -386.0f}, {800.0f, 76.0f},
                                      52.0f, UiPalette::kOrangeDeep, true);
  PanelParts::Label(card, "BankDescription", {0.5f, 1.0f}, {0.0f, -466.0f}, {780.0f, 150.0f}, 40.0f,
                    UiPalette::kInk, platform::ui::HorizontalAlign::Center, false, true)
      .SetText("Bought once in the shop, the bank doubles what your city makes while you are away.");

  int row = 0;
  const auto addRow = [&](const std::string& name, const char* caption) -> platform::ui::Text& {
    // The counter is captured by reference and moves on with each call, so the rows land at -648,
    // -760 and -872.
    const float y = kFirstRow - static_cast<float>(row++) * kRowStep;
    platform::ui::Image& plate = PanelArt::Card(card, "Bank" + name + "Row", {0.5f, 1.0f}, {0.0f, y},
                                                {kRowWidth, kRowHeight}, PanelArt::kRow, 30.0f);
    plate.SetRaycastTarget(false);
    platform::ui::Text& label =
        PanelArt::Label(plate.gameObject(), "Bank" + name + "Caption", {0.0f, 0.5f}, {34.0f, 0.0f},
                        {396.0f, 80.0f}, 40.0f, UiPalette::kInk, false, platform::ui::HorizontalAlign::Left);
    label.SetAutoSize(true, 28.0f, 40.0f);
    label.SetText(caption);
    platform::ui::Text& value =
        PanelArt::Label(plate.gameObject(), "Bank" + name, {1.0f, 0.5f}, {-34.0f, 0.0f}, {340.0f, 84.0f},
                        46.0f, UiPalette::kInk, true, platform::ui::HorizontalAlign::Right);
    // Long values, such as a figure with its doubled preview, shrink down to size 28 to fit the
    // 340 wide label.
    value.SetAutoSize(true, 28.0f, 46.0f);
    return value;
  };
  panel._earningsText = addRow("Earnings", "OFFLINE EARNINGS");
  panel._birthsText = addRow("Births", "BIRTHS WHILE AWAY");
  panel._maxTimeText = addRow("MaxTime", "MAX OFFLINE TIME");

  platform::ui::Button& close = PanelArt::CloseButton(card, "BankClose");
  BankPanel* self = &panel;
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
