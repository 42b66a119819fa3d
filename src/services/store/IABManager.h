#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SingletonManager.h"
#include "services/store/IABICashShopItem.h"
#include "services/store/IABICashShopListener.h"
#include "services/store/IABProduct.h"
#include "services/store/IABPurchase.h"
#include "services/store/NativeStoreListener.h"

namespace tessel {

enum class IABBuyProductFlag : int32_t {
  Error = 0,
  Unknow = 1,
  Init = 2,
  Restore = 3,
  Buying = 4,
  BuyedOk = 5,
  BuyedFail = 6
};

// The bridge to the platform's in-app purchases: the product list, purchase requests, and the
// store's answers turned into calls on the shop listener. Nothing in this game makes it: no shop
// sells through the store. Main thread only.
class IABManager : public SingletonManager<IABManager>, public NativeStoreListener {
 public:
  static constexpr const char* kClassName = "IABManager";

  static void SetCashShopListener(IABICashShopListener* listener) { m_CashShopListener = listener; }
  // Empty when there has been no error.
  static std::optional<std::string> LastError();

  bool InitializeProducts(const std::vector<const IABICashShopItem*>& items);
  bool BuyProduct(const IABICashShopItem& item);
  // Asks the store for nothing; true once initialised.
  bool RestoreProduct();
  const billing::IABProduct* GetProduct(const std::string& id) const;
  bool IsPreInitialized() const { return _purchase != nullptr; }
  bool IsInitialized() const { return m_IsInitialized; }
  IABBuyProductFlag BuyProductFlag() const { return m_BuyProductFlag; }
  const std::vector<billing::IABProduct>& Products() const { return m_IABProductList; }

  // The product list as the store reads it.
  static std::string ProductsJson(const std::vector<billing::IABProduct>& products);
  static const char* FlagName(IABBuyProductFlag flag);

  void onInitialized() override;
  void onInitializeFailed(const std::string& error) override;
  void onStoreReady(bool result, const std::string& error) override;
  void onPurchasing(const std::string& productId) override;
  void onPurchaseCompleted(const std::string& productId, bool result, const std::string& error) override;

 protected:
  bool OnPreInitialize() override;

 private:
  void PurchaseOK(const std::string& productId);
  void PurchaseFailed(const std::string& productId, const std::string& error);

  static inline IABICashShopListener* m_CashShopListener = nullptr;
  static inline std::string m_LastError;

  bool m_IsInitialized = false;
  IABBuyProductFlag m_BuyProductFlag = IABBuyProductFlag::Unknow;
  std::string m_MessageName;
  std::unique_ptr<IABPurchase> _purchase;
  std::vector<billing::IABProduct> m_IABProductList;
  // The product a purchase was asked for; the store's answer for any other is not believed.
  std::string _buyingProductId;
};

}  // namespace tessel
