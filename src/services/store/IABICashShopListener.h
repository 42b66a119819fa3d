#pragma once

#include <cstdint>
#include <string>

#include "services/store/IABICashShopItem.h"

namespace tessel {

// The shop that would sell through the store: told how the store's start and each purchase went.
// Granting a purchased item is its task.
class IABICashShopListener {
 public:
  virtual ~IABICashShopListener() = default;
  virtual void InitializeIAPOK() = 0;
  virtual void InitializeIAPFail() = 0;
  virtual void RestoreProduct(bool result) = 0;
  virtual bool BuyProductById(int32_t id) = 0;
  virtual bool BuyProductByStoreId(const std::string& storeId) = 0;
  virtual bool BuyProduct(IABICashShopItem& item) = 0;
  virtual IABICashShopItem* GetProductById(int32_t id) = 0;
  virtual IABICashShopItem* GetProductByStoreId(const std::string& storeId) = 0;
  virtual void PurchaseOK(const std::string& id, IABICashShopItem* item, const std::string* data) = 0;
  virtual void PurchaseFailed(const std::string& id, IABICashShopItem* item, const std::string* data,
                              const std::string& error) = 0;
};

}  // namespace tessel
