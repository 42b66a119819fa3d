#pragma once

#include "platform/Handle.h"

namespace tessel {

// What both singleton managers share: the class-wide instance of T and the pre-initialise step that
// claims it. Base is SingletonBase or SingletonDynamicBase. The instance is a handle: it reads as
// absent once the service's object is destroyed.
template <typename T, typename Base>
class SingletonInstance : public Base {
 public:
  // The instance, or nullptr.
  static T* Singleton() { return ms_instance.Get(); }

  void ProcessPreInitialize() override {
    if (!ms_instance) ms_instance = static_cast<T*>(this);
    this->RegisterService(T::kClassName);
    Base::ProcessPreInitialize();
  }

 protected:
  static inline platform::Handle<T> ms_instance;
};

}  // namespace tessel
