/*
 * Drives IABManager between a recording shop on one side and a native store on the other. The
 * manager turns shop items into a JSON product list, passes purchases to the store and tells the
 * shop how they ended. The first two tests use the local store, which refuses every sale; the
 * third replaces it with one that stays silent, so that the test can send the store's answers
 * itself. Listener and native store are set through static calls, so TearDown puts both back for
 * the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/JsonX.h"
#include "platform/Object.h"
#include "services/store/IABManager.h"
#include "services/store/NativeStore.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace tessel {
namespace {

// A shop item with fixed values, so each test controls exactly which texts and prices reach the
// JSON. ID is 1 for all of them; the tests tell items apart by their store id.
class Item : public IABICashShopItem {
 public:
  Item(std::string storeId, float cash, IABCashShopItemStoreType type, std::string name, std::string desc)
      : _storeId(std::move(storeId)),
        _cash(cash),
        _type(type),
        _name(std::move(name)),
        _desc(std::move(desc)) {}
  int32_t ID() const override { return 1; }
  std::string StoreID() const override { return _storeId; }
  IABCashShopItemStoreType StoreType() const override { return _type; }
  float Cash() const override { return _cash; }
  std::string Name() const override { return _name; }
  std::string Desc() const override { return _desc; }

 private:
  std::string _storeId;
  float _cash;
  IABCashShopItemStoreType _type;
  std::string _name;
  std::string _desc;
};

// A shop that writes down what it is told.
class Shop : public IABICashShopListener {
 public:
  // The shop keeps plain pointers and owns nothing, so the items have to outlive it.
  explicit Shop(std::vector<Item*> items) : _items(std::move(items)) {}
  void InitializeIAPOK() override { calls.push_back("ok"); }
  void InitializeIAPFail() override { calls.push_back("fail"); }
  void RestoreProduct(bool) override {}
  bool BuyProductById(int32_t) override { return false; }
  bool BuyProductByStoreId(const std::string&) override { return false; }
  bool BuyProduct(IABICashShopItem&) override { return false; }
  IABICashShopItem* GetProductById(int32_t) override { return nullptr; }
  IABICashShopItem* GetProductByStoreId(const std::string& id) override {
    for (Item* item : _items)
      if (item->StoreID() == id) return item;
    return nullptr;
  }
  void PurchaseOK(const std::string& id, IABICashShopItem*, const std::string*) override {
    calls.push_back("granted " + id);
  }
  void PurchaseFailed(const std::string& id, IABICashShopItem* item, const std::string*,
                      const std::string& error) override {
    // "(known)" records that the manager passed the matching item along with the id, so one string
    // checks both.
    calls.push_back("failed " + id + (item ? " (known)" : "") + ": " + error);
  }
  std::vector<std::string> calls;

 private:
  std::vector<Item*> _items;
};

class StoreBridge : public testing_support::EngineFixture {
 protected:
  // The listener is cleared first, so the manager has no shop to call while the engine shuts down
  // in the last line.
  void TearDown() override {
    IABManager::SetCashShopListener(nullptr);
    NativeStore::Install(NativeStore::MakeLocal());
    EngineFixture::TearDown();
  }
  Item gold{"gold_1", 0.99f, IABCashShopItemStoreType::Consumable, "Gold", "Pack"};
  // It has no store id, so it must be left out of the product list.
  Item noStore{"", 4.99f, IABCashShopItemStoreType::Consumable, "Hidden", "Not sold"};
  Item vip{"vip", 2.5f, IABCashShopItemStoreType::NonConsumable, "Say \"hi\"", "Line\nbreak"};
  // Declared after the items whose addresses it takes; members are built in order of declaration.
  // `noStore` is not among them.
  Shop shop{{&gold, &vip}};
};

TEST_F(StoreBridge, TheProductListIsOneJsonTextWithEscapedTextsAndPointPrices) {
  IABManager::SetCashShopListener(&shop);
  IABManager* manager = IABManager::SingletonAndCreate(true, true);
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsPreInitialized());
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::Init);
  // Two items go in, but the JSON below lists only gold_1.
  ASSERT_TRUE(manager->InitializeProducts({&gold, &noStore}));
  EXPECT_EQ(
      IABManager::ProductsJson(manager->Products()),
      R"({"products":[{"type":"0","data":{"product_id":"gold_1","price":"0.99","price_currency_code":"USD",)"
      R"("title":"Gold","description":"Pack"}}]})");
  ASSERT_TRUE(manager->InitializeProducts({&vip}));
  const std::string json = IABManager::ProductsJson(manager->Products());
  // Consumable items were written as type "0" above; a non-consumable one becomes "1".
  EXPECT_NE(json.find(R"("type":"1")"), std::string::npos);
  EXPECT_NE(json.find(R"("title":"Say \"hi\"")"), std::string::npos) << json;
  // Prices are texts with a point and two decimals, so 2.5 becomes 2.50.
  EXPECT_NE(json.find(R"("price":"2.50")"), std::string::npos) << json;
  // The store's own reader gets back exactly the texts the shop gave.
  common::JsonX::Value read = common::JsonX::Deserialize(json);
  // The pointer leads into `read`, which therefore has to stay alive for the checks that follow.
  const auto* products = read.Find("products")->Get<common::JsonX::Array>();
  ASSERT_EQ(products->size(), 1u);
  EXPECT_EQ(*(*products)[0].Find("data")->Find("description"), common::JsonX::Value("Line\nbreak"));
  EXPECT_TRUE(manager->IsInitialized());
  // Each of the two InitializeProducts calls told the shop once that the store is ready.
  EXPECT_EQ(shop.calls, (std::vector<std::string>{"ok", "ok"}));

  const billing::IABProduct empty =
      billing::IABProduct::FromJson(common::JsonX::Object{}, billing::IABProductType::CONSUME);
  // An empty object is accepted, and the missing fields take these defaults.
  EXPECT_EQ(empty.id(), "");
  EXPECT_EQ(empty.price(), "0.00");
  EXPECT_EQ(empty.priceCurrencyCode(), "USD");
  EXPECT_EQ(billing::IABProduct::FormatPrice(1234.5), "1234.50");
}

TEST_F(StoreBridge, TheLocalStoreSellsNothingAndEveryRefusalIsLogged) {
  IABManager::SetCashShopListener(&shop);
  testing_support::LogCapture capture;
  IABManager* manager = IABManager::SingletonAndCreate(true, true);
  EXPECT_TRUE(capture.Contains("[IABPurchase] <Initialize> finished."));
  EXPECT_TRUE(capture.Contains("[IABManager] <Initialize> finished."));
  // Creating the manager is not enough: until InitializeProducts has run, both buying and
  // restoring are refused.
  EXPECT_FALSE(manager->BuyProduct(gold));
  EXPECT_TRUE(capture.Contains("[IABManager] BuyProductID FAIL. Not initialized."));
  EXPECT_FALSE(manager->RestoreProduct());

  ASSERT_TRUE(manager->InitializeProducts({&gold}));
  // Only gold was given to InitializeProducts, so vip is not found although the shop knows it. The
  // flag still moves to Buying, as the check below shows.
  EXPECT_FALSE(manager->BuyProduct(vip));
  EXPECT_TRUE(capture.Contains("[IABManager] BuyProduct: (FAIL) Not found product."));
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::Buying);

  // True means that the request was passed on, not that the sale worked. The local store answers
  // during the call, so the failure is already recorded on the next lines.
  EXPECT_TRUE(manager->BuyProduct(gold));
  EXPECT_TRUE(capture.Contains("[IABManager] Buy product id: 'gold_1', purchasing ..."));
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::BuyedFail);
  EXPECT_EQ(IABManager::LastError(), "item unavailable");
  EXPECT_EQ(shop.calls.back(), "failed gold_1 (known): item unavailable");
  EXPECT_TRUE(capture.Contains(
      "[IABManager] <OnPurchaseFailed> Product: 'gold_1', PurchaseFailureReason: item unavailable, Buying"));
  EXPECT_TRUE(manager->RestoreProduct());
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::Restore);
}

TEST_F(StoreBridge, OnlyThePurchaseUnderWayCanComplete) {
  IABManager::SetCashShopListener(&shop);
  IABManager* manager = IABManager::SingletonAndCreate(true, true);
  ASSERT_TRUE(manager->InitializeProducts({&gold, &vip}));
  // Drops the "ok" from the set-up, so that anything recorded next comes from the unrequested
  // purchase.
  shop.calls.clear();
  // The store reports a purchase nobody asked for: nothing is granted.
  manager->onPurchaseCompleted("gold_1", true, "");
  EXPECT_TRUE(shop.calls.empty());

  // A store that completes later: the first answer grants, a repeated one does not.
  class LaterStore : public NativeStore {
   public:
    void setDebugLoggingEnable(bool) override {}
    bool AddListener(NativeStoreListener*) override { return true; }
    bool Initialize() override { return true; }
    bool InitializeProducts(const std::string&) override { return true; }
    // Accepts the purchase and reports nothing, which leaves it under way until the test calls
    // onPurchaseCompleted.
    bool Purchase(const std::string&) override { return true; }
  };
  NativeStore::Install(std::make_shared<LaterStore>());
  // SingletonAndCreate is to build a new manager on the store just installed, so the old one has
  // to be destroyed and a frame run first.
  platform::Object::Destroy(manager->gameObject());
  Step();
  manager = IABManager::SingletonAndCreate(true, true);
  ASSERT_TRUE(manager->InitializeProducts({&gold}));
  // LaterStore never reports that it is ready, so the test does it; BuyProduct depends on this.
  manager->onStoreReady(true, "");
  ASSERT_TRUE(manager->BuyProduct(gold));
  // Three answers arrive for one purchase. The one for vip does not match the product under way,
  // the first for gold_1 grants it and ends the purchase, and the second finds nothing left to
  // complete.
  manager->onPurchaseCompleted("vip", true, "");
  manager->onPurchaseCompleted("gold_1", true, "");
  manager->onPurchaseCompleted("gold_1", true, "");
  EXPECT_EQ(shop.calls, (std::vector<std::string>{"ok", "granted gold_1"}));
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::BuyedOk);

  // A late initialisation error replaces even the flag of a finished purchase.
  manager->onInitializeFailed("billing unavailable");
  EXPECT_EQ(IABManager::LastError(), "billing unavailable");
  EXPECT_EQ(manager->BuyProductFlag(), IABBuyProductFlag::Error);
}

}  // namespace
}  // namespace tessel
