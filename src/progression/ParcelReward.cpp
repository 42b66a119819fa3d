/*
 * Rolls the contents of a parcel by rarity: money worth some minutes of current income, gold,
 * research grants and boost ids. It only fills in the ParcelReward; crediting is left to the
 * caller.
 */
#include "progression/ParcelReward.h"

#include "economy/GameManager.h"
#include "platform/Random.h"
#include "progression/BoostsManager.h"

namespace brickvale {
namespace {

// Base income × the running boosts × n minutes, n a whole number in [fromMinutes, toMinutes).
double MoneyFor(int fromMinutes, int toMinutes) {
  const double perSecond = GameManager::instance ? GameManager::instance->MoneyPerSec() : 0.0;
  const double boost = BoostsManager::Instance ? BoostsManager::Instance->BoostValue() : 1.0;
  // The upper bound is excluded, so MoneyFor(10, 15) pays 10 to 14 minutes. At 100 per second, 12
  // minutes and a boost of 2 give 144000.
  const int minutes = platform::Random::Range(fromMinutes, toMinutes);
  return perSecond * (minutes * 60.0) * boost;
}

// `usual` research grants, one more with probability 0.1.
int32_t ResearchGrants(int32_t usual) {
  return platform::Random::value() < 0.9f ? usual : usual + 1;
}

}  // namespace

ParcelReward ParcelReward::RewardByType(ParcelType type) {
  ParcelReward reward;
  switch (type) {
    case ParcelType::Empty:
      break;
    case ParcelType::Common:
      reward.Money = MoneyFor(10, 15);
      reward.Research = 1;
      break;
    case ParcelType::Rare:
      reward.Money = MoneyFor(25, 35);
      reward.Gold = platform::Random::Range(10, 20);
      reward.Research = ResearchGrants(2);
      reward.BoostsIDs.push_back(DrawBoost(RareBoosts));
      break;
    case ParcelType::Epic:
      reward.Money = MoneyFor(55, 65);
      reward.Gold = platform::Random::Range(20, 30);
      reward.Research = ResearchGrants(3);
      // The two draws are independent, so the same id can come up twice.
      reward.BoostsIDs.push_back(DrawBoost(EpicBoosts));
      reward.BoostsIDs.push_back(DrawBoost(EpicBoosts));
      break;
  }
  return reward;
}

int32_t ParcelReward::DrawBoost(std::span<const BoostWeight> table) {
  return DrawBoost(table, platform::Random::value());
}

// Walks the running sum of the weights: with 0.5 and 0.3, a v of 0.6 passes the first entry and
// picks the second.
int32_t ParcelReward::DrawBoost(std::span<const BoostWeight> table, double v) {
  double sum = 0.0;
  for (const BoostWeight& entry : table) {
    sum += entry.weight;
    if (v <= sum) return entry.id;
  }
  // Reached when v exceeds the total weight or the table is empty.
  return 0;
}

}  // namespace brickvale
