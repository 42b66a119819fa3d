#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/Physics.h"

namespace platform {

// The touch-gesture input of the game: a component whose GestureRecognizer raises
// GestureEvents::Shared(). Backends hand their pointer and wheel events to Feed as they read them;
// each enabled TouchInput keeps them until its Update, so every gesture handler runs inside the frame
// (before LateUpdate, where the camera settles). Events fed while no TouchInput is enabled are dropped.
// When it is disabled or destroyed, the touches still down end as cancelled, so no listener is left
// holding a finger that a fresh TouchInput will number again.
class TouchInput : public Component {
 public:
  // `pickLayers`: the layers whose objects a touch may pick.
  explicit TouchInput(uint32_t pickLayers = Physics::kAllLayers);
  ~TouchInput() override;

  // Main thread only.
  static void Feed(const InputEvent& event);
  // Every event fed, as it is fed, whether a TouchInput listens or not: what a recording keeps.
  static inline Event<const InputEvent&> OnFed;

  int TouchCount() const { return _recognizer.TouchCount(); }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Unlist();

  GestureRecognizer _recognizer;
  std::vector<InputEvent> _pending;
  bool _listed = false;
};

}  // namespace platform
