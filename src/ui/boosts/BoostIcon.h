#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace brickvale {

class GUIManager;
class NotificableObject;

// The HUD's boosts button, which opens the boosts shop; its badge counts the profit boosts the player
// owns. In the first city before any prestige it waits, hidden, until the first research mission is
// done, so a new player meets it when boosts start to matter.
class BoostIcon : public platform::Component {
 public:
  // The owned count the badge last showed; -1 before the first check.
  static inline int32_t Counter = -1;

  platform::Handle<platform::GameObject> _button;
  platform::Handle<NotificableObject> _badge;

  // The sum of the stock over the catalogue; 0 without a catalogue.
  static int32_t Owned();
  // Whether the button waits for the first research mission; false when there is no such mission.
  static bool WaitsForResearch();
  // The badge from the stock now.
  void Refresh();

  static BoostIcon& Build(GUIManager& hud);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Run();
  platform::Task ShowAfterResearch();

  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
