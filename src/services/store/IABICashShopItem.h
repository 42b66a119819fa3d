#pragma once

#include <cstdint>
#include <string>

namespace tessel {

enum class IABCashShopItemStoreType : int32_t { Consumable = 0, NonConsumable = 1, Max = 2 };

// What a shop item sold through the store tells the bridge.
class IABICashShopItem {
 public:
  virtual ~IABICashShopItem() = default;
  virtual int32_t ID() const = 0;
  virtual std::string StoreID() const = 0;
  virtual IABCashShopItemStoreType StoreType() const = 0;
  virtual float Cash() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Desc() const = 0;
};

}  // namespace tessel
