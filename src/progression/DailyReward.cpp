/*
 * Turns one authored gift into a picture, a short text and a grant, each chosen by a switch on
 * Type. Key matters only for boosts and custom research, where it is looked up in the loaded
 * managers at the moment of the call, so the display methods need a fallback for a failed lookup.
 * Give grants first and shows the message afterwards. Read fills the record from the asset, while
 * DailyRewardsData checks that Key names a real entry.
 */
#include "progression/DailyReward.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/AssetReader.h"
#include "economy/GoldManager.h"
#include "economy/ItemType.h"
#include "foundation/TimeTools.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progression/MultipliersManager.h"
#include "progression/RewardTools.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

// Lookup for the picture and the short text only; Give goes through AddMultipliersToOwned instead.
MultiplierBoost* BoostByKey(int32_t key) {
  return MultipliersManager::Instance ? MultipliersManager::Instance->BoostById(key) : nullptr;
}

MessageObject Message(std::string text, std::string picture) {
  return MessageObject(std::move(text), std::move(picture),
                       RewardTools::Sound(&SfxManager::UINotificationPanelInAnimation));
}

void Skipped(const std::string& what) {
  platform::Log::Line("[DailyReward] " + what + ": gift skipped");
}

}  // namespace

std::string DailyReward::Icon() const {
  switch (Type) {
    case GiftType::Gold:
      return RewardTools::Picture(&Sprites::Gold, "Gold");
    case GiftType::Boost:
      if (const MultiplierBoost* boost = BoostByKey(Key)) return RewardTools::MultiplierSprite(*boost);
      // Without the catalogue entry the cell still gets a picture, the general boost one.
      return RewardTools::Picture(&Sprites::Boost, "Boost");
    case GiftType::RandomEpic:
    case GiftType::CustomEpic:
      break;
  }
  return RewardTools::Picture(&Sprites::EpicResearch, "EpicResearch");
}

std::string DailyReward::ShortString() const {
  switch (Type) {
    case GiftType::Gold:
      return "<sprite=13>" + std::to_string(Amount);
    case GiftType::Boost: {
      std::string text;
      // A count of 1 is left out: Amount 3 gives "3 <sprite=14> " and the duration, Amount 1 the
      // duration alone. If the boost is not found the duration is missing too, so Amount 1 then
      // gives an empty text.
      if (Amount > 1) {
        text = std::to_string(Amount);
        text.append(" <sprite=14> ");
      }
      if (const MultiplierBoost* boost = BoostByKey(Key))
        text.append(TimeTools::FormatShort(boost->Duration(), true));
      return text;
    }
    case GiftType::RandomEpic:
    case GiftType::CustomEpic:
      break;
  }
  return "<sprite=25>" + std::to_string(Amount);
}

bool DailyReward::Give() const {
  switch (Type) {
    case GiftType::Gold:
      if (!GoldManager::instance) return false;
      GoldManager::instance->GiveGold(Amount, ItemType::ParcelReward, "gift");
      RewardTools::ShowMessage(
          Message("<sprite=13>" + std::to_string(Amount), RewardTools::Picture(&Sprites::Gold, "Gold")));
      return true;
    case GiftType::Boost: {
      // A missing manager and an unknown ID both end as nullptr, so one branch below handles both
      // before any text is built from the boost.
      MultiplierBoost* boost = MultipliersManager::Instance
                                   ? MultipliersManager::Instance->AddMultipliersToOwned(Key, Amount)
                                   : nullptr;
      if (!boost) {
        Skipped("No profit boost has ID " + std::to_string(Key));
        return false;
      }
      std::string text;
      if (Amount > 1) {
        text = std::to_string(Amount);
        text.append("<sprite=11>\n\n");
      }
      text.append(boost->MultiplierStringWhite());
      text.append(" profit boost for ");
      text.append(TimeTools::FormatLong(boost->Duration()));
      RewardTools::ShowMessage(Message(std::move(text), RewardTools::MultiplierSprite(*boost)));
      return true;
    }
    case GiftType::RandomEpic: {
      UpgradesManager* upgrades = UpgradesManager::instance;
      if (!upgrades || !GoldManager::instance) return false;
      std::vector<MessageObject> messages;
      for (int32_t i = 0; i < Amount; ++i) {
        // Rebuilt on every pass, because the previous grant may have brought a research to its
        // maximum. With one research open, one level short of its maximum, Amount 3 grants it once
        // and then adds two "DONE" messages.
        std::vector<Upgrade*> open;
        for (Upgrade& upgrade : upgrades->EpicUpgrades) {
          if (upgrades->CanUpgradeEpic(upgrade)) open.push_back(&upgrade);
        }
        if (open.empty()) {
          messages.push_back(Message("All <sprite=25> DONE!", std::string()));
          // Continues rather than stops, so the player gets exactly Amount messages.
          continue;
        }
        // The upper bound is exclusive: four open researches give an index from 0 to 3. The empty
        // check above must stay ahead of this, since an empty list has no valid index.
        Upgrade& granted =
            *open[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];
        upgrades->UpgradeEpic(granted);
        messages.push_back(Message(granted.Description, upgrades->IconByUpgrade(granted.ID, true)));
      }
      RewardTools::ShowMessages(messages);
      return true;
    }
    case GiftType::CustomEpic: {
      UpgradesManager* upgrades = UpgradesManager::instance;
      // A missing manager leaves this nullptr just as an unknown Key does, and the log line then
      // reports the Key in either case.
      Upgrade* research = upgrades && GoldManager::instance ? upgrades->EpicUpgradeById(Key) : nullptr;
      if (!research) {
        Skipped("No epic research has ID " + std::to_string(Key));
        return false;
      }
      // Each grant stops on its own at the maximum level; the message still names the whole gift.
      for (int32_t i = 0; i < Amount; ++i) upgrades->UpgradeEpic(*research);
      // Appended piece by piece: GCC 12 at -O3 warns falsely about "+" + std::string.
      std::string text("+");
      text.append(std::to_string(Amount));
      text.append(" Epic Research\n");
      text.append(research->Name);
      RewardTools::ShowMessage(Message(std::move(text), upgrades->IconByUpgrade(Key, true)));
      return true;
    }
  }
  // Every case above returns, so this is reached only when Type holds a value outside the enum.
  return false;
}

DailyReward DailyReward::Read(AssetReader& record) {
  DailyReward reward;
  const std::string type = record.String("Type");
  if (type == "Gold") {
    reward.Type = GiftType::Gold;
  } else if (type == "Boost") {
    reward.Type = GiftType::Boost;
  } else if (type == "RandomEpic") {
    reward.Type = GiftType::RandomEpic;
  } else if (type == "CustomEpic") {
    reward.Type = GiftType::CustomEpic;
  } else {
    record.Fail("Type", "must be Gold, Boost, RandomEpic or CustomEpic, not \"" + type + "\"");
  }
  reward.Special = record.Bool("Special");
  reward.Amount = record.Int("Amount");
  // Amount is also the number of research grants, so with 0 a research gift would use up its day
  // and grant nothing.
  if (reward.Amount < 1) record.Fail("Amount", "must be 1 or more");
  // Read for every type, although Gold and RandomEpic ignore it.
  reward.Key = record.Int("Key");
  return reward;
}

}  // namespace brickvale
