/*
 * Pays out a reward and writes its display text, both by a switch on RewardType. GiveReward
 * validates the amount, then hands it to the manager that keeps that resource, and returns false
 * without paying when that manager is absent. Value is an amount for most types, but a catalogue
 * ID for Boost, and is not used for SpecialDelivery. The sound and message flags are honoured only
 * by some types, as their cases show.
 */
#include "progression/ICReward.h"

#include <cmath>

#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/ItemType.h"
#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/Log.h"
#include "platform/ScenarioCommands.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/RewardTools.h"

namespace brickvale {
namespace {

// The catalogue entry a boost reward names, or nullptr.
MultiplierBoost* BoostOf(double value) {
  return MultipliersManager::Instance ? MultipliersManager::Instance->BoostById(RewardTools::ToInt(value))
                                      : nullptr;
}

}  // namespace

bool ICReward::GiveReward(bool playSound, bool messageUi) {
  // Tested before the switch so that no manager receives a bad number. NaN compares false with 0,
  // so the sign test alone would let it through. Zero is accepted.
  if (!std::isfinite(Value) || Value < 0.0) {
    platform::Log::Line("[ICReward] A reward amount must be a number of 0 or more: reward skipped");
    return false;
  }
  switch (RewardType) {
    case ICRewardType::Money:
      if (!GameManager::instance) return false;
      GameManager::instance->AddMoney(Value);
      if (messageUi) {
        RewardTools::ShowMessage(MessageObject(ToString(), RewardTools::Picture(&Sprites::Money, "Money"),
                                               RewardTools::Sound(&SfxManager::UICashReward)));
      }
      if (playSound) RewardTools::Play(&SfxManager::UICashReward);
      return true;
    case ICRewardType::Gold:
      if (!GoldManager::instance) return false;
      GoldManager::instance->GiveGold(RewardTools::ToInt(Value), ItemType::Reward, "reward");
      // Raised once the gold is added, and carries Value itself, not the whole number that was
      // given. messageUi is not read for gold.
      OnGiveGoldReward.Raise(Value);
      if (playSound) RewardTools::Play(&SfxManager::UIGoldRewardOpen);
      return true;
    case ICRewardType::SpecialDelivery:
      if (!ParcelManager::Instance) return false;
      // With every slot full the parcel is lost: the reward's text said so.
      ParcelManager::Instance->GiveParcel();
      return true;
    case ICRewardType::Boost: {
      if (!MultipliersManager::Instance) return false;
      // Value is the ID here and the count is fixed at one. Neither flag is read: the card appears
      // on every successful grant and brings its own sound.
      MultiplierBoost* boost =
          MultipliersManager::Instance->AddMultipliersToOwned(RewardTools::ToInt(Value), 1);
      if (!boost) {
        platform::Log::Line("[ICReward] No profit boost has ID " + RewardTools::WholeNumber(Value) +
                            ": reward skipped");
        return false;
      }
      std::string text = boost->MultiplierStringWhite();
      text.append("\n");
      text.append(TimeTools::FormatLong(boost->Duration()));
      RewardTools::ShowMessage(
          MessageObject(std::move(text), RewardTools::MultiplierSprite(*boost),
                        RewardTools::Sound(&SfxManager::UINotificationPanelInAnimation)));
      return true;
    }
    case ICRewardType::PrestigePoints:
      if (!PrestidgeManager::instance) return false;
      PrestidgeManager::instance->GivePrestigePoints(Value);
      // Plays whatever playSound says.
      RewardTools::Play(&SfxManager::UIGoldRewardCollect);
      return true;
    case ICRewardType::People:
      if (!HousesManager::Instance) return false;
      HousesManager::Instance->AddPeople(Value, 0);
      // The flag chooses where the sound comes from, the card or a direct call; playSound is not
      // read here.
      if (messageUi) {
        RewardTools::ShowMessage(MessageObject(ToString(), RewardTools::Picture(&Sprites::People, "People"),
                                               RewardTools::Sound(&SfxManager::UICashReward)));
      } else {
        RewardTools::Play(&SfxManager::UIGoldRewardCollect);
      }
      return true;
  }
  return false;
}

std::string ICReward::ToString() {
  switch (RewardType) {
    case ICRewardType::Money:
      // Writes the raised amount back, so this call changes the reward: a Value of 0.4 whose text
      // is built first is later paid as 1. That is also why the method is not const.
      if (Value < 1.0) Value = 1.0;
      return NumbersTools::MoneyShort(Value);
    case ICRewardType::Gold:
      return "<sprite=13>" + RewardTools::WholeNumber(Value);
    case ICRewardType::SpecialDelivery:
      // Tells the slots as they are at this call, so the same reward can read differently later.
      // Without a ParcelManager the text is the "full" one.
      if (ParcelManager::Instance && ParcelManager::Instance->AnySlotEmpty())
        return "<sprite=18> special delivery";
      return "<sprite=18> all slots full";
    case ICRewardType::Boost: {
      const MultiplierBoost* boost = BoostOf(Value);
      // An ID that is not found gives an empty text, so callers must accept one.
      return boost ? boost->MultiplierStringWithTime() : std::string();
    }
    case ICRewardType::PrestigePoints:
      return "<sprite=21>" + platform::ScenarioCommands::FormatNumber(Value);
    case ICRewardType::People:
      return NumbersTools::PeopleShort(Value);
  }
  return std::string();
}

}  // namespace brickvale
