/*
 * Shows a text in a small box low on the screen and fades it out by itself. Build creates the box
 * with children named "Text" and "Bkg", OnInitialize looks them up by those names and remembers
 * their colours, and Show restarts the Fade coroutine, which works out its alphas from the
 * remembered colours. Fade deactivates the box's object when it runs out.
 */
#include "ui/messages/MessageBox.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/panels/UiPalette.h"

namespace tessel {

MessageBox& MessageBox::Build() {
  platform::GameObject& canvas =
      platform::ui::UiBuilder::CreateCanvas("MessageBoxCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<brickvale::DontDestroyOnLoad>();
  platform::ui::RectTransform& box = platform::ui::UiBuilder::CreateRect(canvas, kClassName);
  box.Place({0.5f, 0.0f}, {0.0f, 420.0f}, {760.0f, 120.0f});
  platform::ui::Image& background = platform::ui::UiBuilder::CreateImage(
      box.gameObject(), "Bkg", {0.5f, 0.5f}, {}, {760.0f, 120.0f}, brickvale::UiPalette::kPlate);
  background.SetShape(platform::ui::ShapeKind::RoundedRect, 40.0f);
  background.SetType(platform::ui::Image::Type::Sliced);
  background.SetRaycastTarget(false);
  auto& text = platform::ui::UiBuilder::Create<platform::ui::Text>(box.gameObject(), "Text");
  text.rectTransform().Stretch({32.0f, 12.0f}, {32.0f, 12.0f});
  text.SetFontSize(40.0f);
  text.SetAlignment(platform::ui::HorizontalAlign::Center);
  text.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  // Rich text is off so that markup characters in a message appear as written.
  text.SetRichText(false);
  text.SetColor(brickvale::UiPalette::kLight);
  text.SetRaycastTarget(false);
  return box.gameObject().AddComponent<MessageBox>();
}

bool MessageBox::OnInitialize() {
  if (!_text) {
    if (platform::GameObject* child = gameObject().FindChild("Text"))
      _text = child->GetComponent<platform::ui::Text>();
  }
  if (!_background) {
    if (platform::GameObject* child = gameObject().FindChild("Bkg")) {
      _background = child->GetComponent<platform::ui::Image>();
    }
  }
  // The colours are taken here, before a fade has lowered their alpha, because Fade scales down
  // from them each time.
  if (_text) _textBackgroundColor = _text->color();
  if (_background) _backgroundColor = _background->color();
  _showing = false;
  gameObject().SetActive(false);
  return true;
}

void MessageBox::Show(const std::string& text, float /*delay*/) {
  if (!_text || !_background) {
    gameObject().SetActive(false);
    return;
  }
  platform::Color opaque = _textBackgroundColor;
  opaque.a = 1.0f;
  _text->SetColor(opaque);
  _text->SetText(text);
  _background->SetColor(_backgroundColor);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // An older fade left running would keep lowering the alpha and hide the new text at its own end.
  if (_fade) StopCoroutine(_fade);
  _fade = StartCoroutine(Fade());
}

platform::Task MessageBox::Fade() {
  _showing = true;
  float countdown = SHOW_TIME_MAX;
  while (countdown > 0.0f) {
    // Both parts go from their full strength down to nothing as the countdown runs out.
    if (auto* text = _text.Get()) {
      platform::Color color = text->color();
      // The 0.5 is one over SHOW_TIME_MAX: with 2 seconds left the factor is 1, with 1 second left
      // it is 0.5. Changing that constant means changing this factor and the background's below.
      color.a = _textBackgroundColor.a * countdown * 0.5f;
      text->SetColor(color);
    }
    if (auto* background = _background.Get()) {
      platform::Color color = _backgroundColor;
      color.a = _backgroundColor.a * countdown * 0.5f;
      background->SetColor(color);
    }
    co_await platform::NextFrame();
    countdown -= static_cast<float>(platform::Time::deltaTime());
  }
  _showing = false;
  // Cleared so that the next Show does not try to stop a fade that has already ended.
  _fade = {};
  gameObject().SetActive(false);
}

}  // namespace tessel
