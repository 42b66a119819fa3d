#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "ui/MessageObject.h"

namespace brickvale {

// The modal message card over a full-screen curtain: it shows messages one after another, a tap on
// the curtain advancing to the next, and goes away after the last. Rewards, purchases and boosts
// report their results through it.
class MessageUI : public platform::Component {
 public:
  static inline MessageUI* Instance = nullptr;

  // Raised whenever a sequence is handed in, with its messages in order; the tutorial and tests
  // follow what the player was told through it.
  static inline platform::Event<const std::vector<MessageObject>&> OnMessagesShown;

  void ShowMessage(MessageObject message);
  void ShowMessage(std::string message);
  void ShowMessages(std::vector<MessageObject> messages);
  void ShowMessages(const std::vector<std::string>& messages);

  // Bound to the curtain's button: advances to the next message.
  void CurtainClick();
};

}  // namespace brickvale
