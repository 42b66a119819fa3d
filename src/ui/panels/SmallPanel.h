#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The small pop-up many panels share: a title, a picture, two texts and one action button over a
// dimming curtain of its own. It pops in from the button that opened it. One per game; its parts
// are set by the interface's builder before it wakes.
class SmallPanel : public platform::Component {
 public:
  static inline SmallPanel* Instance = nullptr;

  // The player asked for more money, or for gold, from a pop-up that said they were short. The boosts
  // shop and the shop open on these; the pop-up does not know them.
  static inline platform::Event<> OnMoreMoneyPressed;
  static inline platform::Event<> OnToShopPressed;

  platform::Handle<platform::ui::Image> _curtain;
  platform::Handle<platform::GameObject> _panel;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Text> _topText;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _bottomText;
  platform::Handle<platform::ui::Text> _buttonText;
  platform::Handle<platform::ui::Button> _button;
  platform::Handle<platform::ui::Button> _closeButton;

  // Fills the pop-up and pops it in from `from` (the tapped button; the centre when none). An empty
  // `img` hides the picture. Whatever the pop-up showed before is dropped, its refresh included.
  void Show(std::string title, std::string top, std::string img, std::string bottom, std::string button,
            std::function<void()> callback, const platform::GameObject* from = nullptr);
  // The pop-up of a parcel slot (0 to 3), refreshed on the low-rate loop while it is up: the time left
  // counts down and the texts change when the parcel finishes. `title` names the parcel's kind. The
  // slot is looked up at each refresh, so a parcel list rebuilt by a load is never read stale.
  void ShowParcel(int32_t slot, std::string title, std::function<void()> callback,
                  const platform::GameObject* from = nullptr);
  // "SORRY": the money is short. The button opens the boosts shop. The price is not shown.
  void ShowNotEnoughMoney(double price, const platform::GameObject* from = nullptr);
  // "SORRY": the gold is short. The button opens the shop. The price is not shown.
  void ShowNotEnoughGold(int32_t price, const platform::GameObject* from = nullptr);
  // Runs the callback, then hides.
  void ButtonClick();
  void Hide();

  bool IsShown() const;
  // Whether a parcel refresh runs: at most one, and only while a parcel pop-up is up.
  bool RefreshRunning() const { return _refreshing; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopRefresh();
  void PopIn(const platform::GameObject* from);
  // False, leaving the content as it is, while the parcels' manager or the slot is absent.
  bool ShowParcelContent(int32_t slot);
  platform::Task RefreshParcel(int32_t slot);

  std::function<void()> _currentCallback;
  platform::TaskHandle _refresh;
  bool _refreshing = false;
  platform::Subscription _onButton;
  platform::Subscription _onClose;
  platform::Subscription _onCurtain;
};

}  // namespace brickvale
