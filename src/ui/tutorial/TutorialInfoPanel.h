#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

struct City;

// The tip panel of the tutorial's icon: what to buy next, read from which part of the city is the
// most crowded, and where the city stands on the way to the next one. The city line follows the
// population while the panel is open.
class TutorialInfoPanel : public PanelBase {
 public:
  static inline TutorialInfoPanel* Instance = nullptr;

  // Above this utilisation a kind of building is the one to add.
  static constexpr double kBusyUtilization = 0.7;
  static constexpr const char* kTipPrefix = "<#FF0000FF>TIP: </color>";

  platform::Handle<platform::ui::Text> _tip;
  platform::Handle<platform::ui::Text> _cityText;

  // The tip for these utilisations, checked in this order: vehicles, businesses, houses; citizens
  // when none is busy.
  static std::string TipText(double vehiclesUtilization, double businessesUtilization,
                             double housesUtilization);
  // "Name (Country)", then on a second line the city value over the next city's threshold when there
  // is a next city.
  static std::string CityLine(const City& city, double cityValue, const City* next);
  // Both texts from the running city; empty while a manager they read is absent (a city changing).
  static std::optional<std::string> CurrentTip();
  static std::optional<std::string> CurrentCityLine();

  void Show() override;
  // The city line afresh from the running city; nothing while it is absent.
  void RefreshCityLine();

  // The panel on the panels' layer, closed.
  static TutorialInfoPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
