/*
 * Drives a general pop-up with a title, texts, a picture and one action button, and builds the
 * shortage and parcel pop-ups on top of it. Each variant goes through Show, which replaces the
 * texts and the stored callback and then pops the panel in. A parcel pop-up also starts a
 * coroutine that rewrites its content until Show or Hide stops it. Awake has to run first, since
 * it connects the buttons and sets Instance.
 */
#include "ui/panels/SmallPanel.h"

#include <utility>

#include "foundation/SpriteFont.h"
#include "foundation/Sprites.h"
#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Parcel.h"
#include "progression/ParcelManager.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr float kCurtainFadeSeconds = 0.3f;

// Takes a pointer to a member, so the field is read only once the Sprites instance is known to
// exist; without one the fallback name is used.
std::string SpriteOr(const std::string Sprites::*field, const char* fallback) {
  return Sprites::Instance ? Sprites::Instance->*field : std::string(fallback);
}

std::string NotEnough(std::string_view icon) {
  std::string text = "Not enough ";
  text += icon;
  return text;
}

}  // namespace

void SmallPanel::Awake() {
  Instance = this;
  if (_button) _onButton = _button->onClick.Subscribe([this] { ButtonClick(); });
  if (_closeButton) _onClose = _closeButton->onClick.Subscribe([this] { Hide(); });
  // The curtain is held as an image because its colour is faded; taps on it close the pop-up only
  // if its object also carries a button.
  if (_curtain) {
    if (auto* tap = _curtain->gameObject().GetComponent<platform::ui::Button>())
      _onCurtain = tap->onClick.Subscribe([this] { Hide(); });
    _curtain->gameObject().SetActive(false);
  }
  if (_panel) _panel->SetActive(false);
}

void SmallPanel::OnDestroy() {
  _onButton.Reset();
  _onClose.Reset();
  _onCurtain.Reset();
  if (Instance == this) Instance = nullptr;
}

bool SmallPanel::IsShown() const {
  return _panel && _panel->activeSelf();
}

void SmallPanel::Show(std::string title, std::string top, std::string img, std::string bottom,
                      std::string button, std::function<void()> callback, const platform::GameObject* from) {
  // A parcel's refresh would otherwise keep writing its texts over the new ones.
  StopRefresh();
  if (_title) _title->SetText(std::move(title));
  if (_topText) _topText->SetText(std::move(top));
  if (_bottomText) _bottomText->SetText(std::move(bottom));
  if (_buttonText) _buttonText->SetText(std::move(button));
  if (_image) {
    // An empty sprite name hides the picture instead of leaving the previous one in place.
    _image->gameObject().SetActive(!img.empty());
    if (!img.empty()) _image->SetSprite(std::move(img));
  }
  _currentCallback = std::move(callback);
  PopIn(from);
}

void SmallPanel::PopIn(const platform::GameObject* from) {
  if (!_panel) return;
  // A pop-up still popping in starts over from the tapped button.
  platform::Tweens::KillAll(*_panel, true);
  _panel->SetActive(false);
  platform::Vector2 start{0.0f, 0.0f};
  const auto* space =
      _panel->Parent() ? _panel->Parent()->GetComponent<platform::ui::RectTransform>() : nullptr;
  const auto* origin = from ? from->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (space && origin) start = space->ScreenToLocal(origin->position());
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowInfo(*_panel, start, {0.0f, 0.0f});
  } else {
    _panel->SetActive(true);
  }
  if (_curtain) {
    platform::ui::Image& dim = *_curtain;
    // A fade left from an earlier opening would go on writing the colour, so it is stopped before
    // the alpha is reset.
    platform::Tweens::KillAll(dim);
    dim.gameObject().SetActive(true);
    // Starts from the dim colour at zero alpha, so only the opacity changes during the fade.
    dim.SetColor({UiPalette::kDim.r, UiPalette::kDim.g, UiPalette::kDim.b, 0.0f});
    platform::Tweens::Color(dim, UiPalette::kDim, kCurtainFadeSeconds).SetEase(platform::Ease::OutQuint);
  }
}

// The amount is ignored; the text only names what is short. The button raises an event and leaves
// the response to its subscribers.
void SmallPanel::ShowNotEnoughMoney(double, const platform::GameObject* from) {
  Show(
      "SORRY", "", SpriteOr(&Sprites::Money, "Money"), NotEnough(SpriteFont::MONEY), "MORE MONEY",
      [] { OnMoreMoneyPressed.Raise(); }, from);
}

void SmallPanel::ShowNotEnoughGold(int32_t, const platform::GameObject* from) {
  Show(
      "SORRY", "", SpriteOr(&Sprites::Gold, "Gold"), NotEnough(SpriteFont::GOLD), "To Shop",
      [] { OnToShopPressed.Raise(); }, from);
}

// Show has to come first: it stops the refresh of a previous parcel and blanks the texts that
// ShowParcelContent then fills. If the slot has no parcel, the pop-up stays open with just its
// title and callback, and no refresh starts.
void SmallPanel::ShowParcel(int32_t slot, std::string title, std::function<void()> callback,
                            const platform::GameObject* from) {
  Show(std::move(title), "", "", "", "", std::move(callback), from);
  if (!ShowParcelContent(slot)) return;
  _refresh = StartCoroutine(RefreshParcel(slot));
  _refreshing = true;
}

bool SmallPanel::ShowParcelContent(int32_t slot) {
  ParcelManager* parcels = ParcelManager::Instance;
  // With four parcels, slots 0 to 3 pass and -1 or 4 return false before anything is touched.
  if (!parcels || slot < 0 || slot >= static_cast<int32_t>(parcels->Parcels.size())) return false;
  Parcel& parcel = parcels->Parcels[static_cast<size_t>(slot)];
  // The status is read again on every call, so an open pop-up moves from the countdown to the Open
  // button once the parcel reports itself unlocked.
  const ParcelStatus status = parcel.ParcelStatus();
  if (_image) {
    _image->gameObject().SetActive(true);
    _image->SetSprite(parcels->ImageByParcel(parcel));
  }
  std::string bottom;
  std::string button;
  if (status == ParcelStatus::Unlocked) {
    bottom = "Parcel Unlocked.";
    button = "Open";
  } else {
    bottom = status == ParcelStatus::Unlocking ? TimeTools::FormatShort(parcel.EndTimeSpan(), true)
                                               : std::string("Another unlock in progress");
    button = "Unlcok now\n";
    button += SpriteFont::GOLD;
    button += std::to_string(parcel.InstantBuyPrice());
  }
  if (_bottomText) _bottomText->SetText(std::move(bottom));
  if (_buttonText) _buttonText->SetText(std::move(button));
  return true;
}

// Waits before the first rewrite because ShowParcel has just filled the content. The loop has no
// exit of its own and runs until StopRefresh ends it.
platform::Task SmallPanel::RefreshParcel(int32_t slot) {
  while (true) {
    co_await platform::NextSlowStep{};
    ShowParcelContent(slot);
  }
}

// The flag records whether _refresh holds a running coroutine, so calling this with none running
// does nothing.
void SmallPanel::StopRefresh() {
  if (!_refreshing) return;
  StopCoroutine(_refresh);
  _refreshing = false;
}

void SmallPanel::ButtonClick() {
  // The callback may show the pop-up again; keep it alive past that.
  std::function<void()> callback = std::move(_currentCallback);
  // Hiding comes before the callback; the other way round, it would close a pop-up that the
  // callback had just opened.
  Hide();
  if (callback) callback();
}

// Closes without running the callback, so the close button and the curtain dismiss the pop-up
// without taking its action.
void SmallPanel::Hide() {
  StopRefresh();
  if (_panel) {
    platform::Tweens::KillAll(*_panel, true);
    _panel->SetActive(false);
  }
  if (_curtain) {
    platform::Tweens::KillAll(*_curtain);
    _curtain->gameObject().SetActive(false);
  }
}

}  // namespace brickvale
