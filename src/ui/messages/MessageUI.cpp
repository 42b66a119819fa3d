/*
 * Plays lists of messages as modal steps over a curtain, one tap to a step. The calls that take a
 * single message or plain strings end up as a list of MessageObject, and a list gets its own
 * Sequence coroutine, which calls ShowStep for a message and then waits for the flag that
 * CurtainClick sets. The tap after the last message leads to HideStep. Build makes the widgets
 * once and they are reused from then on, so a step must settle whatever the one before it left
 * behind.
 */
#include "ui/messages/MessageUI.h"

#include <utility>

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/MessageCard.h"
#include "ui/messages/MessageFades.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// The card's label keeps this far from its edges, and below the picture when there is one.
constexpr float kTextInset = 56.0f;
// The picture hangs 50 below the card's top and is 200 high, so it ends at 250; 270 leaves 20
// clear above the text.
constexpr float kTextBelowPicture = 270.0f;

// Keeps red, green and blue, so a fade between a colour and its transparent twin changes the alpha
// alone.
platform::Color Transparent(platform::Color color) {
  color.a = 0.0f;
  return color;
}

}  // namespace

void MessageUI::Awake() {
  Instance = this;
  _onShowMessages = MessageCard::OnShowMessages.Subscribe(
      [this](const std::vector<MessageObject>& messages) { ShowMessages(messages); });
}

void MessageUI::OnDestroy() {
  // The message handler captures a bare this, so its subscription must not outlive the component.
  // Instance is cleared only while it still points here; a newer MessageUI keeps its place.
  _onShowMessages.Reset();
  _onCurtainClick.Reset();
  if (Instance == this) Instance = nullptr;
}

void MessageUI::ShowMessage(MessageObject message) {
  std::vector<MessageObject> messages;
  messages.push_back(std::move(message));
  ShowMessages(std::move(messages));
}

void MessageUI::ShowMessage(std::string message) {
  ShowMessage(MessageObject(std::move(message)));
}

void MessageUI::ShowMessages(const std::vector<std::string>& messages) {
  std::vector<MessageObject> records;
  records.reserve(messages.size());
  for (const std::string& message : messages) records.emplace_back(message);
  ShowMessages(std::move(records));
}

void MessageUI::ShowMessages(std::vector<MessageObject> messages) {
  // Raised while the list is still whole, because the next line moves it into the coroutine.
  // Sequence takes the list by value, as it needs the messages long after this call has returned.
  OnMessagesShown.Raise(messages);
  StartCoroutine(Sequence(std::move(messages)));
}

void MessageUI::CurtainClick() {
  _showNext = true;
}

bool MessageUI::IsShowing() const {
  // The curtain stands for the whole card: ShowStep enables it even for a message with neither
  // text nor picture, and HideStep disables it at once. Without a curtain the answer is false.
  const platform::ui::Image* curtain = _curtain.Get();
  return curtain && curtain->enabled();
}

platform::Task MessageUI::Sequence(std::vector<MessageObject> messages) {
  // Starting with the flag set shows the first message without a tap. With two messages: the first
  // shows and clears the flag, a tap sets it, the second shows and clears it, and one more tap
  // ends the wait below. An empty list skips both loops and goes straight to HideStep. The flag is
  // a bool, so several taps within one frame count as one.
  _showNext = true;
  size_t next = 0;
  while (next < messages.size()) {
    if (_showNext) {
      ShowStep(messages[next++]);
      _showNext = false;
    } else {
      co_await platform::NextFrame();
    }
  }
  // The tap after the last message closes the card.
  while (!_showNext) co_await platform::NextFrame();
  HideStep();
}

void MessageUI::ShowStep(const MessageObject& message) {
  platform::ui::Text* text = _text.Get();
  platform::ui::Image* image = _image.Get();
  platform::ui::Image* curtain = _curtain.Get();
  platform::ui::Image* card = _card.Get();
  // A hide still fading out would otherwise switch the new content off when it ends.
  if (text) MessageFades::StopTweens(*text);
  if (image) MessageFades::StopTweens(*image);
  if (card) MessageFades::StopTweens(*card);

  if (text) {
    // Only the top inset depends on the picture: the 580 high card leaves the text 468 without one
    // and 254 with one.
    const float top = message.Image.empty() ? kTextInset : kTextBelowPicture;
    text->rectTransform().Stretch({kTextInset, kTextInset}, {kTextInset, top});
    if (message.Message.empty()) {
      text->SetEnabled(false);
    } else {
      text->SetText(message.Message);
      text->SetColor(_textNotVisible);
      text->SetEnabled(true);
      MessageFades::FadeTo(*text, _textVisible, false);
      MessageFades::PopIn(text->transform());
    }
  }
  if (image) {
    if (message.Image.empty()) {
      image->SetEnabled(false);
    } else {
      image->SetSprite(message.Image);
      // The picture uses the text's colours as its tint, so both come in from the same transparent
      // start.
      image->SetColor(_textNotVisible);
      image->SetEnabled(true);
      MessageFades::FadeTo(*image, _textVisible, false);
      MessageFades::PopIn(image->transform());
    }
  }
  if (message.SfxSound) message.SfxSound->Play();
  if (curtain) {
    curtain->SetEnabled(true);
    MessageFades::FadeTo(*curtain, _curtainVisible, false);
  }
  if (platform::ui::Text* hint = _tapHint.Get()) hint->SetEnabled(true);
  // The card behind the content comes only when there is content to carry.
  if (card) {
    // Reads the enabled states set above, so the text and the picture must be settled before the
    // card. With no content the card stays off, but the curtain is up and still takes the tap.
    const bool content = (text && text->enabled()) || (image && image->enabled());
    card->SetEnabled(content);
    if (content) {
      platform::Color from = UiPalette::kPlate;
      from.a = 0.0f;
      card->SetColor(from);
      platform::Color to = UiPalette::kPlate;
      to.a = 1.0f;
      MessageFades::FadeTo(*card, to, false);
    }
  }
}

void MessageUI::HideStep() {
  platform::ui::Text* text = _text.Get();
  platform::ui::Image* image = _image.Get();
  platform::ui::Image* curtain = _curtain.Get();
  platform::ui::Image* card = _card.Get();
  if (text) {
    MessageFades::StopTweens(*text);
    MessageFades::FadeTo(*text, _textNotVisible, true);
  }
  if (image) {
    MessageFades::StopTweens(*image);
    MessageFades::FadeTo(*image, _textNotVisible, true);
  }
  if (card) {
    MessageFades::StopTweens(*card);
    // Starts from the card's present colour, so a card dismissed halfway through its fade-in goes
    // out from there without a jump.
    MessageFades::FadeTo(*card, Transparent(card->color()), true);
  }
  if (curtain) {
    MessageFades::FadeTo(*curtain, _curtainNotVisible, false);
    curtain->SetEnabled(false);
  }
  if (platform::ui::Text* hint = _tapHint.Get()) hint->SetEnabled(false);
}

MessageUI& MessageUI::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("MessagesCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();
  platform::ui::RectTransform& root = UiBuilder::CreateRect(canvas, "MessageUI");
  root.Stretch();
  MessageUI& ui = root.gameObject().AddComponent<MessageUI>();
  // The colours come before the widgets, because the curtain, the picture and the label are
  // created with the transparent ones.
  ui._curtainVisible = UiPalette::kDim;
  ui._curtainNotVisible = Transparent(UiPalette::kDim);
  ui._textVisible = UiPalette::kLight;
  ui._textNotVisible = Transparent(UiPalette::kLight);

  platform::ui::Button& curtainButton = UiBuilder::CreateButton(
      root.gameObject(), "MessageCurtain", {0.5f, 0.5f}, {}, {0.0f, 0.0f}, ui._curtainNotVisible);
  // The curtain's colour belongs to the fades, so the button gets no press effect of its own.
  curtainButton.SetTransition(platform::ui::Selectable::Transition::None);
  auto* curtain = curtainButton.GetComponent<platform::ui::Image>();
  curtain->rectTransform().Stretch();
  curtain->SetEnabled(false);
  ui._curtain = curtain;
  // The click goes through a handle, so a tap that comes after the component is gone finds nothing
  // to call.
  platform::Handle<MessageUI> self(ui);
  ui._onCurtainClick = curtainButton.onClick.Subscribe([self] {
    if (auto* messages = self.Get()) messages->CurtainClick();
  });

  // The card takes no taps: a tap anywhere, on it too, reaches the curtain and advances.
  platform::ui::Image& card = UiBuilder::CreateImage(root.gameObject(), "MessageCard", {0.5f, 0.5f},
                                                     {0.0f, 60.0f}, {840.0f, 580.0f}, UiPalette::kPlate);
  card.SetShape(platform::ui::ShapeKind::RoundedRect, 48.0f);
  card.SetType(platform::ui::Image::Type::Sliced);
  card.SetRaycastTarget(false);
  card.SetEnabled(false);
  ui._card = card;

  platform::ui::Image& picture = UiBuilder::CreateImage(card.gameObject(), "MessageImage", {0.5f, 1.0f},
                                                        {0.0f, -50.0f}, {200.0f, 200.0f}, ui._textNotVisible);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  picture.SetEnabled(false);
  ui._image = picture;

  auto& text = UiBuilder::Create<platform::ui::Text>(card.gameObject(), "MessageText");
  text.rectTransform().Stretch({kTextInset, kTextInset}, {kTextInset, kTextInset});
  text.SetFontSize(96.0f);
  text.SetBold(true);
  text.SetAlignment(platform::ui::HorizontalAlign::Center);
  text.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  text.SetAutoSize(true, 32.0f, 96.0f);
  text.SetColor(ui._textNotVisible);
  text.SetRaycastTarget(false);
  text.SetEnabled(false);
  ui._text = text;

  // Under the card: how to go on.
  auto& hint = UiBuilder::Create<platform::ui::Text>(root.gameObject(), "MessageTapHint");
  // The card is centred at 60 and 580 high, so its lower edge lies at -230; the hint's upper edge
  // lies at -265, 35 below it.
  hint.rectTransform().Place({0.5f, 0.5f}, {0.0f, -300.0f}, {800.0f, 70.0f});
  hint.SetText("Tap to continue");
  hint.SetFontSize(44.0f);
  hint.SetAlignment(platform::ui::HorizontalAlign::Center);
  platform::Color hintColor = UiPalette::kLight;
  hintColor.a = 0.85f;
  hint.SetColor(hintColor);
  hint.SetRaycastTarget(false);
  hint.SetEnabled(false);
  ui._tapHint = hint;
  return ui;
}

}  // namespace brickvale
