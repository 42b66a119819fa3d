/*
 * Switches a plot between its unbuilt and built objects to match the X2Offline boost, and turns
 * taps on it into a BankTaps event while the boost is not owned. Start subscribes to boost changes
 * and taps, then calls SetUp once for the state that already holds. Each later boost change runs
 * SetUp again and plays the build sound. The time taken in Awake lets SetUp leave out the building
 * effect early on.
 */
#include "world/buildings/BankBuilding.h"

#include "economy/BankTaps.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progression/BoostsManager.h"
#include "services/audio/SfxManager.h"
#include "world/buildings/BuildParticleObject.h"
#include "world/buildings/MapTap.h"

namespace brickvale {

BankBuilding::BankBuilding(platform::GameObject* notBuiltObject, platform::GameObject* builtObject,
                           platform::MeshRenderer* coin)
    : notBuilt(notBuiltObject), built(builtObject), coinRenderer(coin) {}

void BankBuilding::Awake() {
  _createdAt = platform::Time::time();
}

void BankBuilding::Start() {
  _onX2OfflineChanged = BoostsManager::OnX2OfflineChanged.Subscribe([this] {
    SetUp();
    if (SfxManager::Instance) SfxManager::Instance->WorldBuild.Play();
  });
  _onTap = platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& gesture) { OnTap(gesture); });
  SetUp();
  // The bank's coin always calls: the offer behind it is for sale at any time.
  if (coinRenderer) coinRenderer->material().SetFloat(platform::Material::kGreyscale, 0.0f);
}

void BankBuilding::OnDestroy() {
  _onX2OfflineChanged = {};
  _onTap = {};
}

void BankBuilding::OnTap(const platform::Gesture& gesture) {
  if (!MapTap::IsFor(gesture, gameObject())) return;
  if (BoostsManager::Instance && BoostsManager::Instance->X2Offline()) return;
  BankTaps::OnTapped.Raise();
}

bool BankBuilding::ShowsBuilt() const {
  return built && built->activeSelf();
}

void BankBuilding::SetUp() {
  // Both objects are needed: with only one, SetUp changes nothing.
  if (!notBuilt || !built) return;
  const bool isBuilt = BoostsManager::Instance && BoostsManager::Instance->X2Offline();
  // The active flag has to be read before the SetActive calls below, as it tells a bank going up
  // now from one already standing. Created at 12.0, the bank appears without the effect at 12.4
  // and with it at 30.0.
  if (isBuilt && !built->activeSelf() && platform::Time::time() - _createdAt > kQuietSeconds &&
      BuildParticleObject::Instance) {
    // The built object is still switched off here, so the search has to include inactive children.
    if (auto* box = built->GetComponentInChildren<platform::BoxCollider>(true)) {
      BuildParticleObject::Instance->SetupParticle(box->gameObject());
    }
  }
  notBuilt->SetActive(!isBuilt);
  built->SetActive(isBuilt);
}

}  // namespace brickvale
