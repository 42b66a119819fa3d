#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "ui/panels/PanelBase.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace platform

namespace brickvale {

class FlagsScroller;
struct City;

// The list of cities on a strip of flags, one page a city: the page city's name, purchase value and
// building slots, the city value with its help, and what the player can do about the page city: it
// is the current or a previous one, the value needed to discover it, the value needed to move on, or
// the sell button, which always moves on to the very next city. Opened by a tap on the map's flag.
class CityPanel : public PanelBase {
 public:
  static inline CityPanel* Instance = nullptr;
  // Written the first time the panel opens; once it is there, the player needs no guidance to it.
  static constexpr const char* kShownKey = "CityPanel";
  static constexpr const char* kHelpText =
      "This is your city value. It is based on the rate your city earns money and grows. It does not "
      "include cash.";
  // Seconds between the loading overlay covering the screen and the move to the next city.
  static constexpr double kSellDelay = 0.4;

  // Set by the builder before the panel wakes.
  platform::Handle<platform::ui::ScrollRect> _flagsScroll;
  platform::Handle<FlagsScroller> _flagsScroller;
  platform::Handle<platform::GameObject> _smallFlagsContainer;
  std::string _bigFlagTemplate;  // template names; each copy holds an image
  std::string _smallFlagTemplate;
  std::string _unknownCityFlag;  // sprite name
  platform::Handle<platform::ui::Text> _cityNameText;
  platform::Handle<platform::ui::Text> _purchaseValueText;
  platform::Handle<platform::ui::Text> _cityValueText;
  platform::Handle<platform::ui::Text> _sellButtonText;
  platform::Handle<platform::ui::Text> _sellInfoText;
  platform::Handle<platform::ui::Text> _buildingsInfoText;
  platform::Handle<platform::ui::Button> _sellButton;
  // What shows and hides with the sell button (its holder, with its shadow); the button when unset.
  platform::Handle<platform::GameObject> _sellButtonHolder;
  platform::Handle<platform::ui::Button> _helpButton;

  // The flags by city index, once made.
  std::vector<platform::Handle<platform::ui::Image>> flags;
  std::vector<platform::Handle<platform::ui::Image>> smallFlags;

  void Show() override;
  void Hide() override;
  void InstantHide() override;
  // Shows the city with that id on the page (the strip calls it when its page changes).
  void SetUpCity(int32_t cityID);
  // The sell button: covers the screen with the next city's name and flag and moves on to it; only
  // the refusal sound while moving on is not possible.
  void Prestige();
  // The help button next to the city value.
  void HelpValue();

  // The page city against the current one; false while either is unknown.
  bool IsPreviousCity() const;
  bool IsCurrentCity() const;
  bool IsNextCity() const;
  std::optional<int32_t> PageCityID() const { return _currenCityInPanel; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task StartUp();
  platform::Task RefreshLoop();
  platform::Task SellCity(int32_t fromCityID);
  void StopRefresh();
  void CreateFlags();
  // Every flag shows its city's flag once discovered, the unknown flag before.
  void RevealFlags();
  void GoToCity(int32_t cityID);
  // The page city's line under the figures: the sell button or an information line.
  void SetUpSellLine();
  void ShowSellButton(bool shown);
  const City* PageCity() const;

  bool _flagsInstantiated = false;
  std::optional<int32_t> _currenCityInPanel;  // by id: the city records die with each city scene
  bool _selling = false;
  int _setUps = 0;  // pages set up so far
  platform::TaskHandle _refresh;
  platform::Subscription _onFlagTap;
  platform::Subscription _onPageChanged;
  platform::Subscription _onSell;
  platform::Subscription _onHelp;
};

}  // namespace brickvale
