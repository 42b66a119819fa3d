#pragma once

#include <string>

#include "foundation/SingletonDynamicBase.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Templates.h"

namespace tessel {

// A service made from the template named after T (T::kClassName). Missing template, or one without a
// T component: a logged error and nothing.
template <typename T>
class SingletonDynamicManager : public SingletonDynamicBase {
 public:
  static T* Singleton() { return ms_instance.Get(); }

  static T* SingletonAndCreate(bool relocate, bool keep) {
    if (T* existing = ms_instance.Get()) return existing;
    if (!platform::Templates::Has(T::kClassName)) {
      platform::Log::Line(std::string("[SingletonDynamicManager] Error : no template found for ") + T::kClassName);
      return nullptr;
    }
    platform::GameObject& holder = FindAndCreateManager(std::string(kHolderName), keep);
    platform::GameObject* copy = platform::Templates::Instantiate(T::kClassName, relocate || keep ? &holder : nullptr);
    T* instance = copy ? copy->GetComponent<T>() : nullptr;
    if (!instance) {
      platform::Log::Line(std::string("[SingletonDynamicManager] Error : the template ") + T::kClassName +
                          " has no " + T::kClassName + " component");
      if (copy) platform::Object::Destroy(*copy);
      return nullptr;
    }
    singletonObjectList()[T::kClassName] = platform::Handle<SingletonBase>(instance);
    ms_instance = instance;
    instance->Initialize();
    return instance;
  }

  void ProcessPreInitialize() override {
    if (!ms_instance) ms_instance = static_cast<T*>(this);
    RegisterService(T::kClassName);
    SingletonDynamicBase::ProcessPreInitialize();
  }

 protected:
  static inline platform::Handle<T> ms_instance;
};

}  // namespace tessel
