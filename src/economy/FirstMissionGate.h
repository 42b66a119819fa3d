#pragma once

namespace brickvale {

// Notifications that can wait are held until the player has completed the first mission. The
// missions answer the question and publish themselves here while they live; with no missions (during
// a change of city) the way stays closed.
class FirstMissionGate {
 public:
  static inline const FirstMissionGate* instance = nullptr;

  virtual bool FirstMissionCompleted() const = 0;

 protected:
  FirstMissionGate() = default;
  ~FirstMissionGate() = default;
};

}  // namespace brickvale
