#include "platform/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace platform {

Scene::Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}

// Roots are normally taken apart by the scene manager first; whatever is left goes without hooks.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  return CreateObject(std::move(name), false);
}

GameObject& Scene::CreateObject(std::string name, bool constructing) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *this, nullptr, constructing));
  GameObject& created = *object;
  _roots.push_back(std::move(object));
  created.RefreshActivation();
  return created;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  GameObject& adopted = *root;
  adopted._parent = nullptr;
  adopted.SetSceneRecursive(*this);
  _roots.push_back(std::move(root));
  adopted.RefreshActivation();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
  assert(it != _roots.end());
  std::unique_ptr<GameObject> released = std::move(*it);
  _roots.erase(it);
  return released;
}

void Scene::MarkLoaded() {
  _loaded = true;
  // Over a copy, by handle: a waking component may create roots, destroy them or move its own root
  // to the persistent scene, any of which would shift an index loop.
  std::vector<Handle<GameObject>> roots;
  roots.reserve(_roots.size());
  for (const auto& root : _roots) roots.emplace_back(root.get());
  for (const Handle<GameObject>& root : roots) {
    if (GameObject* live = root.Get(); live && &live->scene() == this) live->RefreshActivation();
  }
}

}  // namespace platform
