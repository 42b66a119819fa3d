#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ParcelType.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class ParcelManager;

// One parcel explained: its state, its kind, what it holds at least, and the button that acts on it.
// While shown it follows the parcel about seven times a second.
class ParcelInfoPanel : public PanelBase {
 public:
  static inline ParcelInfoPanel* Instance = nullptr;

  // The texts of the panel for one parcel.
  struct Texts {
    std::string header;
    std::string parcelType;
    std::string containsWhat;
    std::string buttonText;
    std::string image;
  };
  // The texts for slot `slot` now; all empty for a slot the manager does not hold.
  static Texts TextsOf(ParcelManager& parcels, int32_t slot);
  // What a parcel of that kind holds at least: "<sprite=25>1" for a common one; empty for no parcel.
  // The gold shown is the least a parcel of the kind gives, as the research and the boosts are.
  static std::string ContainsAtLeast(ParcelType type);

  platform::Handle<platform::ui::Text> _header;
  platform::Handle<platform::ui::Text> _parcelType;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _containsWhat;
  platform::Handle<platform::ui::Text> _buttonText;
  platform::Handle<platform::ui::Button> _button;
  // Back to the four slots.
  platform::Handle<platform::ui::Button> _parcelsButton;

  // Shows slot `slot`, whose button then runs `callback`. Shown already, it follows the new slot
  // rather than closing.
  void ShowParcel(int32_t slot, std::function<void()> callback);
  void Hide() override;
  void InstantHide() override;

  // Follows the parcel now, as the refresh does about seven times a second while it is shown.
  void Refresh();

  int32_t slot() const { return _slot; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task RefreshLoop();
  void StopRefresh();
  void ButtonClick();

  int32_t _slot = 0;
  std::function<void()> _currentCallback;
  platform::TaskHandle _refresh;
  platform::Subscription _onButton;
  platform::Subscription _onParcels;
};

}  // namespace brickvale
