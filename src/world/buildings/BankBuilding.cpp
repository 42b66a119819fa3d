#include "world/buildings/BankBuilding.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progression/BoostsManager.h"
#include "services/audio/SfxManager.h"
#include "world/buildings/BuildParticleObject.h"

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
  SetUp();
  // The bank's coin always calls: the offer behind it is for sale at any time.
  if (coinRenderer) coinRenderer->material().SetFloat(platform::Material::kGreyscale, 0.0f);
}

void BankBuilding::OnDestroy() {
  _onX2OfflineChanged = {};
}

bool BankBuilding::ShowsBuilt() const {
  return built && built->activeSelf();
}

void BankBuilding::SetUp() {
  if (!notBuilt || !built) return;
  const bool isBuilt = BoostsManager::Instance && BoostsManager::Instance->X2Offline();
  if (isBuilt && !built->activeSelf() && platform::Time::time() - _createdAt > kQuietSeconds &&
      BuildParticleObject::Instance) {
    if (auto* box = built->GetComponentInChildren<platform::BoxCollider>(true)) {
      BuildParticleObject::Instance->SetupParticle(box->gameObject());
    }
  }
  notBuilt->SetActive(!isBuilt);
  built->SetActive(isBuilt);
}

}  // namespace brickvale
