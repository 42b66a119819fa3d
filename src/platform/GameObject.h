#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/Transform.h"

namespace platform {

class Component;
class Scene;

// A node of the scene graph: a name, an active flag, a transform, components and children, all
// owned. A root object is owned by its scene. See Component.h for the lifecycle order.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new root object in the scene that receives new objects: the scene being built, or else the
  // active scene.
  static GameObject& Create(std::string name);
  GameObject& CreateChild(std::string name);

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }

  GameObject* Parent() const { return _parent; }
  GameObject& Root();
  size_t ChildCount() const { return _children.size(); }
  GameObject& Child(size_t index) const { return *_children[index]; }
  // The first direct child with this name, or nullptr.
  GameObject* FindChild(std::string_view name) const;
  // Moves this object under `parent` (nullptr: a root of the parent's scene, or of its own scene),
  // keeping its local placement; refused for a parent inside this object's own subtree.
  void SetParent(GameObject* parent);

  // Adds a component; it wakes at once when this object is active (see Component.h).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Searches this object and its descendants, depth first, parent before children.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(size_t index) const { return *_components[index]; }

  // The first active object with this name in any loaded scene, or nullptr.
  static GameObject* Find(std::string_view name);

  bool IsDestroyRequested() const { return _destroyRequested; }

 protected:
  void RequestDestroy() override;

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class SceneManager;
  friend class Templates;

  GameObject(std::string name, Scene& scene, GameObject* parent, bool constructing);
  GameObject& CreateChild(std::string name, bool constructing);
  void FinishConstruction();
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActivation();
  void SetSceneRecursive(Scene& scene);
  std::unique_ptr<GameObject> DetachChild(GameObject& child);
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  std::string _name;
  Scene* _scene;
  GameObject* _parent;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  // Set while a template or scene builder is still adding to this tree, so nothing wakes half-built.
  bool _constructing = false;
  bool _destroyRequested = false;
  bool _destroying = false;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component));
  return added;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& component : _components) {
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      found.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (const auto& child : _children) {
    child->CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

}  // namespace platform
