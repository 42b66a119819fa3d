#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "progression/MessageObject.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The modal message card over a full-screen curtain: it shows messages one after another, a tap on
// the curtain advancing to the next, and goes away after the last. Rewards, purchases and boosts
// report their results through it, handing them in through MessageCard.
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
  // Whether a card is up, from its first message until the tap after its last.
  bool IsShowing() const;

  // Over the panels, under the tutorial's toast and the loading overlay.
  static constexpr int kCanvasOrder = 20;

  // Builds the card's own kept canvas: the curtain (which takes the advancing tap), the card, its
  // label and its picture.
  static MessageUI& Build();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A second sequence handed in while one runs starts at once and shares the advance flag.
  platform::Task Sequence(std::vector<MessageObject> messages);
  void ShowStep(const MessageObject& message);
  void HideStep();

  platform::Handle<platform::ui::Image> _curtain;
  platform::Handle<platform::ui::Image> _card;
  platform::Handle<platform::ui::Text> _text;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _tapHint;
  platform::Color _curtainVisible;
  platform::Color _curtainNotVisible;
  platform::Color _textVisible;
  platform::Color _textNotVisible;
  bool _showNext = false;
  platform::Subscription _onCurtainClick;
  platform::Subscription _onShowMessages;
};

}  // namespace brickvale
