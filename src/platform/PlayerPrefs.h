#pragma once

#include <memory>

#include "platform/KeyValueStore.h"

namespace platform {

// The game's one key-value store, as a phone engine's preferences are one per application. The
// executable installs the SQLite store of the data directory at start; until something is
// installed, and in tests, an in-memory store serves. Main thread only.
class PlayerPrefs {
 public:
  static KeyValueStore& Store();
  // Replaces the store (nullptr: a fresh in-memory one). References from Store() become invalid.
  static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace platform
