#pragma once

#include <string>

#include "foundation/SingletonBase.h"
#include "platform/Engine.h"

namespace tessel {

// A service created on first request under the holder "SingletonManager". T derives from
// SingletonManager<T> and names itself with `static constexpr const char* kClassName`.
// The instance is a handle: it reads as absent once the service's object is destroyed.
template <typename T>
class SingletonManager : public SingletonBase {
 public:
  // The instance, or nullptr.
  static T* Singleton() { return ms_instance.Get(); }

  // The instance, made if needed: an instance already in the loaded scenes is taken (and moved under
  // the holder when `relocate` or `keep`); otherwise a new object named after T is made under the
  // holder. `keep` uses the kept holder "SingletonManager[KEEP]".
  static T* SingletonAndCreate(bool relocate, bool keep) {
    if (T* existing = ms_instance.Get()) return existing;
    platform::GameObject& holder = FindAndCreateManager(std::string(kHolderName), keep);
    T* instance = platform::Engine::FindObjectOfType<T>();
    if (!instance) {
      instance = &holder.CreateChild(T::kClassName).template AddComponent<T>();
    } else if (relocate || keep) {
      instance->gameObject().SetParent(&holder);
    }
    ms_instance = instance;
    instance->Initialize();
    return instance;
  }

  void ProcessPreInitialize() override {
    if (!ms_instance) ms_instance = static_cast<T*>(this);
    RegisterService(T::kClassName);
    SingletonBase::ProcessPreInitialize();
  }

 protected:
  static inline platform::Handle<T> ms_instance;
};

}  // namespace tessel
