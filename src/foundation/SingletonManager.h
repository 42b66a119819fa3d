#pragma once

#include <string>

#include "foundation/SingletonBase.h"
#include "foundation/SingletonInstance.h"
#include "platform/Engine.h"

namespace tessel {

// A service created on first request under the holder "SingletonManager". T derives from
// SingletonManager<T> and names itself with `static constexpr const char* kClassName`.
template <typename T>
class SingletonManager : public SingletonInstance<T, SingletonBase> {
  using SingletonInstance<T, SingletonBase>::ms_instance;

 public:
  // The instance, made if needed: an instance already in the loaded scenes is taken (and moved under
  // the holder when `relocate` or `keep`); otherwise a new object named after T is made under the
  // holder. `keep` uses the kept holder "SingletonManager[KEEP]".
  static T* SingletonAndCreate(bool relocate, bool keep) {
    if (T* existing = ms_instance.Get()) return existing;
    platform::GameObject& holder =
        SingletonBase::FindAndCreateManager(std::string(SingletonBase::kHolderName), keep);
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
};

}  // namespace tessel
