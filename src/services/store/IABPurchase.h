#pragma once

#include <memory>
#include <string>

#include "services/store/NativeStore.h"
#include "services/store/NativeStoreListener.h"

namespace tessel {

// The bridge to the platform's store component: reaches it, registers the listener and passes the
// product list and purchases on.
class IABPurchase {
 public:
  // False when there is no store or it refuses the listener or the start.
  bool Initialize(NativeStoreListener& listener, bool debugLogging);
  bool InitializeProducts(const std::string& json);
  bool Purchase(const std::string& productId);

 private:
  std::shared_ptr<NativeStore> _store;
};

}  // namespace tessel
