#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class ParcelManager;
class ParcelsPanel;

// One slot cell of the parcels panel, redrawn every frame from its slot: the empty look, or the
// parcel's name (or its time left), picture and action button, with the advertisement speed-up while
// one is offered.
class ParcelElement : public platform::Component {
 public:
  // What a cell shows for the parcel of one slot.
  struct Look {
    bool empty = true;
    std::string title;
    std::string image;
    std::string buttonText;
    std::string buttonSprite;
    std::string buttonPressedSprite;
    bool showReduce = false;
    std::string reduceText;
  };
  // The look of slot `slot` now; the empty look for a slot the manager does not hold.
  static Look LookOf(ParcelManager& parcels, int32_t slot);

  // The slot it shows; set by the builder.
  int32_t ParcelID = 0;
  platform::Handle<ParcelsPanel> _panel;
  platform::Handle<platform::GameObject> _empty;
  platform::Handle<platform::GameObject> _used;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _buttonText;
  platform::Handle<platform::ui::Button> _button;
  platform::Handle<platform::ui::Button> _reduceButton;
  platform::Handle<platform::ui::Text> _reduceButtonText;

  // The action button: an unlocked parcel is opened at once; any other goes through the parcel's
  // information panel, whose button acts on it.
  void ButtonClick();
  // The speed-up button: asks first ("Unlocking time"); once confirmed, a rewarded video that takes
  // the reduce time off.
  void ReduceClick();
  // Draws the slot now, as every frame does.
  void Redraw();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string _buttonSprite;  // the picture the button was last given
  platform::Subscription _onButton;
  platform::Subscription _onReduce;
};

}  // namespace brickvale
