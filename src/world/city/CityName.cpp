#include "world/city/CityName.h"

#include "economy/CityManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "world/models/BlockLetters.h"

namespace brickvale {

void CityName::Start() {
  if (!CityManager::instance || !CityManager::instance->CurrentCity) {
    platform::Log::Line("[CityName] no current city: the name label stays empty");
    return;
  }
  _text = CityManager::instance->CurrentCity->Name;
  auto* renderer = gameObject().GetComponent<platform::MeshRenderer>();
  if (!renderer) renderer = &gameObject().AddComponent<platform::MeshRenderer>();
  renderer->isStatic = true;
  renderer->mesh = BlockLetters::Build(_text, kLetterHeight, kLetterDepth);
  if (!renderer->mesh) platform::Log::Line("[CityName] the bold font is missing: the name label stays empty");
}

}  // namespace brickvale
