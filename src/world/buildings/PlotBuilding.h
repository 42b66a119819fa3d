#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/BuildingTaps.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/input/Gesture.h"

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace brickvale {

// The parts of the map a plot's building is made of. Built with the plot, before its component.
struct PlotParts {
  int32_t BuildingId = -1;
  platform::GameObject* notBuilt = nullptr;  // the empty lot with its coin sign
  platform::GameObject* built = nullptr;     // the building; carries the box collider that sizes the effect
  platform::GameObject* personDestinationPoint = nullptr;   // the door, where citizens come and go
  platform::GameObject* personDestinationPoint2 = nullptr;  // a point inside
  platform::MeshRenderer* coinRenderer = nullptr;
};

// What a house plot and a business plot share: the empty lot or the building, as the economy's record
// for the plot says; the building effect when a purchase puts the building up; the coin sign in colour
// while the next purchase of the kind is affordable; the warning cones while the kind is crowded; and
// the tap that opens the building panel on the plot. Each kind says which manager it reads.
class PlotBuilding : public platform::Component {
 public:
  static constexpr double kCoinRefreshSeconds = 1.0;

  int32_t BuildingId = -1;
  platform::Handle<platform::GameObject> notBuilt;
  platform::Handle<platform::GameObject> built;
  platform::Handle<platform::GameObject> personDestinationPoint;
  platform::Handle<platform::GameObject> personDestinationPoint2;
  platform::Handle<platform::MeshRenderer> coinRenderer;

  // False when a part was missing at creation: the plot then stays as it was made and takes no taps.
  bool Configured() const { return _configured; }
  // Whether the plot shows its building.
  bool ShowsBuilt() const;
  // Shows what the record says, with the building effect when the building has just gone up.
  void SetUp();
  // The coin sign: colour while the next purchase of this kind is affordable, greyscale otherwise.
  void RefreshCoin();

 protected:
  // How one kind differs: its log tag, how long after the scene loaded a building still appears
  // without the effect, its events and the kind a tap names.
  struct Kind {
    std::string tag;
    double quietSeconds = 1.0;
    platform::Event<>& bought;
    platform::Event<>& warningOn;
    platform::Event<>& warningOff;
    BuildingTaps::Kind tapKind;
  };

  PlotBuilding(PlotParts parts, Kind kind);

  // Whether the record on this plot is built: false when no record stands on it, which also covers
  // a plot the city has no record left for.
  virtual bool RecordBuilt() const = 0;
  // Whether the player's money covers the next purchase of this kind (false when none is left).
  virtual bool CanBuildNext() const = 0;

  void Awake() override;
  void Start() override;
  // A save applied after the city woke changes the records without a bought event.
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckParts();
  void OnTap(const platform::Gesture& gesture);
  platform::Task CoinTask();

  Kind _kind;
  bool _configured = false;
  double _createdAt = 0.0;
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
