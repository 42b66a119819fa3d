/*
 * Keeps one process-wide map from template name to builder and turns an entry into a live object
 * tree. Instantiate creates the root, lets the builder fill it and only then calls
 * FinishConstruction, so that order must stay.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {
namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation still find a ready map. std::less<> lets a string_view be looked up without
// making a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> registry;
  return registry;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
  Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
  return Registry().contains(name);
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Line("[Templates] no template named " + std::string(name));
    return nullptr;
  }
  std::string cloneName = std::string(name) + "(Clone)";
  GameObject& root =
      parent ? parent->CreateChild(std::move(cloneName), true)
             : Engine::Current().Scenes().TargetForNewObjects().CreateObject(std::move(cloneName), true);
  // Copy: the factory may register templates itself, which would move the map's entry.
  Builder builder = it->second;
  builder(root);
  root.FinishConstruction();
  return &root;
}

}  // namespace platform
