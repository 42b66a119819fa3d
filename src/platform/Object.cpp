/*
 * Gives each object a numbered slot and turns an id back into a pointer. Construction reuses the
 * most recently freed slot or appends one; destruction empties the slot, raises its generation and
 * queues it for reuse. Find compares that generation, so a stale id yields nullptr.
 */
#include "platform/Object.h"

#include <cassert>
#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Main thread only, like the whole scene graph.
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a default ObjectId finds nothing
  std::vector<uint32_t> free;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = this;
  _id = {index, r.slots[index].generation};
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& slot = r.slots[_id.index];
  assert(slot.object == this);
  slot.object = nullptr;
  // With an object at {5, 1} gone, slot 5 next gives out {5, 2}, and the old id no longer matches.
  ++slot.generation;
  r.free.push_back(_id.index);
}

Object* Object::Find(ObjectId id) {
  const Registry& r = TheRegistry();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Destroy(Object& object) {
  object.RequestDestroy();
}

}  // namespace platform
