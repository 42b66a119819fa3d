/*
 * Runs one card in two modes over a dimming curtain: a question with a picture and an action
 * button, or a plain help text. Show and ShowText fill in their own texts and set the callback,
 * then Open switches the parts of the other mode off and brings the card up. Both modes share the
 * card's space, so just one set of parts may be active at a time. The action button, the close
 * button and the curtain all end in Hide, but only the action button runs the callback.
 */
#include "ui/panels/ConfirmPopup.h"

#include <utility>

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/audio/SfxManager.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

using platform::ui::HorizontalAlign;
using platform::ui::UiBuilder;

void ConfirmPopup::Awake() {
  Instance = this;
}

void ConfirmPopup::OnDestroy() {
  // The click handlers hold a bare pointer to this pop-up, so their subscriptions must not outlive
  // it.
  _clicks.clear();
  if (Instance == this) Instance = nullptr;
}

void ConfirmPopup::Show(std::string title, std::string top, std::string image, std::string bottom,
                        std::string button, std::function<void()> callback) {
  _title->SetText(std::move(title));
  _topText->SetText(std::move(top));
  // Open(true) leaves the picture as it is, so each question decides it here; an earlier question
  // without a picture, or a help text, may have switched it off.
  _image->gameObject().SetActive(!image.empty());
  if (!image.empty()) _image->SetSprite(std::move(image));
  _bottomText->SetText(std::move(bottom));
  _buttonText->SetText(std::move(button));
  _currentCallback = std::move(callback);
  Open(true);
}

void ConfirmPopup::ShowText(std::string text) {
  _infoText->SetText(std::move(text));
  // Drops the callback of a question this text replaces, so it cannot run from here on.
  _currentCallback = {};
  Open(false);
  if (SfxManager::Instance) SfxManager::Instance->UIPanelInAnimation.Play();
}

// Shared by both modes; the texts and the callback must be set before it is called. It switches
// parts on as well as off, because the last show may have been of the other mode.
void ConfirmPopup::Open(bool question) {
  // A show over a show starts again: the movement still running is finished first.
  _panel->SetActive(false);
  platform::Tweens::KillAll(*_panel);
  for (platform::GameObject* part :
       {_titlePlate.Get(), &_topText->gameObject(), &_bottomText->gameObject(), _button.Get()}) {
    part->SetActive(question);
  }
  if (!question) _image->gameObject().SetActive(false);
  _infoText->gameObject().SetActive(!question);
  _curtain->SetActive(true);
  // The entrance is left to the AnimationsManager when there is one; otherwise the card simply
  // appears in place.
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowInfo(*_panel, {0.0f, 0.0f}, {0.0f, 0.0f});
  } else {
    _panel->SetActive(true);
  }
}

void ConfirmPopup::ButtonClick() {
  // Moved out first: the callback may open the pop-up again with a callback of its own.
  std::function<void()> callback = std::move(_currentCallback);
  // A moved-from std::function may still hold something, so it is emptied outright; a second click
  // then finds nothing to run.
  _currentCallback = {};
  // The pop-up closes before the callback runs. The other way round, a pop-up opened by the
  // callback would be closed again at once.
  Hide();
  if (callback) callback();
}

void ConfirmPopup::Hide() {
  // Hiding a closed pop-up does nothing, so the touch sound is not played for it.
  if (!IsShown()) return;
  _panel->SetActive(false);
  platform::Tweens::KillAll(*_panel);
  _curtain->SetActive(false);
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
}

bool ConfirmPopup::IsShown() const {
  // The card's own active state is the only record of being shown; the curtain is switched along
  // with it.
  return _panel && _panel->activeSelf();
}

ConfirmPopup& ConfirmPopup::Build(platform::GameObject& layer) {
  platform::ui::RectTransform& root = UiBuilder::CreateRect(layer, "ConfirmPopup");
  root.Stretch();
  ConfirmPopup& popup = root.gameObject().AddComponent<ConfirmPopup>();

  // Made before the card so that it lies under it: a tap on the card does not reach the curtain
  // and close the pop-up. The 100 x 100 size does not matter, as Stretch replaces it below.
  platform::ui::Button& curtain = UiBuilder::CreateButton(root.gameObject(), "ConfirmCurtain", {0.5f, 0.5f},
                                                          {}, {100.0f, 100.0f}, UiPalette::kDim);
  // Without this the whole dimming would change shade when pressed.
  curtain.SetTransition(platform::ui::Selectable::Transition::None);
  curtain.GetComponent<platform::ui::RectTransform>()->Stretch();
  curtain.gameObject().SetActive(false);
  popup._curtain = curtain.gameObject();

  platform::ui::Image& card = PanelArt::Card(root.gameObject(), "ConfirmCard", {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {900.0f, 1040.0f}, UiPalette::kCream, 56.0f);
  card.gameObject().SetActive(false);
  popup._panel = card.gameObject();
  platform::GameObject& face = card.gameObject();

  // The title sits on a dark plate: a boost's name draws its multiply sign white.
  platform::ui::Image& plate = PanelArt::Card(face, "ConfirmTitlePlate", {0.5f, 1.0f}, {0.0f, -50.0f},
                                              {640.0f, 120.0f}, UiPalette::kPlate, 40.0f);
  // Taps pass through the plate to the card behind it, which takes them.
  plate.SetRaycastTarget(false);
  popup._titlePlate = plate.gameObject();
  popup._title = PanelArt::Label(plate.gameObject(), "ConfirmTitle", {0.5f, 0.5f}, {}, {600.0f, 110.0f},
                                 68.0f, UiPalette::kLight, true);
  popup._topText = PanelArt::Label(face, "ConfirmTop", {0.5f, 1.0f}, {0.0f, -190.0f}, {780.0f, 70.0f}, 46.0f,
                                   UiPalette::kInk, false);
  platform::ui::Image& picture =
      UiBuilder::CreateImage(face, "ConfirmImage", {0.5f, 1.0f}, {0.0f, -250.0f}, {230.0f, 230.0f},
                             platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // A sprite of any proportions fits inside the 230 x 230 square undistorted.
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  popup._image = picture;
  platform::ui::Text& bottom = PanelArt::Label(face, "ConfirmBottom", {0.5f, 0.0f}, {0.0f, 230.0f},
                                               {800.0f, 280.0f}, 52.0f, UiPalette::kInk, false);
  bottom.SetWrap(true);
  popup._bottomText = bottom;

  const PanelArt::LabelledButton action = PanelArt::Button(face, "ConfirmButton", {0.5f, 0.0f}, {0.0f, 60.0f},
                                                           {480.0f, 140.0f}, UiPalette::kGreen, 60.0f);
  action.label.SetColor(UiPalette::kLight);
  popup._button = action.button.gameObject();
  popup._buttonText = action.label;

  platform::ui::Text& info =
      PanelArt::Label(face, "ConfirmInfo", {0.5f, 0.5f}, {}, {100.0f, 100.0f}, 50.0f, UiPalette::kInk, false);
  // The margins leave 760 x 860 of the 900 x 1040 card for the help text.
  info.rectTransform().Stretch({70.0f, 70.0f}, {70.0f, 110.0f});
  info.SetWrap(true);
  info.SetLineSpacing(1.15f);
  popup._infoText = info;

  platform::ui::Button& close = PanelArt::CloseButton(face, "ConfirmClose");
  ConfirmPopup* self = &popup;
  popup._clicks.push_back(action.button.onClick.Subscribe([self] { self->ButtonClick(); }));
  popup._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  popup._clicks.push_back(curtain.onClick.Subscribe([self] { self->Hide(); }));
  return popup;
}

}  // namespace brickvale
