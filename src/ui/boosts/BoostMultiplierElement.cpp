/*
 * One row of the boosts shop for one profit boost, which is used when the player owns some and
 * sold for gold otherwise. Setup stores the boost's id, and each method looks the boost up afresh
 * instead of keeping a pointer to it. A click on an owned boost uses it at once; a click on a
 * price goes through the small pop-up to Confirmed. Refresh runs after either succeeds, so the row
 * switches between price and stock by itself.
 */
#include "ui/boosts/BoostMultiplierElement.h"

#include <string>

#include "economy/GoldManager.h"
#include "foundation/TimeTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/MultiplierBoost.h"
#include "progression/MultipliersManager.h"
#include "progression/RewardTools.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// Without a gold manager the player counts as having 0, so any boost with a price above 0 is out
// of reach.
int32_t Gold() {
  return GoldManager::instance ? GoldManager::instance->Gold : 0;
}

}  // namespace

void BoostMultiplierElement::OnDestroy() {
  // Drops the click handler, which holds a bare pointer to this row.
  _clicks.clear();
}

void BoostMultiplierElement::Setup(int32_t boostId) {
  _boostId = boostId;
  Refresh();
}

// Null when there is no manager, when the id is negative, or when the lookup finds nothing;
// callers have to check. A result that is not null also proves that the manager exists, and Click
// and Confirmed rely on that.
MultiplierBoost* BoostMultiplierElement::Boost() const {
  return MultipliersManager::Instance && _boostId >= 0 ? MultipliersManager::Instance->BoostById(_boostId)
                                                       : nullptr;
}

void BoostMultiplierElement::Refresh() {
  const MultiplierBoost* boost = Boost();
  // A boost that is no longer for sale stays listed while the player still owns some, so the stock
  // can be used up.
  const bool listed = boost && (boost->BuyAble || boost->AmountOwned > 0);
  // The row hides itself here, so it cannot count on its own callbacks to return; Refresh or Setup
  // has to be called from outside.
  gameObject().SetActive(listed);
  if (!listed) return;
  _timeText->SetText(TimeTools::FormatShort(boost->Duration(), true));
  _multiplierText->SetText(boost->MultiplierString());
  _image->SetSprite(RewardTools::MultiplierSprite(*boost));
  // Owning comes before buying: with 2 in stock the button reads "Use (2)", and the price returns
  // once the stock is 0.
  const bool owned = boost->AmountOwned > 0;
  _buttonText->SetText(owned ? "Use (" + std::to_string(boost->AmountOwned) + ")"
                             : PanelParts::GoldPrice(boost->Price));
  const std::string sprite = owned ? kUseButtonSprite : kBuyButtonSprite;
  _buttonImage->SetSprite(sprite);
  // The warm tint only under a price: the gold icon needs it, "Use" reads best on the plain green.
  _buttonImage->SetColor(owned ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : PanelArt::kButtonTint);
  // The pressed picture's name is the normal one plus "Pressed", so a new button sprite needs a
  // partner named that way.
  _button->SetSprites(sprite, sprite + "Pressed", "");
}

void BoostMultiplierElement::Click() {
  MultiplierBoost* boost = Boost();
  if (!boost) return;
  if (boost->AmountOwned > 0) {
    // A refused use ends here, with no sound, message or change to the row.
    if (!MultipliersManager::Instance->UseMultiplier(*boost)) return;
    RewardTools::Play(&SfxManager::UIButtonTouch);
    RewardTools::ShowMessage(
        MessageObject("Bought:\n" + boost->MultiplierStringWhite(), RewardTools::MultiplierSprite(*boost)));
    Refresh();
    return;
  }
  RewardTools::Play(&SfxManager::UIButtonTouch);
  if (!SmallPanel::Instance) return;
  // Too little gold leads to the pop-up about the shortage, and the purchase question is never
  // asked.
  if (Gold() < boost->Price) {
    if (SmallPanel::Instance) SmallPanel::Instance->ShowNotEnoughGold(boost->Price, &_button->gameObject());
    return;
  }
  // The pop-up can outlast this row, so its callback goes through a handle and does nothing once
  // the row is gone.
  platform::Handle<BoostMultiplierElement> self(*this);
  SmallPanel::Instance->Show(
      boost->MultiplierStringWhite(), "Confirm purchase", RewardTools::MultiplierSprite(*boost),
      "Boost: " + boost->MultiplierString() + "\nDuration: " + TimeTools::FormatLong(boost->Duration()) +
          "\nCost: " + PanelParts::GoldPrice(boost->Price),
      "Buy",
      [self] {
        if (BoostMultiplierElement* element = self.Get()) element->Confirmed();
      },
      &_button->gameObject());
}

void BoostMultiplierElement::Confirmed() {
  // Looked up and checked again, because the catalogue and the gold may have changed while the
  // player was deciding.
  MultiplierBoost* boost = Boost();
  if (!boost) return;
  if (Gold() < boost->Price) {
    RewardTools::Play(&SfxManager::UIResearchUnable);
    RewardTools::ShowMessage(MessageObject("Not enough <sprite=13>"));
    return;
  }
  RewardTools::Play(&SfxManager::UIButtonTouch);
  MultipliersManager::Instance->BuyMultiplier(*boost);
  RewardTools::ShowMessage(MessageObject("Bought:\n" + boost->MultiplierStringWhite()));
  // With the new boost in stock, the button turns from its price to "Use".
  Refresh();
}

BoostMultiplierElement& BoostMultiplierElement::Build(platform::GameObject& parent, float width) {
  // The card is 12 lower than kHeight, so rows placed kHeight apart keep a gap of 12 between them.
  platform::ui::Image& row = PanelArt::Card(parent, "BoostMultiplier", {0.5f, 1.0f}, {},
                                            {width, kHeight - 12.0f}, PanelArt::kRow, 30.0f);
  // The card itself takes no taps; only its button does.
  row.SetRaycastTarget(false);
  platform::GameObject& face = row.gameObject();
  auto& element = face.AddComponent<BoostMultiplierElement>();

  platform::ui::Image& picture =
      platform::ui::UiBuilder::CreateImage(face, "BoostPicture", {0.0f, 0.5f}, {20.0f, 0.0f}, {80.0f, 80.0f},
                                           platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  element._image = picture;
  // The time label starts 280 further right and this one is 270 wide, which leaves 10 between
  // them.
  element._multiplierText =
      PanelArt::Label(face, "BoostMultiplierText", {0.0f, 0.5f}, {115.0f, 0.0f}, {270.0f, 90.0f}, 60.0f,
                      UiPalette::kInk, true, platform::ui::HorizontalAlign::Left);
  platform::ui::Text& time =
      PanelArt::Label(face, "BoostTimeText", {0.0f, 0.5f}, {395.0f, 0.0f}, {215.0f, 90.0f}, 44.0f,
                      UiPalette::kInk, false, platform::ui::HorizontalAlign::Left);
  // Research lengthens the boosts: "16m 30s" must still end before the button.
  time.SetAutoSize(true, 28.0f, 44.0f);
  element._timeText = time;

  PanelArt::LabelledButton button =
      PanelArt::Button(face, "BoostButton", {1.0f, 0.5f}, {-16.0f, 0.0f}, {280.0f, 80.0f},
                       platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, 50.0f);
  button.button.SetTransition(platform::ui::Selectable::Transition::SpriteSwap);
  element._button = button.button;
  element._buttonImage = button.button.GetComponent<platform::ui::Image>();
  element._buttonText = button.label;
  BoostMultiplierElement* self = &element;
  element._clicks.push_back(button.button.onClick.Subscribe([self] { self->Click(); }));
  // Hidden until Setup gives it a boost; without one the row has nothing to show.
  face.SetActive(false);
  return element;
}

}  // namespace brickvale
