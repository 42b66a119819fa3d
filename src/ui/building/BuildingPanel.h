#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The panel of one plot of the map: which kind of building stands (or would stand) there, what it
// adds, how full the city's capacity of that kind is, and the buy button with the price. It opens on
// a tap on a plot, a building or a parked car, and while open follows the money and the citizens.
class BuildingPanel : public PanelBase {
 public:
  static inline BuildingPanel* Instance = nullptr;

  // What the panel shows: nothing, a house, a store or a car.
  enum ObjectType : int32_t { None = 0, House = 1, Store = 2, Car = 3 };

  platform::Handle<platform::ui::Text> _header;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Text> _benefit;
  platform::Handle<platform::ui::Text> _city;
  platform::Handle<platform::ui::Text> _cityUtilization;
  platform::Handle<platform::ui::Image> _utilization;
  platform::Handle<platform::ui::Text> _buy;
  platform::Handle<platform::GameObject> _button;  // shown only while the building is for sale
  platform::Handle<platform::ui::Image> _buttonImage;
  platform::Handle<platform::GameObject> _check;
  // The kind's picture beside the header.
  platform::Handle<platform::ui::Image> _picture;
  // Closes the panel; a tap outside the interface does too.
  platform::Handle<platform::ui::Button> _closeButton;

  int32_t objectId() const { return _objectId; }
  ObjectType objectType() const { return _objectType; }

  // Opens on that plot (a parking slot for a car). On an open panel they move it to the new plot.
  void ShowHouse(int32_t objectId);
  void ShowStore(int32_t objectId);
  void ShowCar(int32_t objectId);
  // Opens (or, when open, refreshes: the panel has no open button of its own to toggle it).
  void Show() override;
  void Hide() override;
  void HideToLeft() override;
  void InstantHide() override;
  // The buy button: buys the plot's building, or says the money is short.
  void ButtonClick();
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowObject(ObjectType type, int32_t objectId);
  void Unfollow();

  int32_t _objectId = 0;
  ObjectType _objectType = None;
  // The frame the panel last closed in: a tap on a parked car first reaches the panel's own
  // outside-tap close, then the car, so a panel closed in this frame was closed by that same tap.
  int64_t _closedFrame = -1;
  platform::Subscription _onTapped;
  platform::Subscription _onBuy;
  platform::Subscription _onClose;
  platform::Subscription _onPeopleChanged;
  platform::Subscription _onMoneyChanged;
};

}  // namespace brickvale
