#pragma once

#include <memory>
#include <vector>

#include "platform/ClockSource.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/SceneManager.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"

namespace platform {

class TweenManager;

// The running game: scenes, time, tasks and the frame. One engine runs at a time (tests make one per
// test); the scene graph, Time and SceneManager::Current reach it. Main thread only.
//
// One frame (Step), in this order:
//  1. read the clock once and advance Time;
//  2. queued scene loads and unloads;
//  3. Start for components that are ready for it;
//  4. FixedUpdate, once per fixed step the accumulated time holds (at most maxFixedStepsPerFrame);
//  5. Update;
//  6. tasks whose wait is over, then delayed calls that are due;
//  7. tweens (TweenManager), so LateUpdate sees where they put things this frame;
//  8. LateUpdate;
//  9. objects and components destroyed during the frame are taken apart (OnDisable, OnDestroy).
class Engine {
 public:
  explicit Engine(const ClockSource& clock);
  // Takes every scene apart, the persistent one included, as a quit does.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  void Step();

  // The application going to the background and back: OnApplicationPause reaches every woken
  // component. No frame runs while paused, and the time spent away never shows up as a frame's step.
  void SetPaused(bool paused);
  // Raised by SetPaused before the components hear of it: true going to the background, false back.
  static inline Event<bool> OnPausedChanged;
  bool IsPaused() const { return _paused; }
  // OnApplicationQuit, once, to every woken component; the frame loop stops after this frame.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }

  SceneManager& Scenes() { return _scenes; }
  TaskScheduler& Tasks() { return _tasks; }
  TimeState& TimeData() { return _time; }
  TweenManager& Tweening() { return *_tweens; }
  const ClockSource& Clock() const { return _clock; }

  // Class-wide look-up: the first component of type T on an active object (any object with
  // includeInactive), in creation order; nullptr when none.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Live components, for diagnostics and benchmarks.
  size_t ComponentCount() const { return _components.size(); }

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneManager;
  friend class Scene;

  void Register(Component& component);
  void Unregister(Component& component);
  // Wakes and enables a component whose object is active in the hierarchy, as far as it is not yet.
  void Activate(Component& component);
  void Deactivate(Component& component, bool objectDeactivated);
  void QueueStart(Component& component);
  void QueueDestroy(Object& object);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void CallOnDestroy(GameObject& object);
  void RunStarts();
  void SweepDestroyed();
  template <typename Hook>
  void ForEachStarted(Hook hook);
  template <typename Hook>
  void ForEachAwake(Hook hook);

  const ClockSource& _clock;
  TimeState _time;
  TaskScheduler _tasks{_time};
  std::unique_ptr<TweenManager> _tweens;
  std::vector<Component*> _components;  // every live component, in creation order (holes swept)
  std::vector<Component*> _started;     // components that have started, in start order (holes swept)
  std::vector<Handle<Component>> _startQueue;
  std::vector<ObjectId> _destroyQueue;
  double _startClock = 0.0;
  double _lastClock = 0.0;
  size_t _componentHoles = 0;
  size_t _startedHoles = 0;
  bool _paused = false;
  bool _quitRequested = false;
  bool _shuttingDown = false;
  // Declared last: scenes are taken apart first, while everything above still works.
  SceneManager _scenes;
};

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) {
  for (Component* component : Current()._components) {
    if (!component) continue;
    if (auto* typed = dynamic_cast<T*>(component)) {
      if (includeInactive || component->gameObject().activeInHierarchy()) return typed;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Component* component : Current()._components) {
    if (!component) continue;
    if (auto* typed = dynamic_cast<T*>(component)) {
      if (includeInactive || component->gameObject().activeInHierarchy()) found.push_back(typed);
    }
  }
  return found;
}

}  // namespace platform
