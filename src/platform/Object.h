#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Identifies a live object: a slot index plus the slot's generation, so an id kept after its object
// is gone never matches a later object that reuses the slot.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

// The root of everything the scene graph owns: game objects and their components. Each one holds a
// registry slot for as long as it lives, which is what lets a Handle tell that its target is gone.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }

  // The live object with this id, or nullptr once it has been destroyed.
  static Object* Find(ObjectId id);

  // Destroys at the end of the current frame (a game object with its children and components).
  // Until then the object still works; destroying twice is harmless.
  static void Destroy(Object& object);

 protected:
  Object();
  // What Destroy actually marks; each kind knows how to take itself apart.
  virtual void RequestDestroy() = 0;

 private:
  ObjectId _id;
};

}  // namespace platform
