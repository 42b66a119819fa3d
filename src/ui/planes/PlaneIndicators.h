#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/planes/PlaneIndicator.h"

namespace brickvale {

// The arrows that point at the planes in flight: 20 made at start, hidden, and one taken for each
// plane the city sends. When all are in use, a further plane gets none. The arrows are PlaneIndicatorN
// (N from 1, in use while it follows a plane) with its picture PlaneArrowN (shown while that plane is
// out of sight).
class PlaneIndicators : public platform::Component {
 public:
  static constexpr int kIndicatorCount = 20;
  // The arrow's size and its distance from the interface's edges, in the reference's pixels.
  static constexpr float kArrowSize = 104.0f;
  static constexpr float kEdgeMargin = 16.0f;

  // The arrows' own canvas, over the HUD's and under the panels'; the arrows take no taps, so a
  // button under one still works.
  static PlaneIndicators& Build();

  std::vector<platform::Handle<PlaneIndicator>> _planeIndicators;

  // The first indicator not in use follows `plane`; false when all are in use.
  bool Follow(platform::Handle<platform::GameObject> plane);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onPlaneSpawned;
};

}  // namespace brickvale
