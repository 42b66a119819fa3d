#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace brickvale {

// The heads-up parcels button: opens the parcels panel. A new player does not see it until the first
// parcel arrives (in the first city, before any prestige, with every slot empty); it then appears with
// its badge raised. It lives beside the button, which it switches on and off.
class ParcelIcon : public platform::Component {
 public:
  // The button, with its NotificableObject; GUIManager holds the same object as ParcelsButton.
  platform::Handle<platform::GameObject> _button;
  // The button's drop shadow, a sibling that comes and goes with it.
  platform::Handle<platform::GameObject> _shadow;

  // Whether a player in this state has yet to be shown the button: the first city, no prestige
  // made, every slot empty.
  static bool StaysHidden();

  bool revealed() const { return _revealed; }

 protected:
  void Start() override;

 private:
  platform::Task Watch();

  bool _revealed = false;
  platform::Subscription _onClick;
};

}  // namespace brickvale
