/*
 * Applies gold transactions to the balance through Counters::Add and raises OnGoldChanged after
 * the new amount is stored, so listeners can read it.
 */
#include "economy/GoldManager.h"

#include "economy/Counters.h"

namespace brickvale {

GoldManager::GoldManager() {
  _saved.Add("Gold", "Permanent", Gold, std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
}

void GoldManager::GiveGold(int32_t amount, ItemType, std::string_view) {
  Gold = Counters::Add(Gold, amount);
  OnGoldChanged.Raise();
}

void GoldManager::SubstractGold(int32_t amount, ItemType, std::string_view) {
  // Widened before negating, because the negative of the lowest int32 does not fit in an int32.
  Gold = Counters::Add(Gold, -static_cast<int64_t>(amount));
  OnGoldChanged.Raise();
}

}  // namespace brickvale
