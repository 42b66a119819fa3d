/*
 * Turns the economy managers' numbers into the rows of the statistics panel. Data takes one path:
 * Current copies the managers into a State, TextsOf formats that into strings without touching a
 * manager, and FillLabels puts the strings on the labels that Build created. Opening fills the
 * labels and starts a coroutine that fills them again on a timer; the closing methods go through
 * StopRefreshing to end it. HideStatsPanel adds the return to the menu on top of CLoseAll.
 */
#include "ui/menu/StatsPanel.h"

#include <cmath>
#include <cstdio>

#include "economy/BusinessesManager.h"
#include "economy/CaughtPackages.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "foundation/NumbersTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PrestidgeManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

std::string WithoutDecimals(double value) {
  return NumbersTools::FormatedShortTextWithoutDecimals(value);
}

// The bonus reads as a plain whole number, with no grouping and no suffix: "+1250%".
std::string PlainWhole(double value) {
  // Infinity and NaN have no digits to print, so they are left to the shared formatter.
  if (!std::isfinite(value)) return WithoutDecimals(value);
  // The largest finite double, about 1.8e308, has 309 digits before the point, so 400 characters
  // hold every finite value with its sign and terminator.
  char digits[400];
  // Truncating first keeps "%.0f" from rounding up: 1250.7 gives "1250", not "1251".
  std::snprintf(digits, sizeof digits, "%.0f", std::trunc(value));
  return digits;
}

}  // namespace

StatsPanel::Texts StatsPanel::TextsOf(const State& state) {
  Texts texts;
  texts.currentCity = state.cityName + " (" + state.country + ")";
  texts.population = "<sprite=6>" + WithoutDecimals(state.people);
  texts.purchaseValue = "<sprite=3>" + NumbersTools::FormatShort(state.purchaseValue);
  texts.prestigeBonus = '+';
  // 50 points at 25 percent each multiply to 1250, which ends up as "+1250%".
  texts.prestigeBonus += PlainWhole(state.prestigePoints * state.pointPercent);
  texts.prestigeBonus += '%';
  texts.purchasesPerMin = WithoutDecimals(state.purchasesPerSec * 60.0);
  texts.birthsPerHouse = WithoutDecimals(state.birthsPerHousePerMinute);
  texts.cityPurchasesMadeDesc = state.cityName + " PURCHASES MADE";
  texts.cityPurchasesMade = WithoutDecimals(state.cityPurchasesMade);
  texts.packagesCaught = NumbersTools::FormatedShortTextWithoutDecimals(state.packagesCaught);
  texts.prestigeEarnings = "<sprite=3>" + WithoutDecimals(state.prestigeEarnings);
  texts.lifetimeEarnings = "<sprite=3>" + WithoutDecimals(state.lifetimeEarnings);
  texts.prestiges = NumbersTools::FormatedShortTextWithoutDecimals(state.prestiges);
  return texts;
}

std::optional<StatsPanel::State> StatsPanel::Current() {
  const CityManager* cities = CityManager::instance;
  const GameManager* game = GameManager::instance;
  const PeopleManager* people = PeopleManager::Instance;
  const BusinessesManager* businesses = BusinessesManager::Instance;
  const HousesManager* houses = HousesManager::Instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  // All or nothing: one missing manager yields no state at all, so TextsOf never gets a mix of
  // real figures and the zeros a State starts with.
  if (!cities || !cities->CurrentCity || !game || !people || !businesses || !houses || !prestige)
    return std::nullopt;
  State state;
  state.cityName = cities->CurrentCity->Name;
  state.country = cities->CurrentCity->Country;
  state.people = people->People();
  state.purchaseValue = businesses->PurchaseValue();
  state.prestigePoints = prestige->PrestigePoints;
  // The same whole percent the prestige panel shows, so the two never disagree by a rounding.
  state.pointPercent = prestige->PrestigePointPercentValue();
  state.purchasesPerSec = people->TotalPurchasesPerSec();
  state.birthsPerHousePerMinute = houses->BirthsPerHousePerMinute();
  state.cityPurchasesMade = game->CityPurchasesMade;
  state.packagesCaught = CaughtPackages::Current();
  state.prestigeEarnings = game->PrestigeEarnings;
  state.lifetimeEarnings = game->LifetimeEarnigns;
  state.prestiges = prestige->Prestiges;
  return state;
}

void StatsPanel::Awake() {
  Instance = this;
}

void StatsPanel::OnDestroy() {
  _clicks.clear();
  // Another panel may have taken Instance in its own Awake by now, and its pointer must survive
  // this one's destruction.
  if (Instance == this) Instance = nullptr;
}

void StatsPanel::FillLabels() {
  const std::optional<State> state = Current();
  if (!state) return;
  const Texts texts = TextsOf(*state);
  const auto set = [](platform::Handle<platform::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  set(currentCityText, texts.currentCity);
  set(populationText, texts.population);
  set(purchaseValueText, texts.purchaseValue);
  set(prestigeBonusText, texts.prestigeBonus);
  set(puchasesPerMinText, texts.purchasesPerMin);
  set(birthsperhouseText, texts.birthsPerHouse);
  set(cityPurchasesMadeDescText, texts.cityPurchasesMadeDesc);
  set(cityPurchasesMadeText, texts.cityPurchasesMade);
  set(packagesCaughtText, texts.packagesCaught);
  set(prestidgeEarningsText, texts.prestigeEarnings);
  set(lifetimeEarningsText, texts.lifetimeEarnings);
  set(prestidgesText, texts.prestiges);
}

// Acts as a toggle: a call while the panel's object is active goes back to the menu through
// HideStatsPanel. Show forwards here, so its callers get the same toggle.
void StatsPanel::ShowStatsPanel() {
  if (!_panel) return;
  if (_panel->activeSelf()) {
    HideStatsPanel();
    return;
  }
  // Filled before the panel appears, because the refresh loop waits a full interval before its
  // first fill.
  FillLabels();
  PanelBase::Show();
  // An earlier loop has to end before its handle is overwritten; otherwise it would go on filling
  // labels with nothing left to stop it by.
  StopRefreshing();
  _refresher = StartCoroutine(RefreshEverySecond());
}

void StatsPanel::HideStatsPanel() {
  // Without this test, a call on a hidden panel would still open the menu.
  if (hidden()) return;
  CLoseAll();
  if (MenuPanel::Instance) MenuPanel::Instance->Show();
}

void StatsPanel::CLoseAll() {
  StopRefreshing();
  PanelBase::Hide();
}

void StatsPanel::InstantHide() {
  StopRefreshing();
  PanelBase::InstantHide();
}

void StatsPanel::StopRefreshing() {
  if (_refresher) StopCoroutine(_refresher);
  _refresher = {};
}

platform::Task StatsPanel::RefreshEverySecond() {
  // The loop has no end of its own and runs until StopRefreshing. While Current returns nothing,
  // FillLabels changes no label and the loop carries on, so the figures resume by themselves once
  // a city is loaded.
  while (true) {
    co_await platform::WaitForSeconds(kRefreshSeconds);
    FillLabels();
  }
}

StatsPanel& StatsPanel::Build(platform::GameObject& layer) {
  constexpr float kWidth = 960.0f;
  constexpr float kRowWidth = 880.0f;
  constexpr float kRowHeight = 100.0f;
  constexpr float kRowStep = 112.0f;
  constexpr float kFirstRow = -250.0f;
  // Has to match the number of addRow calls below, since the card's height comes from it: 250 + 10
  // * 112 + 50 = 1420.
  constexpr int kRows = 10;
  constexpr float kHeight = -kFirstRow + kRows * kRowStep + 50.0f;
  auto& panel = PanelArt::Panel<StatsPanel>(layer, "StatsPanel", {kWidth, kHeight}, {0.0f, -110.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "StatsTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {660.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("STATS");
  panel.currentCityText = PanelArt::Label(card, "StatsCurrentCity", {0.5f, 1.0f}, {0.0f, -148.0f},
                                          {kRowWidth, 80.0f}, 56.0f, UiPalette::kOrangeDeep, true);
  panel.currentCityText->SetAutoSize(true, 32.0f, 56.0f);

  int row = 0;
  // One cream row: what it is on the left, the figure on the right. A null caption takes a label the
  // panel fills, for the line that names the city.
  const auto addRow = [&](const std::string& name, const char* caption) -> platform::ui::Text& {
    // The counter moves on with each call, so the order of the calls is the order on the card:
    // -250, then -362, down to -1258 for the tenth row.
    const float y = kFirstRow - static_cast<float>(row++) * kRowStep;
    platform::ui::Image& plate = PanelArt::Card(card, "Stats" + name + "Row", {0.5f, 1.0f}, {0.0f, y},
                                                {kRowWidth, kRowHeight}, PanelArt::kRow, 30.0f);
    plate.SetRaycastTarget(false);
    platform::ui::Text& label = PanelArt::Label(
        plate.gameObject(), "Stats" + name + (caption ? "Caption" : "Desc"), {0.0f, 0.5f}, {34.0f, 0.0f},
        {510.0f, 80.0f}, 40.0f, UiPalette::kInk, false, platform::ui::HorizontalAlign::Left);
    label.SetAutoSize(true, 26.0f, 40.0f);
    if (caption) label.SetText(caption);
    // This text depends on the city, so the panel keeps the label for FillLabels to set; fixed
    // captions are written once and not kept.
    if (!caption) panel.cityPurchasesMadeDescText = label;
    platform::ui::Text& value =
        PanelArt::Label(plate.gameObject(), "Stats" + name, {1.0f, 0.5f}, {-34.0f, 0.0f}, {290.0f, 84.0f},
                        48.0f, UiPalette::kInk, true, platform::ui::HorizontalAlign::Right);
    value.SetAutoSize(true, 30.0f, 48.0f);
    return value;
  };
  panel.populationText = addRow("Population", "POPULATION");
  panel.purchaseValueText = addRow("PurchaseValue", "PURCHASE VALUE");
  panel.prestigeBonusText = addRow("PrestigeBonus", "PRESTIGE BONUS");
  panel.puchasesPerMinText = addRow("PurchasesPerMin", "PURCHASES PER MINUTE");
  panel.birthsperhouseText = addRow("BirthsPerHouse", "BIRTHS PER HOUSE / MIN");
  panel.cityPurchasesMadeText = addRow("CityPurchasesMade", nullptr);
  panel.packagesCaughtText = addRow("PackagesCaught", "PACKAGES CAUGHT");
  panel.prestidgeEarningsText = addRow("PrestigeEarnings", "PRESTIGE EARNINGS");
  panel.lifetimeEarningsText = addRow("LifetimeEarnings", "LIFETIME EARNINGS");
  panel.prestidgesText = addRow("Prestiges", "PRESTIGES");

  platform::ui::Button& close = PanelArt::CloseButton(card, "StatsClose");
  StatsPanel* self = &panel;
  // The callback goes to HideStatsPanel rather than Hide, because Hide is CLoseAll and would leave
  // the menu closed.
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->HideStatsPanel(); }));
  return panel;
}

}  // namespace brickvale
