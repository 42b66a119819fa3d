#pragma once

#include <vector>

#include "platform/Event.h"
#include "progression/MessageObject.h"

namespace brickvale {

// Where the givers of rewards hand in what the player is to be told: the message card of the
// interface follows this event while it lives and shows the messages one after another. With no card
// (a test's small scene, a city loading) the messages go nowhere.
class MessageCard {
 public:
  static inline platform::Event<const std::vector<MessageObject>&> OnShowMessages;
};

}  // namespace brickvale
