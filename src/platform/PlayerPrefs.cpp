/*
 * Holds the installed store in a function-local static that starts as an in-memory one.
 */
#include "platform/PlayerPrefs.h"

#include "platform/MemoryKeyValueStore.h"

namespace platform {
namespace {

std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}

}  // namespace

KeyValueStore& PlayerPrefs::Store() {
  return *Installed();
}

void PlayerPrefs::Install(std::unique_ptr<KeyValueStore> store) {
  // Replacing null here keeps the pointer non-null, which Store() relies on when it dereferences.
  Installed() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace platform
