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

// The city's flag on the map. Its cone bobs once the player may prestige; a tap on it is for the
// city panel.
class FlagObject : public platform::Component {
 public:
  FlagObject(platform::GameObject* infoCone, platform::MeshRenderer* flagMeshRenderer);

  platform::Handle<platform::GameObject> _infoCone;
  platform::Handle<platform::MeshRenderer> _flagMeshRenderer;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTap(const platform::Gesture& gesture);

  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
