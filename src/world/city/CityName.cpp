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
  if (!renderer->mesh) {
    platform::Log::Line("[CityName] the bold font is missing: the name label stays empty");
    return;
  }
  const float scale = ScaleFor(renderer->mesh->bounds().size().x);
  transform().SetLocalScale({scale, scale, scale});
}

float CityName::DrawnHeight(std::string_view text) {
  const auto mesh = BlockLetters::Build(text, kLetterHeight, kLetterDepth);
  if (!mesh) return kLetterHeight;
  return mesh->bounds().max().y * ScaleFor(mesh->bounds().size().x);
}

}  // namespace brickvale
