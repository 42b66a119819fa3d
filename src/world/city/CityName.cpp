/*
 * Builds the current city's name as a mesh of letters and scales it to the room the camera framing
 * leaves for it. Start draws the label, while DrawnSize measures a text with the same mesh and
 * scale but needs no label, so the camera can be placed before one has started.
 */
#include "world/city/CityName.h"

#include <cmath>

#include "economy/CityManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "world/city/CityFraming.h"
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
  const float scale = ScaleFor(renderer->mesh->bounds().size().x, renderer->mesh->bounds().max().y);
  transform().SetLocalScale({scale, scale, scale});
}

float CityName::ScaleFor(float width, float height) {
  // The shadow of the letters' tops stands out beside the word by this much.
  const float footprint = width + std::abs(CityFraming::ShadowAcross()) * height;
  // The shadow shrinks along with the word, so the ratio fits both at once: a footprint of twice
  // the room gives 0.5, and anything that fits already keeps its size.
  return footprint > CityFraming::kNameRoom ? CityFraming::kNameRoom / footprint : 1.0f;
}

platform::Vector2 CityName::DrawnSize(std::string_view text) {
  const auto mesh = BlockLetters::Build(text, kLetterHeight, kLetterDepth);
  if (!mesh) return {0.0f, kLetterHeight};
  const float scale = ScaleFor(mesh->bounds().size().x, mesh->bounds().max().y);
  return {mesh->bounds().size().x * scale, mesh->bounds().max().y * scale};
}

}  // namespace brickvale
