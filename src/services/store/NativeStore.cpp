/*
 * Holds the one installed store, and the local store that fills its place at first. The local
 * store answers through the listener before the call returns, so a caller must have its own state
 * ready before it asks.
 */
#include "services/store/NativeStore.h"

#include "foundation/JsonX.h"
#include "platform/Log.h"

namespace tessel {
namespace {

// A store with nothing on sale: it starts, reads the product list, knows none of the products, and
// every purchase fails as an unknown product's would.
class LocalNativeStore : public NativeStore {
 public:
  static constexpr const char* kUnavailable = "item unavailable";

  void setDebugLoggingEnable(bool enable) override { _debugLogging = enable; }
  bool AddListener(NativeStoreListener* listener) override {
    // Only the latest listener is kept, by plain pointer, so it must stay alive while the store
    // may call it. Null clears it.
    _listener = listener;
    return listener != nullptr;
  }
  bool Initialize() override {
    if (!_listener) return false;
    _listener->onInitialized();
    return true;
  }
  bool InitializeProducts(const std::string& json) override {
    std::string error;
    common::JsonX::Value list = common::JsonX::Deserialize(json, &error);
    if (!list.Find("products")) {
      // With no error from the parser, the text was readable but had no "products" key.
      if (_listener) _listener->onStoreReady(false, error.empty() ? "no product list" : error);
      return false;
    }
    if (_debugLogging) platform::Log::Line("[LocalNativeStore] product list received; none is on sale");
    if (_listener) _listener->onStoreReady(true, "");
    return true;
  }
  bool Purchase(const std::string& productId) override {
    if (!_listener) return false;
    _listener->onPurchasing(productId);
    _listener->onPurchaseCompleted(productId, false, kUnavailable);
    // True means the request was answered, not that anything was bought.
    return true;
  }

 private:
  NativeStoreListener* _listener = nullptr;
  bool _debugLogging = false;
};

std::shared_ptr<NativeStore>& InstalledNativeStore() {
  // The initializer runs once, so after Install(nullptr) the place stays empty rather than getting
  // a new local store.
  static std::shared_ptr<NativeStore> store = NativeStore::MakeLocal();
  return store;
}

}  // namespace

std::shared_ptr<NativeStore> NativeStore::getSingleton() {
  return InstalledNativeStore();
}

void NativeStore::Install(std::shared_ptr<NativeStore> store) {
  InstalledNativeStore() = std::move(store);
}

std::shared_ptr<NativeStore> NativeStore::MakeLocal() {
  return std::make_shared<LocalNativeStore>();
}

}  // namespace tessel
