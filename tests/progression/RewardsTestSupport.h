/*
 * Records the messages announced while an object of this class lives, so a test creates it before
 * the action and reads it afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Subscription.h"
#include "progression/MessageObject.h"
#include "ui/messages/MessageUI.h"

namespace brickvale::testing {

// What the message card was handed, message by message, while it lives.
class MessagesSeen {
 public:
  MessagesSeen()
      : _shown(MessageUI::OnMessagesShown.Subscribe([this](const std::vector<MessageObject>& messages) {
          for (const MessageObject& message : messages) this->messages.push_back(message);
        })) {}

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageObject& message : messages) texts.push_back(message.Message);
    return texts;
  }

  std::vector<MessageObject> messages;

 private:
  // Declared after the list, so it is destroyed first and its callback cannot write into a list
  // already gone.
  platform::Subscription _shown;
};

}  // namespace brickvale::testing
