/*
 * Fetches the installed store in Initialize and keeps a share in it, so a store installed later is
 * not used until Initialize runs again.
 */
#include "services/store/IABPurchase.h"

#include "platform/Log.h"

namespace tessel {

bool IABPurchase::Initialize(NativeStoreListener& listener, bool debugLogging) {
  _store = NativeStore::getSingleton();
  if (!_store) {
    platform::Log::Line(std::string("[IABPurchase] <Initialize> no store component ") +
                        NativeStore::kClassName);
    return false;
  }
  _store->setDebugLoggingEnable(debugLogging);
  // The listener goes in first: the local store will not start without one, and after a refusal
  // the start is not tried.
  const bool ok = _store->AddListener(&listener) && _store->Initialize();
  platform::Log::Line("[IABPurchase] <Initialize> finished.");
  return ok;
}

bool IABPurchase::InitializeProducts(const std::string& json) {
  return _store && _store->InitializeProducts(json);
}

bool IABPurchase::Purchase(const std::string& productId) {
  return _store && _store->Purchase(productId);
}

}  // namespace tessel
