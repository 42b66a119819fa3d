/*
 * Fills a panel with two texts computed from the economy managers: a buying tip and a line on the
 * city's progress. TipText and CityLine only format the values they are given; CurrentTip and
 * CurrentCityLine gather those values and return nothing when a manager is absent. Show fills both
 * texts before the base class opens the panel, and population changes then refresh the city line
 * alone. Build creates the widgets and stores the handles that the refreshes write to.
 */
#include "ui/tutorial/TutorialInfoPanel.h"

#include "economy/BusinessesManager.h"
#include "economy/City.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/ResearchVariables.h"
#include "economy/VehiclesManager.h"
#include "foundation/NumbersTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

std::string TutorialInfoPanel::TipText(double vehiclesUtilization, double businessesUtilization,
                                       double housesUtilization) {
  std::string tip = kTipPrefix;
  // The first match wins, not the highest value: with vehicles at 0.75 and businesses at 0.95 the
  // tip is still about vehicles. The comparison is strict, so exactly 0.7 does not count as busy.
  if (vehiclesUtilization > kBusyUtilization) return tip + "Buy more <sprite=0>";
  if (businessesUtilization > kBusyUtilization) return tip + "Build more <sprite=1>";
  if (housesUtilization > kBusyUtilization) return tip + "Build more <sprite=8>";
  return tip + "Invite more <sprite=6>";
}

std::string TutorialInfoPanel::CityLine(const City& city, double cityValue, const City* next) {
  std::string line = city.Name;
  line.append(" (").append(city.Country).append(")");
  if (next) {
    line.append("\n").append(NumbersTools::MoneyShort(cityValue));
    line.append(" / ").append(NumbersTools::MoneyShort(next->MinPreviousCityValue));
  }
  return line;
}

std::optional<std::string> TutorialInfoPanel::CurrentTip() {
  const VehiclesManager* vehicles = VehiclesManager::Instance;
  const BusinessesManager* businesses = BusinessesManager::Instance;
  const HousesManager* houses = HousesManager::Instance;
  // One absent manager withholds the whole tip, since a default value in its place could point the
  // player at the wrong purchase.
  if (!vehicles || !businesses || !houses) return std::nullopt;
  return TipText(vehicles->VehiclesUtilization(), businesses->BusinessesUtilization(),
                 houses->HousesUtilization());
}

std::optional<std::string> TutorialInfoPanel::CurrentCityLine() {
  const CityManager* cities = CityManager::instance;
  // The city value is the income of a day: it reads the citizens, the stores, the cars and research.
  if (!cities || !cities->CurrentCity || !GameManager::instance || !ResearchVariables::instance ||
      !PeopleManager::Instance || !HousesManager::Instance || !BusinessesManager::Instance ||
      !VehiclesManager::Instance) {
    // No value, unlike an empty string, makes RefreshCityLine leave the text already on the label.
    return std::nullopt;
  }
  return CityLine(*cities->CurrentCity, cities->CityValue(), cities->NextCity());
}

void TutorialInfoPanel::Awake() {
  Instance = this;
  _subscriptions.push_back(PeopleManager::OnPeopleChanged.Subscribe([this] {
    if (!hidden()) RefreshCityLine();
  }));
}

void TutorialInfoPanel::OnDestroy() {
  // The handlers hold a raw pointer to this panel, so they are dropped before it goes away.
  _subscriptions.clear();
  // Another panel may have put itself in Instance since this one woke; that pointer must survive
  // this panel's end.
  if (Instance == this) Instance = nullptr;
}

void TutorialInfoPanel::Show() {
  // Calling Show on a panel that is already open leaves both texts alone, so the tip does not
  // change while the player reads it.
  if (hidden()) {
    if (const std::optional<std::string> tip = CurrentTip(); tip && _tip) _tip->SetText(*tip);
    RefreshCityLine();
  }
  PanelBase::Show();
}

void TutorialInfoPanel::RefreshCityLine() {
  if (const std::optional<std::string> line = CurrentCityLine(); line && _cityText) _cityText->SetText(*line);
}

TutorialInfoPanel& TutorialInfoPanel::Build(platform::GameObject& layer) {
  constexpr float kWidth = 900.0f;
  // The 820 row leaves 40 on each side of the 900 card; the tip label gives up 60 more and is 760
  // wide.
  constexpr float kRowWidth = 820.0f;
  auto& panel =
      PanelArt::Panel<TutorialInfoPanel>(layer, "TutorialInfoPanel", {kWidth, 700.0f}, {0.0f, -60.0f});
  platform::GameObject& card = *panel._panel;
  PanelParts::Picture(card, "TutorialInfoPicture", {0.5f, 1.0f}, {0.0f, -48.0f}, 170.0f, "QuestionMark");

  platform::ui::Image& tipRow = PanelArt::Card(card, "TutorialInfoTipRow", {0.5f, 1.0f}, {0.0f, -252.0f},
                                               {kRowWidth, 130.0f}, PanelArt::kRow, 36.0f);
  tipRow.SetRaycastTarget(false);
  platform::ui::Text& tip = PanelArt::Label(tipRow.gameObject(), "TutorialInfoTip", {0.5f, 0.5f}, {},
                                            {kRowWidth - 60.0f, 100.0f}, 60.0f, UiPalette::kInk, true);
  tip.SetAutoSize(true, 36.0f, 60.0f);
  panel._tip = tip;

  platform::ui::Text& city =
      PanelParts::Label(card, "TutorialInfoCity", {0.5f, 1.0f}, {0.0f, -418.0f}, {kRowWidth, 220.0f}, 52.0f,
                        UiPalette::kInk, platform::ui::HorizontalAlign::Center, false, true);
  city.SetLineSpacing(1.25f);
  panel._cityText = city;

  platform::ui::Button& close = PanelArt::CloseButton(card, "TutorialInfoClose");
  TutorialInfoPanel* self = &panel;
  // The subscription lives in the panel's own list, so OnDestroy releases it together with the
  // pointer it captured.
  panel._subscriptions.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
