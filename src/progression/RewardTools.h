#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Sprites.h"
#include "progression/MessageObject.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

struct MultiplierBoost;

// What the givers of rewards share: the effects, pictures and message card they reach through the
// scene's registries, each of which may be missing (a test's small scene, a city loading), and the
// conversions of reward amounts.
class RewardTools {
 public:
  // The effect of the registry, or nullptr while there is no registry.
  static const SfxManager::SfxSound* Sound(SfxManager::SfxSound SfxManager::*effect);
  static void Play(SfxManager::SfxSound SfxManager::*effect);
  static void Play(SfxManager::RandomSfxSound SfxManager::*effect);
  // The picture the registry names; `name`, the registry's default, while there is no registry.
  static std::string Picture(std::string Sprites::*picture, const char* name);
  // The picture of a boost's factor: yellow for 10, pink for 50, red for 4, blue otherwise.
  static std::string MultiplierSprite(const MultiplierBoost& boost);
  // On the message card, when there is one: handed in through MessageCard.
  static void ShowMessage(MessageObject message);
  static void ShowMessages(const std::vector<MessageObject>& messages);
  // A reward amount as a whole number: truncated, held within the int32 range; NaN gives 0.
  static int32_t ToInt(double value);
  // A whole amount without decimals ("6"), rounded; NaN and infinities give "0".
  static std::string WholeNumber(double value);
};

}  // namespace brickvale
