#pragma once

#include <string>

namespace tessel {

// What the platform's store reports back, as its listener "com.tessel.TSIABListener" hears it.
class NativeStoreListener {
 public:
  static constexpr const char* kName = "com.tessel.TSIABListener";

  virtual ~NativeStoreListener() = default;
  virtual void onInitialized() = 0;
  virtual void onInitializeFailed(const std::string& error) = 0;
  virtual void onStoreReady(bool result, const std::string& error) = 0;
  virtual void onPurchasing(const std::string& productId) = 0;
  virtual void onPurchaseCompleted(const std::string& productId, bool result, const std::string& error) = 0;
};

}  // namespace tessel
