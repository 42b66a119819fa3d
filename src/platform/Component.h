#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Task.h"

namespace platform {

class GameObject;
class Transform;

// A behaviour attached to a game object. The engine calls the lifecycle hooks below, always on the
// main thread. The order, which the whole game relies on:
//
//  - Awake: once, when the component's object is first active in the hierarchy: at once if it is
//    added to an active object, otherwise when the object (or an ancestor) is activated or its scene
//    has finished building. A whole tree is woken parent first, each object's components in the order
//    they were added; every component gets Awake and then (if enabled) OnEnable before the next one.
//  - OnEnable / OnDisable: each time the component becomes active-and-enabled, or stops being so.
//  - Start: once, at the beginning of the first frame in which the component is active and enabled,
//    before any FixedUpdate or Update of that frame. A component created during a frame's updates gets
//    its Start at the beginning of the next frame: it receives no FixedUpdate, Update or LateUpdate in
//    the frame it was created in. Components created inside a Start get their own Start in the same phase.
//  - Each frame: FixedUpdate (zero or more fixed steps), Update, then the tasks and delayed calls that
//    are due, then the tweens, then LateUpdate; components in the order they started.
//  - OnDestroy: at the end of the frame in which Destroy was called (after OnDisable), children before
//    their parent. Only components that were woken get it. Their tasks and delayed calls end right after.
//  - OnApplicationPause(true/false) when the application goes to the background and back;
//    OnApplicationQuit once before shutdown; both to every woken component.
//
// Deactivating a game object stops the tasks of its components (disabling one component does not).
class Component : public Object {
 public:
  ~Component() override;

  // The owner. Not available in the constructor: use Awake.
  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _activeAndEnabled; }

  // Starts a task bound to this component and runs it up to its first wait before returning.
  // Refused (logged, empty handle) when the object is inactive.
  TaskHandle StartCoroutine(Task task);
  void StopCoroutine(TaskHandle handle);
  void StopAllCoroutines();

  // Calls `call` after `delaySeconds` of game time; repeating calls come every `rateSeconds` after that.
  // The name identifies the call for CancelInvoke and IsInvoking. Delayed calls keep running while the
  // component is disabled and end with it.
  void Invoke(std::string name, double delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, double delaySeconds, double rateSeconds, std::function<void()> call);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  template <typename T>
  T* GetComponent() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  void RequestDestroy() override;

 private:
  friend class GameObject;
  friend class Engine;

  static constexpr size_t kNotListed = static_cast<size_t>(-1);

  GameObject* _gameObject = nullptr;
  size_t _allIndex = kNotListed;      // place in the engine's list of components
  size_t _startedIndex = kNotListed;  // place in the engine's update order, once started
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _activeAndEnabled = false;
  bool _destroyRequested = false;
  bool _destroyed = false;
};

}  // namespace platform

#include "platform/GameObject.h"

namespace platform {

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace platform
