#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/input/Gesture.h"

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace brickvale {

// The city's flag on the map. Its cone bobs once the player may prestige; a tap on it opens the city
// panel (through CityFlagTaps).
class FlagObject : public platform::Component {
 public:
  // The flag of the loaded city, or nullptr: the tutorial points the player at it.
  static inline FlagObject* Instance = nullptr;

  FlagObject(platform::GameObject* infoCone, platform::MeshRenderer* flagMeshRenderer);

  platform::Handle<platform::GameObject> _infoCone;
  platform::Handle<platform::MeshRenderer> _flagMeshRenderer;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTap(const platform::Gesture& gesture);

  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
