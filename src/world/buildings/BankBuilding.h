#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/input/Gesture.h"

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace brickvale {

// The bank: an empty lot with a coin sign until the permanent double offline earnings are owned, then
// the bank building, put up with the building effect and its sound. A tap on the lot asks for the
// offer (through BankTaps); once the offer is owned the bank has nothing more to sell.
class BankBuilding : public platform::Component {
 public:
  // How long after the scene loaded the bank still appears without the building effect.
  static constexpr double kQuietSeconds = 1.0;

  BankBuilding(platform::GameObject* notBuilt, platform::GameObject* built,
               platform::MeshRenderer* coinRenderer);

  platform::Handle<platform::GameObject> notBuilt;
  platform::Handle<platform::GameObject> built;
  platform::Handle<platform::MeshRenderer> coinRenderer;

  bool ShowsBuilt() const;
  // Shows what the boost says, with the effect when the bank has just gone up.
  void SetUp();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTap(const platform::Gesture& gesture);

  double _createdAt = 0.0;
  platform::Subscription _onX2OfflineChanged;
  platform::Subscription _onTap;
};

}  // namespace brickvale
