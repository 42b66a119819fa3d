#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "world/buildings/ParticleBurst.h"

namespace platform {
class GameObject;
}

namespace brickvale {

// The city's one building effect: a burst of bricks and dust and a little scale pop, played where a
// purchase has just put up a building.
class BuildParticleObject : public platform::Component {
 public:
  static inline BuildParticleObject* Instance = nullptr;

  static constexpr float kEmissionGrowth = 1.2f;
  static constexpr double kRestartSeconds = 0.05;
  static constexpr float kPopScale = 0.18f;
  static constexpr float kPopSeconds = 0.45f;

  platform::Handle<ParticleBurst> particles;

  // Plays the effect on `parent`, sized by its box collider; nothing when it has none.
  void SetupParticle(platform::GameObject& parent);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brickvale
