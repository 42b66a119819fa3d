/*
 * Builds, moves and searches the tree of game objects and keeps each node's cached
 * active-in-hierarchy flag in step with it. Adding a child, finishing construction, SetActive and
 * a move under a parent all end in RefreshActivation, which on a change tells the engine about the
 * components first and then goes down to the children. Ownership travels as a unique_ptr between a
 * parent's child list and the scene, so the plain _parent and _scene pointers have to be updated
 * along with it.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent, bool constructing)
    : _name(std::move(name)),
      _scene(&scene),
      _parent(parent),
      _transform(*this),
      _constructing(constructing) {
  assert(Engine::HasCurrent() && "game objects live in a running engine");
}

// Children first, then components, each last-first: the reverse of how the tree was built.
GameObject::~GameObject() {
  while (!_children.empty()) _children.pop_back();
  while (!_components.empty()) _components.pop_back();
}

GameObject& GameObject::Create(std::string name) {
  return Engine::Current().Scenes().TargetForNewObjects().CreateObject(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
  return CreateChild(std::move(name), false);
}

GameObject& GameObject::CreateChild(std::string name, bool constructing) {
  auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), *_scene, this, constructing));
  GameObject& created = *child;
  _children.push_back(std::move(child));
  // For a child still under construction this changes nothing: it computes as inactive, which the
  // flag already says, until FinishConstruction clears the mark.
  created.RefreshActivation();
  return created;
}

void GameObject::FinishConstruction() {
  _constructing = false;
  RefreshActivation();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivation();
}

GameObject& GameObject::Root() {
  GameObject* node = this;
  while (node->_parent) node = node->_parent;
  return *node;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == _parent) return;
  // Walks up from the new parent. With A > B > C, moving A under C visits C, B, then A and is
  // refused; otherwise the subtree would own itself and be cut off from its scene.
  for (GameObject* node = parent; node; node = node->_parent) {
    if (node == this) {
      Log::Line("[GameObject] cannot move " + _name + " under its own descendant " + parent->_name);
      return;
    }
  }
  std::unique_ptr<GameObject> self = _parent ? _parent->DetachChild(*this) : _scene->Release(*this);
  if (!parent) {
    _scene->Adopt(std::move(self));
    return;
  }
  _parent = parent;
  SetSceneRecursive(*parent->_scene);
  parent->_children.push_back(std::move(self));
  // Hooks run only if the effective state changes, so a move between two active parents is silent.
  // The links are already complete by now, so hooks see the new place in the tree.
  RefreshActivation();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto it =
      std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
  assert(it != _children.end());
  std::unique_ptr<GameObject> detached = std::move(*it);
  _children.erase(it);
  return detached;
}

void GameObject::SetSceneRecursive(Scene& scene) {
  _scene = &scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached._gameObject = this;
  _components.push_back(std::move(component));
  Engine& engine = Engine::Current();
  engine.Register(attached);
  // On an inactive object the component just waits; RefreshActivation activates it when the object
  // turns on.
  if (_activeInHierarchy) engine.Activate(attached);
  return attached;
}

void GameObject::RefreshActivation() {
  bool parentActive = _parent ? _parent->_activeInHierarchy : _scene->isLoaded();
  bool active = parentActive && _activeSelf && !_constructing && !_destroying;
  // Stopping here is enough for the whole subtree, since children depend on this object only
  // through this flag. SetActive(true) under an inactive parent therefore records _activeSelf and
  // ends here.
  if (active == _activeInHierarchy) return;
  // Stored before any hook runs, so nested calls compare against the new state.
  _activeInHierarchy = active;
  Engine& engine = Engine::Current();
  // Index loops, and a check after every hook: a hook may add components or children, or flip this
  // object's state again, in which case that nested call has already done the rest.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (active) {
      engine.Activate(*_components[i]);
    } else {
      engine.Deactivate(*_components[i], true);
    }
    if (_activeInHierarchy != active) return;
  }
  for (size_t i = 0; i < _children.size(); ++i) {
    _children[i]->RefreshActivation();
    if (_activeInHierarchy != active) return;
  }
}

GameObject* GameObject::Find(std::string_view name) {
  SceneManager& scenes = Engine::Current().Scenes();
  auto search = [&](const Scene& scene) -> GameObject* {
    std::vector<GameObject*> pending;
    // Pushed in reverse so the stack pops in order: roots A and B, with A holding a1 and a2, are
    // visited as A, a1, a2, B.
    for (size_t i = scene.RootCount(); i-- > 0;) pending.push_back(&scene.Root(i));
    while (!pending.empty()) {
      GameObject* node = pending.back();
      pending.pop_back();
      // Skips the whole subtree, as nothing below an inactive object is active.
      if (!node->_activeInHierarchy) continue;
      if (node->_name == name) return node;
      for (size_t i = node->_children.size(); i-- > 0;) pending.push_back(node->_children[i].get());
    }
    return nullptr;
  };
  for (size_t i = 0; i < scenes.sceneCount(); ++i) {
    if (GameObject* found = search(scenes.GetSceneAt(i))) return found;
  }
  return search(scenes.PersistentScene());
}

void GameObject::RequestDestroy() {
  if (_destroyRequested) return;
  _destroyRequested = true;
  Engine::Current().QueueDestroy(*this);
}

}  // namespace platform
