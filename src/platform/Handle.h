#pragma once

#include <type_traits>

#include "platform/Object.h"

namespace platform {

// A non-owning reference to a game object or component that reads as empty once its target has
// been destroyed. Use it wherever a reference may outlive its target; plain pointers only within a call.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : _id(target ? target->Id() : ObjectId{}) {}  // NOLINT: implicit, like a pointer
  Handle(T& target) : _id(target.Id()) {}                         // NOLINT

  T* Get() const {
    // Checked here rather than on the class, so a class may hold a handle to itself (T incomplete).
    static_assert(std::is_base_of_v<Object, T>, "Handle targets must be scene objects");
    return static_cast<T*>(Object::Find(_id));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { _id = {}; }
  bool operator==(const Handle& other) const { return _id == other._id; }

 private:
  ObjectId _id;
};

}  // namespace platform
