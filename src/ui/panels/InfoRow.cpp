/*
 * Fills one row from the four city managers. Refresh works out two figures, a maximum and a use
 * for the row's InfoType, writes them to whichever texts are linked, and then colours the second
 * figure and the bar by the use. It runs on enable, to catch up on changes missed while hidden,
 * and again at each change of the citizens.
 */
#include "ui/panels/InfoRow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/BusinessesManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/Colors.h"
#include "foundation/NumbersTools.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The registry's colours, or the palette's while no scene has loaded the registry.
platform::Color TextColour(bool crowded) {
  if (const Colors* colors = Colors::Instance) return crowded ? colors->RedText : colors->Text;
  return crowded ? UiPalette::kBadge : UiPalette::kInk;
}

// "built<size=50> / available".
std::string BuiltOf(int32_t built, size_t available) {
  // 12 built of 40 gives "12<size=50> / 40": the tag is left open, so all that follows the first
  // number takes size 50.
  std::string text = std::to_string(built);
  text += "<size=50> / ";
  text += std::to_string(available);
  return text;
}

std::string Max(const std::string& capacity) {
  std::string text = "MAX ";
  text += capacity;
  return text;
}

}  // namespace

void InfoRow::OnEnable() {
  _onPeopleChanged = PeopleManager::OnPeopleChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void InfoRow::OnDisable() {
  _onPeopleChanged.Reset();
}

void InfoRow::Refresh() {
  HousesManager* houses = HousesManager::Instance;
  BusinessesManager* stores = BusinessesManager::Instance;
  VehiclesManager* cars = VehiclesManager::Instance;
  PeopleManager* people = PeopleManager::Instance;
  // A row needs all four managers, whatever its type; until then it keeps what it last showed.
  if (!houses || !stores || !cars || !people) return;
  const double purchases = people->TotalPurchasesPerSec();
  std::string first;
  std::string second;
  std::string max;
  double use = 0.0;
  // Houses count people, not a rate, so that row alone hides the per-second text.
  bool perSecond = true;
  switch (InfoType) {
    case InfoRowType::Houses:
      first = BuiltOf(houses->HousesBuilt(), houses->HousesAvailableInCurrentCity().size());
      second = PanelParts::Whole(people->People());
      max = Max(PanelParts::Whole(houses->HousesCapacity()));
      use = houses->HousesUtilization();
      perSecond = false;
      break;
    case InfoRowType::Stores:
      first = BuiltOf(stores->BusinessesBuilt(), stores->BusinessesAvailableInCurrentCity().size());
      // Purchases beyond the stores' capacity are not shown as served: 70 wanted with room for 50
      // gives 50.
      second = PanelParts::Rate(std::min(stores->BusinessesCapacity(), purchases));
      max = Max(PanelParts::Rate(stores->BusinessesCapacity()));
      use = stores->BusinessesUtilization();
      break;
    case InfoRowType::Transport:
      first = BuiltOf(cars->VehiclesBuilt(), cars->VehiclesAvailableInCurrentCity().size());
      // The goods moved are held to the tightest of three limits: vehicles for 80, stores for 50
      // and purchases of 70 give 50.
      second =
          PanelParts::Rate(std::min({cars->VehiclesCapacity(), stores->BusinessesCapacity(), purchases}));
      max = Max(PanelParts::Rate(cars->VehiclesCapacity()));
      use = cars->VehiclesUtilization();
      break;
    case InfoRowType::People:
      first = PanelParts::Whole(people->People());
      second = PanelParts::Rate(purchases);
      break;
  }
  if (text1) text1->SetText(std::move(first));
  if (text2) text2->SetText(std::move(second));
  if (perSecText) perSecText->gameObject().SetActive(perSecond);
  if (maxText) {
    maxText->gameObject().SetActive(true);
    // A People row works out no maximum, so the text already there is left alone.
    if (InfoType != InfoRowType::People) maxText->SetText(std::move(max));
  }
  // It has no use either, so its colours and bar stay untouched.
  if (InfoType == InfoRowType::People) return;
  // Nothing built and nobody there gives no use, not NaN.
  const double shown = std::isfinite(use) ? use : 0.0;
  // Exactly 0.8 is not yet crowded. The test uses the unclamped value, while the bar stops at
  // full: a use of 1.3 gives a full red bar.
  const bool crowded = shown > kCrowdedUse;
  if (text2) text2->SetColor(TextColour(crowded));
  if (_utilizationBar) {
    _utilizationBar->SetFillAmount(static_cast<float>(std::clamp(shown, 0.0, 1.0)));
    _utilizationBar->SetColor(crowded ? UiPalette::kBadge : kWhite);
  }
}

}  // namespace brickvale
