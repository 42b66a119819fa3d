#include "world/buildings/FlagObject.h"

#include "economy/CityFlagTaps.h"
#include "economy/CityManager.h"
#include "platform/GameObject.h"
#include "platform/input/GestureEvents.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/buildings/MapTap.h"
#include "world/models/Palette.h"

namespace brickvale {

FlagObject::FlagObject(platform::GameObject* infoCone, platform::MeshRenderer* flagMeshRenderer)
    : _infoCone(infoCone), _flagMeshRenderer(flagMeshRenderer) {}

void FlagObject::Start() {
  _subscriptions.push_back(CityManager::OnCanPrestige.Subscribe([this] {
    if (_infoCone) _infoCone->SetActive(true);
  }));
  _subscriptions.push_back(platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& g) { OnTap(g); }));
  // The city's manager says once that the player may prestige, and may say it before the flag has
  // started listening: its state counts too.
  if (_infoCone && CityManager::instance && CityManager::instance->PrestigeAble) _infoCone->SetActive(true);
  // Each city flies its own colour; the cloth is a plain tinted mesh, with no picture to show.
  if (_flagMeshRenderer && CityManager::instance && CityManager::instance->CurrentCity) {
    const auto id = static_cast<size_t>(CityManager::instance->CurrentCityID());
    _flagMeshRenderer->material().SetColor(
        Palette::kVariants[(id + 2) % static_cast<size_t>(Palette::kVariantCount)]);
  }
}

void FlagObject::OnDestroy() {
  _subscriptions.clear();
  if (Instance == this) Instance = nullptr;
}

void FlagObject::OnTap(const platform::Gesture& gesture) {
  if (!MapTap::IsFor(gesture, gameObject())) return;
  CityFlagTaps::OnTapped.Raise();
}

}  // namespace brickvale
