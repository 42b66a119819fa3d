/*
 * Shared helpers for code that gives rewards: they reach sounds and pictures through registries
 * that may be absent, pass messages on as an event, and convert amounts. Callers name an effect or
 * picture by pointer to member, so they need not touch the registry before it is known to exist.
 */
#include "progression/RewardTools.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "progression/MessageCard.h"
#include "progression/MultiplierBoost.h"

namespace brickvale {

const SfxManager::SfxSound* RewardTools::Sound(SfxManager::SfxSound SfxManager::*effect) {
  return SfxManager::Instance ? &(SfxManager::Instance->*effect) : nullptr;
}

void RewardTools::Play(SfxManager::SfxSound SfxManager::*effect) {
  if (SfxManager::Instance) (SfxManager::Instance->*effect).Play();
}

void RewardTools::Play(SfxManager::RandomSfxSound SfxManager::*effect) {
  if (SfxManager::Instance) (SfxManager::Instance->*effect).Play();
}

std::string RewardTools::Picture(std::string Sprites::*picture, const char* name) {
  return Sprites::Instance ? Sprites::Instance->*picture : std::string(name);
}

std::string RewardTools::MultiplierSprite(const MultiplierBoost& boost) {
  switch (boost.Multiplier) {
    case 10:
      return Picture(&Sprites::MultiplierYellow, "MultiplierYellow");
    case 50:
      return Picture(&Sprites::MultiplierPink, "MultiplierPink");
    case 4:
      return Picture(&Sprites::MultiplierRed, "MultiplierRed");
    default:
      return Picture(&Sprites::MultiplierBlue, "MultiplierBlue");
  }
}

void RewardTools::ShowMessage(MessageObject message) {
  // A single message travels as a list of one, so both forms reach the card by the same event.
  std::vector<MessageObject> messages;
  messages.push_back(std::move(message));
  ShowMessages(messages);
}

void RewardTools::ShowMessages(const std::vector<MessageObject>& messages) {
  MessageCard::OnShowMessages.Raise(messages);
}

int32_t RewardTools::ToInt(double value) {
  // NaN fails every comparison below and would reach the cast, so it is sorted out first.
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  // The limits are tested before the cast, because casting a double outside the int32 range is
  // undefined; infinities end at the limits too.
  if (value >= kMax) return std::numeric_limits<int32_t>::max();
  if (value <= kMin) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string RewardTools::WholeNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // The largest double has 309 digits before the point, so 400 characters also hold the sign and
  // the terminator.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

}  // namespace brickvale
