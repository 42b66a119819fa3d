#pragma once

namespace brickvale {

// Whether this player's progression would be worth sending to the analytics: a fresh player (the
// first city, no prestige, no income yet) is. Decided once per device and kept in the key-value
// store, then read from memory for the rest of the run. Nothing in the game reads it yet.
class AnalyticsEvents {
 public:
  static constexpr const char* kKey = "logProgression";

  // Needs the city managers when it has not been decided yet: false, undecided, without them.
  static bool ShouldLogProgression();
  // Forgets what this run read, so the next question reads the store again.
  static void Reset() { _loaded = false; }

 private:
  static inline bool _loaded = false;
  static inline bool _shouldLogProgression = false;
};

}  // namespace brickvale
