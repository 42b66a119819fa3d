#pragma once

#include <memory>
#include <string>

#include "services/store/NativeStoreListener.h"

namespace tessel {

// The platform's in-app purchase component ("com.tessel.TSIABManager"). A phone port installs its
// own; until then the local one answers as a store that sells nothing would. Main thread only.
class NativeStore {
 public:
  static constexpr const char* kClassName = "com.tessel.TSIABManager";

  virtual ~NativeStore() = default;
  virtual void setDebugLoggingEnable(bool enable) = 0;
  virtual bool AddListener(NativeStoreListener* listener) = 0;
  virtual bool Initialize() = 0;
  // The product list as one JSON text: {"products":[{"type":"0","data":{...}}, ...]}.
  virtual bool InitializeProducts(const std::string& json) = 0;
  virtual bool Purchase(const std::string& productId) = 0;

  // The installed store, or nullptr when none is (a platform without one).
  static std::shared_ptr<NativeStore> getSingleton();
  // Replaces the installed store; nullptr leaves none.
  static void Install(std::shared_ptr<NativeStore> store);
  // The local store of this build.
  static std::shared_ptr<NativeStore> MakeLocal();
};

}  // namespace tessel
