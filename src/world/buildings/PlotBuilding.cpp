/*
 * Keeps a plot's empty lot and its building in step with the economy's record. Awake checks the
 * parts, and Start wires up events and the coin task only if that check passed. The bought event
 * and a comparison in every Update both lead to SetUp, which swaps the two objects. Taps are
 * passed on through BuildingTaps with the plot's kind and id.
 */
#include "world/buildings/PlotBuilding.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/buildings/BuildParticleObject.h"
#include "world/buildings/InfoCone.h"
#include "world/buildings/MapTap.h"

namespace brickvale {

PlotBuilding::PlotBuilding(PlotParts parts, Kind kind)
    : BuildingId(parts.BuildingId),
      notBuilt(parts.notBuilt),
      built(parts.built),
      personDestinationPoint(parts.personDestinationPoint),
      personDestinationPoint2(parts.personDestinationPoint2),
      coinRenderer(parts.coinRenderer),
      _kind(std::move(kind)) {}

// Stops at the first missing part, so a plot with several gaps logs one line, not a list.
bool PlotBuilding::CheckParts() {
  const char* missing = nullptr;
  if (BuildingId < 0) {
    missing = "You have to setup BuildingId first on ";
  } else if (!notBuilt) {
    missing = "You have to setup not built first on ";
  } else if (!built) {
    missing = "You have to setup built first on ";
  } else if (!coinRenderer) {
    missing = "You have to setup coin renderer first on ";
  } else if (!personDestinationPoint) {
    missing = "You have to setup personDestinationPoint first on ";
  } else if (!personDestinationPoint2) {
    missing = "You have to setup personDestinationPoint2 first on ";
  }
  if (!missing) return true;
  platform::Log::Line("[" + _kind.tag + "] " + missing + gameObject().name());
  return false;
}

void PlotBuilding::Awake() {
  // SetUp counts the quiet period from this moment.
  _createdAt = platform::Time::time();
  _configured = CheckParts();
}

void PlotBuilding::Start() {
  if (!_configured) return;
  _subscriptions.push_back(_kind.bought.Subscribe([this] { SetUp(); }));
  _subscriptions.push_back(_kind.warningOn.Subscribe([this] { InfoCone::SetAllUnder(gameObject(), true); }));
  _subscriptions.push_back(
      _kind.warningOff.Subscribe([this] { InfoCone::SetAllUnder(gameObject(), false); }));
  _subscriptions.push_back(platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& g) { OnTap(g); }));
  // Brings the plot to the record's state at once; the coin task started next ends without waiting
  // if that state is built.
  SetUp();
  StartCoroutine(CoinTask());
}

void PlotBuilding::Update() {
  if (_configured && RecordBuilt() != ShowsBuilt()) SetUp();
}

void PlotBuilding::OnDestroy() {
  // The callbacks hold this, so they must not outlive the component.
  _subscriptions.clear();
}

bool PlotBuilding::ShowsBuilt() const {
  return built && built->activeSelf();
}

void PlotBuilding::SetUp() {
  const bool isBuilt = RecordBuilt();
  // A building that stood before the city loaded (a save, a city's return) appears quietly.
  if (isBuilt && !built->activeSelf() && platform::Time::time() - _createdAt > _kind.quietSeconds &&
      BuildParticleObject::Instance) {
    if (auto* box = built->GetComponentInChildren<platform::BoxCollider>(true)) {
      BuildParticleObject::Instance->SetupParticle(box->gameObject());
    }
  }
  notBuilt->SetActive(!isBuilt);
  built->SetActive(isBuilt);
  RefreshCoin();
}

void PlotBuilding::RefreshCoin() {
  coinRenderer->material().SetFloat(platform::Material::kGreyscale, CanBuildNext() ? 0.0f : 1.0f);
}

platform::Task PlotBuilding::CoinTask() {
  // None of the events subscribed to here tells of the player's money changing, so the sign is
  // polled until the building stands.
  while (!RecordBuilt()) {
    RefreshCoin();
    co_await platform::WaitForSeconds(kCoinRefreshSeconds);
  }
}

void PlotBuilding::OnTap(const platform::Gesture& gesture) {
  if (!MapTap::IsFor(gesture, gameObject())) return;
  BuildingTaps::OnTapped.Raise(_kind.tapKind, BuildingId);
}

}  // namespace brickvale
