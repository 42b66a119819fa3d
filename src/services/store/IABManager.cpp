/*
 * Carries a shop's items to the native store and the store's answers back to the shop's listener.
 * OnPreInitialize connects to the store, InitializeProducts sends the list, and a successful
 * onStoreReady then opens the way for BuyProduct. A purchase sets the flag to Buying and notes its
 * id; onPurchaseCompleted checks both before it passes the result on. The store may answer inside
 * the very call that asks it, as the local one does, so the state an answer relies on is set
 * before the store is called.
 */
#include "services/store/IABManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tessel {

using common::JsonX;

std::optional<std::string> IABManager::LastError() {
  if (m_LastError.empty()) return std::nullopt;
  return m_LastError;
}

bool IABManager::OnPreInitialize() {
  m_IsInitialized = false;
  m_LastError.clear();
  m_BuyProductFlag = IABBuyProductFlag::Unknow;
  m_MessageName = gameObject().name();
  if (!_purchase) _purchase = std::make_unique<IABPurchase>();
  // The local store calls onInitialized from inside this call, which moves the flag to Init, so
  // the resets above have to come first.
  _purchase->Initialize(*this, false);
  platform::Log::Line("[IABManager] <Initialize> finished.");
  return true;
}

bool IABManager::InitializeProducts(const std::vector<const IABICashShopItem*>& items) {
  if (!_purchase) return false;
  platform::Log::Line("[IABManager] <InitializeProducts> starting ...");
  m_IABProductList.clear();
  for (const IABICashShopItem* item : items) {
    if (!item || item->StoreID().empty()) continue;
    // Everything but Consumable, Max included, goes out as NONCONSUME.
    const auto type = item->StoreType() == IABCashShopItemStoreType::Consumable
                          ? billing::IABProductType::CONSUME
                          : billing::IABProductType::NONCONSUME;
    m_IABProductList.emplace_back(type, item->StoreID(), item->Cash(), item->Name(), item->Desc());
  }
  return _purchase->InitializeProducts(ProductsJson(m_IABProductList));
}

std::string IABManager::ProductsJson(const std::vector<billing::IABProduct>& products) {
  JsonX::Array list;
  // The type is sent as its number in text, so a consumable gives {"type":"0","data":{...}}.
  for (const billing::IABProduct& product : products)
    list.emplace_back(JsonX::Object{{"type", std::to_string(static_cast<int32_t>(product.type()))},
                                    {"data", product.jsonDetails()}});
  return JsonX::Serialize(JsonX::Object{{"products", std::move(list)}});
}

bool IABManager::BuyProduct(const IABICashShopItem& item) {
  if (!m_IsInitialized) {
    platform::Log::Line("[IABManager] BuyProductID FAIL. Not initialized.");
    return false;
  }
  m_BuyProductFlag = IABBuyProductFlag::Buying;
  const billing::IABProduct* product = GetProduct(item.StoreID());
  if (!product) {
    platform::Log::Line("[IABManager] BuyProduct: (FAIL) Not found product.");
    return false;
  }
  platform::Log::Line("[IABManager] Buy product id: '" + product->id() + "', purchasing ...");
  // Noted before the request, because the local store answers within Purchase and
  // onPurchaseCompleted would ignore an answer whose id does not match.
  _buyingProductId = product->id();
  // The product's own id is passed rather than _buyingProductId, which onPurchaseCompleted clears
  // while its productId reference is still in use.
  _purchase->Purchase(product->id());
  return true;
}

bool IABManager::RestoreProduct() {
  if (!m_IsInitialized) return false;
  m_BuyProductFlag = IABBuyProductFlag::Restore;
  return true;
}

// The first match wins when two items share a store id. The pointer holds only until
// InitializeProducts next rebuilds the list.
const billing::IABProduct* IABManager::GetProduct(const std::string& id) const {
  for (const billing::IABProduct& product : m_IABProductList)
    if (product.id() == id) return &product;
  return nullptr;
}

const char* IABManager::FlagName(IABBuyProductFlag flag) {
  switch (flag) {
    case IABBuyProductFlag::Error:
      return "Error";
    case IABBuyProductFlag::Unknow:
      return "Unknow";
    case IABBuyProductFlag::Init:
      return "Init";
    case IABBuyProductFlag::Restore:
      return "Restore";
    case IABBuyProductFlag::Buying:
      return "Buying";
    case IABBuyProductFlag::BuyedOk:
      return "BuyedOk";
    case IABBuyProductFlag::BuyedFail:
      return "BuyedFail";
  }
  return "Unknow";
}

void IABManager::onInitialized() {
  m_LastError.clear();
  m_BuyProductFlag = IABBuyProductFlag::Init;
  platform::Log::Line("[IABManager] <OnInitialized>  ok.");
}

void IABManager::onInitializeFailed(const std::string& error) {
  m_LastError = error;
  m_BuyProductFlag = IABBuyProductFlag::Error;
  platform::Log::Line("[IABManager] <OnInitializeFailed> Error:" + error);
}

void IABManager::onStoreReady(bool result, const std::string& error) {
  if (!result) {
    platform::Log::Line("[IABManager] <Initialize IAP> error :" + error);
    if (m_CashShopListener) m_CashShopListener->InitializeIAPFail();
    return;
  }
  // Set before the listener hears of it, so a purchase started from InitializeIAPOK gets past the
  // check in BuyProduct.
  m_IsInitialized = true;
  if (m_CashShopListener) m_CashShopListener->InitializeIAPOK();
  platform::Log::Line("[IABManager] <Initialize IAP> finished.");
}

void IABManager::onPurchasing(const std::string&) {}

void IABManager::onPurchaseCompleted(const std::string& productId, bool result, const std::string& error) {
  // Only the purchase under way may complete: a stray or repeated answer would otherwise grant twice.
  if (m_BuyProductFlag != IABBuyProductFlag::Buying || productId != _buyingProductId) {
    platform::Log::Line("[IABManager] <OnPurchaseCompleted> ignored for '" + productId + "', " +
                        FlagName(m_BuyProductFlag));
    return;
  }
  _buyingProductId.clear();
  // Both branches move the flag off Buying, so a second answer for the same purchase stops at the
  // check above.
  if (result) {
    PurchaseOK(productId);
  } else {
    PurchaseFailed(productId, error);
  }
}

void IABManager::PurchaseOK(const std::string& productId) {
  platform::Log::Line("[IABManager] <OnPurchaseOK> Product: '" + productId + "', " +
                      FlagName(m_BuyProductFlag));
  // Changed after the log line, which shows the flag the answer met, and before the listener runs,
  // so that a purchase started from there keeps its Buying flag.
  m_BuyProductFlag = IABBuyProductFlag::BuyedOk;
  if (!m_CashShopListener) return;
  if (IABICashShopItem* item = m_CashShopListener->GetProductByStoreId(productId))
    m_CashShopListener->PurchaseOK(productId, item, nullptr);
}

void IABManager::PurchaseFailed(const std::string& productId, const std::string& error) {
  platform::Log::Line("[IABManager] <OnPurchaseFailed> Product: '" + productId +
                      "', PurchaseFailureReason: " + error + ", " + FlagName(m_BuyProductFlag));
  m_BuyProductFlag = IABBuyProductFlag::BuyedFail;
  m_LastError = error;
  // Unlike after a success, the listener is called even when it knows no item for the id, so the
  // item may be null. LastError already gives this error by then.
  if (m_CashShopListener)
    m_CashShopListener->PurchaseFailed(productId, m_CashShopListener->GetProductByStoreId(productId), nullptr,
                                       error);
}

}  // namespace tessel
