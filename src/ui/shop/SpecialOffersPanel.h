#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class OfferElement;

// The special offer: one bundle with all income doubled for ever at its heart, what else it holds,
// its price and what it would be worth. While the store's timed offer runs, its time left shows at
// the foot. No payment flow is connected: the buy button says so.
class SpecialOffersPanel : public PanelBase {
 public:
  static inline SpecialOffersPanel* Instance = nullptr;

  // One line of the bundle; an empty title makes the short form.
  struct Line {
    std::string_view image;
    std::string_view title;
    std::string_view text;
    std::optional<int32_t> count;
  };
  static constexpr std::string_view kTitle = "STARTER PACK";
  static constexpr std::string_view kImage = "Boost";
  static constexpr std::string_view kStartText = "Double profits for ever, and more:";
  static constexpr std::array<Line, 3> kLines{{
      {"MultiplierBlue", "All profits <sprite=14>2", "In every city, through every prestige", std::nullopt},
      {"Gold", "", "500 gold", std::nullopt},
      {"MultiplierYellow", "", "<sprite=14>10 profit boost, 30 min", 2},
  }};
  static constexpr std::string_view kPrice = "$9.99";
  static constexpr std::string_view kValue = "Worth $24.99";

  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::GameObject> _startOffer;
  platform::Handle<platform::ui::Text> _startOfferText;
  std::vector<platform::Handle<OfferElement>> _offerElements;
  platform::Handle<platform::GameObject> _endOffer;
  platform::Handle<platform::ui::Text> _endOfferText;
  platform::Handle<platform::ui::Text> _price;
  platform::Handle<platform::GameObject> _value;
  platform::Handle<platform::ui::Text> _valueText;
  platform::Handle<platform::ui::Button> _buyButton;
  platform::Handle<platform::ui::Button> _closeButton;

  // Fills the bundle and opens the panel (closes it when open, as its button would).
  void ShowX2Boost();
  // The bank's offer: not on sale in this version, which the player is told.
  void SshowX2Offline(const platform::GameObject* from = nullptr);
  // The buy button: not on sale in this version.
  void ButtonClick();

  void Hide() override;
  void InstantHide() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Fill();
  // The store's timed offer's time left, or the foot hidden when none runs.
  void ShowTimeLeft();
  platform::Task TimeLeftEverySecond();
  void StopRefreshing();

  platform::TaskHandle _refresher;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
