/*
 * Shows one house, store or car with its price, its benefit and the city's use of that kind of
 * capacity, and buys it. A tap in the city sets the kind and plot and opens the panel, or moves it
 * if it is open already. While open it follows changes in people and money, and each change runs
 * Refresh, which reads all figures anew from the managers. Hiding clears the kind and drops those
 * two subscriptions, while the tap subscription lasts as long as the panel.
 */
#include "ui/building/BuildingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "economy/BuildingTaps.h"
#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/MyValues.h"
#include "foundation/NumbersTools.h"
#include "foundation/SpriteFont.h"
#include "foundation/Sprites.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// The English texts of the panel's terms.
constexpr std::string_view kTermCity = "City";
constexpr std::string_view kTermBuy = "Buy";

struct KindTexts {
  std::string_view header;
  std::string_view title;
  // A pointer to a member, not a sprite name: Refresh reads it through Sprites::Instance, so it
  // gets the name held there at that moment.
  std::string Sprites::*picture;
  const char* pictureName;  // the sheet's own name, while no scene points it elsewhere
};

KindTexts TextsOf(BuildingPanel::ObjectType type) {
  switch (type) {
    case BuildingPanel::Store:
      return {"Store", "Purchases", &Sprites::Store, "Store"};
    case BuildingPanel::Car:
      return {"Car", "Supply", &Sprites::Car, "Car"};
    // Also takes None, though Refresh returns before asking for its texts.
    default:
      return {"House", "Citizens", &Sprites::House, "House"};
  }
}

// "<icon>used/capacity", in the figures' own notation.
std::string OfCapacity(std::string_view icon, const std::string& used, const std::string& capacity) {
  std::string text(icon);
  text += used;
  text += '/';
  text += capacity;
  return text;
}

// "+<icon>capacity/SEC".
std::string PerSecond(std::string_view icon, double capacity) {
  std::string text = "+";
  text += icon;
  text += PanelParts::Rate(capacity);
  text += "/SEC";
  return text;
}

// A use of capacity as a bar's fill: none before anything is built (the economy gives NaN then).
float Fill(double use) {
  // The range is held to 0 to 1, so a use of 1.3 gives a full bar.
  return std::isfinite(use) ? static_cast<float>(std::clamp(use, 0.0, 1.0)) : 0.0f;
}

// What the panel shows of one record and of the city's capacity of its kind.
struct Figures {
  // Stays false when a manager is missing or the plot has no record; the buy button and the check
  // mark are then both hidden.
  bool found = false;
  bool built = false;
  double price = 0.0;
  std::string benefit;
  std::string cityUse;
  float use = 0.0f;
};

Figures HouseFigures(int32_t plot) {
  Figures figures;
  HousesManager* houses = HousesManager::Instance;
  PeopleManager* people = PeopleManager::Instance;
  if (!houses || !people) return figures;
  const double capacity = houses->HousesCapacity();
  // The city's figures are filled before the record is looked up, so they show even for a plot
  // without one.
  figures.cityUse =
      OfCapacity(SpriteFont::PEOPLE, PanelParts::Whole(people->People()), PanelParts::Whole(capacity));
  figures.use = Fill(houses->HousesUtilization());
  if (const HouseData* house = houses->HouseByBuildingId(plot)) {
    figures.found = true;
    figures.built = house->Built;
    figures.price = house->BuildCostReduced();
    figures.benefit = OfCapacity(SpriteFont::PEOPLE, PanelParts::Whole(house->PeopleCount),
                                 PanelParts::Whole(house->Capacity()));
  }
  return figures;
}

// Shared by stores and cars, whose records offer the same Built, BuildCostReduced and Capacity.
// The caller must have checked that PeopleManager exists, as it is used here without a test.
template <typename Record>
Figures PurchaseFigures(const Record* record, std::string_view icon, double capacity, double use) {
  Figures figures;
  const double purchases = PeopleManager::Instance->TotalPurchasesPerSec();
  // The used part is capped at the capacity: 12 purchases against a capacity of 8 read as 8/8, not
  // 12/8.
  figures.cityUse =
      OfCapacity(icon, PanelParts::Rate(std::min(purchases, capacity)), PanelParts::Rate(capacity));
  figures.use = Fill(use);
  if (record) {
    figures.found = true;
    figures.built = record->Built;
    figures.price = record->BuildCostReduced();
    figures.benefit = PerSecond(icon, record->Capacity());
  }
  return figures;
}

Figures StoreFigures(int32_t plot) {
  BusinessesManager* stores = BusinessesManager::Instance;
  if (!stores || !PeopleManager::Instance) return {};
  return PurchaseFigures(stores->BusinessByBuildingId(plot), SpriteFont::PURCHASE,
                         stores->BusinessesCapacity(), stores->BusinessesUtilization());
}

Figures CarFigures(int32_t plot) {
  VehiclesManager* cars = VehiclesManager::Instance;
  if (!cars || !PeopleManager::Instance) return {};
  return PurchaseFigures(cars->VehicleByBuildingId(plot), SpriteFont::BOX, cars->VehiclesCapacity(),
                         cars->VehiclesUtilization());
}

Figures FiguresOf(BuildingPanel::ObjectType type, int32_t plot) {
  switch (type) {
    case BuildingPanel::House:
      return HouseFigures(plot);
    case BuildingPanel::Store:
      return StoreFigures(plot);
    case BuildingPanel::Car:
      return CarFigures(plot);
    case BuildingPanel::None:
      break;
  }
  return {};
}

// Multiplies channel by channel, so a white tint leaves the face as it is and a darker one dims
// it.
platform::Color Tinted(platform::Color face, platform::Color tint) {
  return {face.r * tint.r, face.g * tint.g, face.b * tint.b, face.a * tint.a};
}

}  // namespace

void BuildingPanel::Awake() {
  Instance = this;
  // Subscribed from Awake rather than on showing, because a tap has to reach the panel while it is
  // hidden.
  _onTapped = BuildingTaps::OnTapped.Subscribe([this](BuildingTaps::Kind kind, int32_t plot) {
    switch (kind) {
      case BuildingTaps::Kind::House:
        ShowHouse(plot);
        break;
      case BuildingTaps::Kind::Business:
        ShowStore(plot);
        break;
      case BuildingTaps::Kind::Vehicle:
        ShowCar(plot);
        break;
    }
  });
  if (_button) {
    if (auto* buy = _button->GetComponentInChildren<platform::ui::Button>(true))
      _onBuy = buy->onClick.Subscribe([this] { ButtonClick(); });
  }
  if (_closeButton) _onClose = _closeButton->onClick.Subscribe([this] { Hide(); });
}

void BuildingPanel::OnDestroy() {
  Unfollow();
  _onTapped.Reset();
  _onBuy.Reset();
  _onClose.Reset();
  if (Instance == this) Instance = nullptr;
}

void BuildingPanel::ShowHouse(int32_t objectId) {
  ShowObject(House, objectId);
}

void BuildingPanel::ShowStore(int32_t objectId) {
  ShowObject(Store, objectId);
}

void BuildingPanel::ShowCar(int32_t objectId) {
  ShowObject(Car, objectId);
}

void BuildingPanel::ShowObject(ObjectType type, int32_t objectId) {
  // The target is set before Show, since the Refresh inside it reads both fields.
  _objectType = type;
  _objectId = objectId;
  Show();
}

void BuildingPanel::Show() {
  // A tap on another plot or car while the panel is open moves it there: it must neither close nor
  // follow the money a second time.
  if (!hidden()) {
    // Enough to move an open panel: the subscriptions already run, and the new kind and plot are
    // in place.
    Refresh();
    return;
  }
  // Closed by the very tap that asks for a car: open again at once, on the car.
  if (_closedFrame == platform::Time::frameCount() && _panel && _panel->activeSelf())
    PanelBase::InstantHide();
  PanelBase::Show();
  // A panel still sliding out does not open again.
  if (hidden()) return;
  // Followed only once the panel is really open. The events tell of later changes alone, so the
  // Refresh after them fills in the present state.
  _onPeopleChanged = PeopleManager::OnPeopleChanged.Subscribe([this] { Refresh(); });
  _onMoneyChanged = GameManager::OnMoneyChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void BuildingPanel::Hide() {
  // The guard keeps a repeated call from moving _closedFrame on, so it holds the frame of the real
  // closing. Show compares it with the current frame to tell whether the same tap closed the
  // panel.
  if (!hidden()) {
    _objectType = None;
    Unfollow();
    _closedFrame = platform::Time::frameCount();
  }
  PanelBase::Hide();
}

void BuildingPanel::HideToLeft() {
  Hide();
}

void BuildingPanel::InstantHide() {
  // With None set, a Refresh that still arrives returns at once. Unlike Hide, this leaves
  // _closedFrame untouched.
  _objectType = None;
  Unfollow();
  PanelBase::InstantHide();
}

void BuildingPanel::Unfollow() {
  _onPeopleChanged.Reset();
  _onMoneyChanged.Reset();
}

void BuildingPanel::Refresh() {
  if (_objectType == None) return;
  if (_city) _city->SetText(std::string(kTermCity));
  const KindTexts texts = TextsOf(_objectType);
  if (_header) _header->SetText(std::string(texts.header));
  if (_title) _title->SetText(std::string(texts.title));
  if (_picture)
    _picture->SetSprite(Sprites::Instance ? Sprites::Instance->*texts.picture
                                          : std::string(texts.pictureName));

  const Figures figures = FiguresOf(_objectType, _objectId);
  if (_benefit) _benefit->SetText(figures.benefit);
  if (_cityUtilization) _cityUtilization->SetText(figures.cityUse);
  if (_utilization) _utilization->SetFillAmount(figures.use);

  std::string buy(kTermBuy);
  buy += '\n';
  buy += SpriteFont::MONEY;
  buy += NumbersTools::FormatShort(figures.price);
  if (_buy) _buy->SetText(std::move(buy));
  // More plots than records: a plot whose kind is sold out offers nothing and shows no mark.
  if (_button) _button->SetActive(figures.found && !figures.built);
  if (_check) _check->SetActive(figures.found && figures.built);
  if (_buttonImage) {
    // Only the colour depends on the money. The button still takes a tap when the price is too
    // high, and that tap leads to the pop-up in ButtonClick.
    const bool affordable = GameManager::instance && GameManager::instance->Money >= figures.price;
    _buttonImage->SetColor(
        Tinted(UiPalette::kGreen, affordable ? MyValues::ButtonNormalColor : MyValues::ButtonDisabledColor));
  }
}

void BuildingPanel::ButtonClick() {
  // Worked out again at the tap, before the attempt, so the pop-up names the price as it stood
  // then.
  const double price = FiguresOf(_objectType, _objectId).price;
  bool bought = false;
  switch (_objectType) {
    case None:
      return;
    case House:
      // The manager decides whether the purchase goes through; the money is not compared here. A
      // missing manager counts as not bought.
      bought = HousesManager::Instance && HousesManager::Instance->BuildHouse(_objectId);
      break;
    case Store:
      bought = BusinessesManager::Instance && BusinessesManager::Instance->BuildBusiness(_objectId);
      break;
    case Car:
      bought = VehiclesManager::Instance && VehiclesManager::Instance->BuildVehicle(_objectId);
      break;
  }
  if (bought) {
    // Hide also clears the kind and stops following the money, so the panel does not refresh for a
    // purchase already made.
    Hide();
    return;
  }
  // The panel stays open under the pop-up, so the player can try again once the money is there.
  if (SmallPanel::Instance) SmallPanel::Instance->ShowNotEnoughMoney(price, _button.Get());
}

}  // namespace brickvale
