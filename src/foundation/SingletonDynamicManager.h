/*
 * Makes a service by copying its template and returns that same instance while it lives. A failed
 * attempt stores no instance here, so a later call tries again.
 */
#pragma once

#include <string>

#include "foundation/SingletonDynamicBase.h"
#include "foundation/SingletonInstance.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Templates.h"

namespace tessel {

// A service made from the template named after T (T::kClassName). Missing template, or one without a
// T component: a logged error and nothing.
template <typename T>
class SingletonDynamicManager : public SingletonInstance<T, SingletonDynamicBase> {
  using SingletonInstance<T, SingletonDynamicBase>::ms_instance;

 public:
  static T* SingletonAndCreate(bool relocate, bool keep) {
    if (T* existing = ms_instance.Get()) return existing;
    // Tested before the holder is requested, so a missing template does not leave a new holder
    // behind.
    if (!platform::Templates::Has(T::kClassName)) {
      platform::Log::Line(std::string("[SingletonDynamicManager] Error : no template found for ") +
                          T::kClassName);
      return nullptr;
    }
    platform::GameObject& holder =
        SingletonBase::FindAndCreateManager(std::string(SingletonBase::kHolderName), keep);
    platform::GameObject* copy =
        platform::Templates::Instantiate(T::kClassName, relocate || keep ? &holder : nullptr);
    T* instance = copy ? copy->GetComponent<T>() : nullptr;
    if (!instance) {
      platform::Log::Line(std::string("[SingletonDynamicManager] Error : the template ") + T::kClassName +
                          " has no " + T::kClassName + " component");
      // The copy is already in existence by now, so it is destroyed rather than left without an
      // owner.
      if (copy) platform::Object::Destroy(*copy);
      return nullptr;
    }
    SingletonBase::singletonObjectList()[T::kClassName] = platform::Handle<SingletonBase>(instance);
    ms_instance = instance;
    // Runs after the instance is stored, so initialisation code that asks for Singleton() gets
    // this object.
    instance->Initialize();
    return instance;
  }
};

}  // namespace tessel
