/*
 * Dresses the panels' common labelled button as the shop's price button, leaving text and click
 * handling to the caller.
 */
#include "ui/boosts/BoostCardArt.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brickvale {

PanelArt::LabelledButton BoostCardArt::BuyButton(platform::GameObject& card, std::string name,
                                                 float cardWidth) {
  // The width leaves 80 of the card free: a card 400 wide gets a button of 320.
  PanelArt::LabelledButton buy =
      PanelArt::Button(card, std::move(name), {0.5f, 0.0f}, {0.0f, 20.0f}, {cardWidth - 80.0f, 92.0f},
                       platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, 50.0f);
  // Relies on PanelArt::Button placing the Image on the button's own object.
  platform::ui::Image& face = *buy.button.GetComponent<platform::ui::Image>();
  face.SetSprite("ButtonSmallYellow");
  face.SetColor(PanelArt::kButtonTint);
  buy.button.SetTransition(platform::ui::Selectable::Transition::SpriteSwap);
  buy.button.SetSprites("ButtonSmallYellow", "ButtonSmallYellowPressed", "ButtonSmallYellosDisabled");
  return buy;
}

}  // namespace brickvale
