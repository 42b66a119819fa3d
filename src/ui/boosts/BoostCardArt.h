#pragma once

#include <string>

#include "platform/GameObject.h"
#include "ui/panels/PanelArt.h"

namespace brickvale {

// What the boosts shop's cards are made of beyond the panels' common parts.
class BoostCardArt {
 public:
  // The yellow price button along the foot of a card `cardWidth` wide, tinted the shop's orange,
  // with the disabled look while the gold or the room is short.
  static PanelArt::LabelledButton BuyButton(platform::GameObject& card, std::string name, float cardWidth);
};

}  // namespace brickvale
