/*
 * Runs the frame loop and the life cycle of every registered component. Step advances the time
 * values, then calls starts, fixed updates, updates, tasks, tweens and late updates, and sweeps
 * the destroy queue last, so objects marked during a frame stay alive until its end. Two lists of
 * plain pointers drive the hooks: all components, and those started, in update order. Unregister
 * leaves null holes in them, which SweepDestroyed closes once no hook loop of the frame is
 * running.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace {
Engine* s_current = nullptr;
}

Engine::Engine(const ClockSource& clock) : _clock(clock), _tweens(std::make_unique<TweenManager>(_time)) {
  assert(!s_current && "one engine at a time");
  s_current = this;
  // The first Step measures its time from here. The clock is held by reference and must outlive
  // the engine.
  _startClock = _lastClock = _clock.NowSeconds();
}

Engine::~Engine() {
  _shuttingDown = true;
  // Scenes go first, while tasks and s_current still work, because component destructors reach the
  // scheduler through Engine::Current().
  _scenes.UnloadEverything();
  _tasks.Clear();
  _tweens->Clear();
  s_current = nullptr;
}

Engine& Engine::Current() {
  assert(s_current && "no engine is running");
  return *s_current;
}

bool Engine::HasCurrent() {
  return s_current != nullptr;
}

void Engine::Step() {
  // A paused engine does no frame work at all, so queued starts and destroys wait for the resume.
  if (_paused) return;
  double now = _clock.NowSeconds();
  // A clock that steps back counts as 0, and a long stall is cut to maximumDeltaTime. As
  // _lastClock still moves to now, the excess is dropped, not carried into later frames;
  // realtimeSinceStartup alone keeps it.
  double step = std::min(std::max(0.0, now - _lastClock), _time.maximumDeltaTime);
  _lastClock = now;

  ++_time.frameCount;
  _time.unscaledDeltaTime = step;
  _time.unscaledTime += step;
  _time.deltaTime = step * _time.timeScale;
  _time.time += _time.deltaTime;
  _time.realtimeSinceStartup = now - _startClock;

  _scenes.Update();
  RunStarts();

  _time.fixedAccumulator += _time.deltaTime;
  int fixedSteps = 0;
  // With a fixed step of 0.02 s, an empty accumulator and a 0.05 s frame run two steps and carry
  // 0.01 s over. The tolerance lets a step run when rounding leaves the sum a hair short.
  while (_time.fixedAccumulator + TaskScheduler::kDueTolerance >= _time.fixedDeltaTime &&
         fixedSteps < _time.maxFixedStepsPerFrame) {
    _time.fixedAccumulator -= _time.fixedDeltaTime;
    _time.fixedTime += _time.fixedDeltaTime;
    ++fixedSteps;
    ForEachStarted([](Component& c) { c.FixedUpdate(); });
  }
  // Past the cap the backlog is dropped: catching up would only make the next frame slower still.
  if (fixedSteps == _time.maxFixedStepsPerFrame) _time.fixedAccumulator = 0.0;

  ForEachStarted([](Component& c) { c.Update(); });
  _tasks.RunFrame();
  _tweens->Update();
  ForEachStarted([](Component& c) { c.LateUpdate(); });
  SweepDestroyed();
}

void Engine::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  OnPausedChanged.Raise(paused);
  if (!paused) {
    // Restarts the measurement, so the time spent paused does not show up as one long step.
    _lastClock = _clock.NowSeconds();
    // Resume handlers read the clock before the next frame does.
    _time.realtimeSinceStartup = _lastClock - _startClock;
  }
  ForEachAwake([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (_quitRequested) return;
  // Set before the hooks run, so a hook that calls Quit again does nothing.
  _quitRequested = true;
  ForEachAwake([](Component& c) { c.OnApplicationQuit(); });
}

template <typename Hook>
void Engine::ForEachStarted(Hook hook) {
  // Index loop over the count at the start: components that start later wait for the next frame.
  const size_t count = _started.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = _started[i];
    if (component && component->_activeAndEnabled) hook(*component);
  }
}

// Unlike ForEachStarted, this also reaches components that are disabled or whose object is
// inactive, provided they were woken. Slots are read by index because a hook that registers a
// component may reallocate the list.
template <typename Hook>
void Engine::ForEachAwake(Hook hook) {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = _components[i];
    if (component && component->_awoken && !component->_destroyed) hook(*component);
  }
}

void Engine::Register(Component& component) {
  component._allIndex = _components.size();
  _components.push_back(&component);
}

void Engine::Unregister(Component& component) {
  if (component._allIndex != Component::kNotListed) {
    // The slot is emptied, not erased, so the other stored indices and any loop in progress stay
    // valid. Resetting the index makes a second call harmless.
    _components[component._allIndex] = nullptr;
    component._allIndex = Component::kNotListed;
    ++_componentHoles;
  }
  if (component._startedIndex != Component::kNotListed) {
    _started[component._startedIndex] = nullptr;
    component._startedIndex = Component::kNotListed;
    ++_startedHoles;
  }
}

void Engine::Activate(Component& component) {
  if (component._destroyed || !component._gameObject->activeInHierarchy()) return;
  if (!component._awoken) {
    // Set before the hook, so that enabling from inside Awake cannot wake the component twice.
    // Such a call may already have run OnEnable, which the _activeAndEnabled test below then
    // notices.
    component._awoken = true;
    component.Awake();
    // Awake may have deactivated the object or disabled the component.
    if (component._destroyed || !component._gameObject->activeInHierarchy()) return;
  }
  if (component._enabled && !component._activeAndEnabled) {
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    component._activeAndEnabled = true;
    component.OnEnable();
    QueueStart(component);
  }
}

void Engine::Deactivate(Component& component, bool objectDeactivated) {
  if (component._activeAndEnabled) {
    component._activeAndEnabled = false;
    component.OnDisable();
  }
  // SetEnabled and DestroyNow pass false: disabling leaves tasks running, and destruction drops
  // them itself after OnDestroy.
  if (objectDeactivated) _tasks.StopAll(component);
}

void Engine::QueueStart(Component& component) {
  if (component._started || component._startQueued) return;
  component._startQueued = true;
  _startQueue.emplace_back(component);
}

void Engine::RunStarts() {
  // Components created inside a Start start in this same phase, hence the outer loop.
  while (!_startQueue.empty()) {
    std::vector<Handle<Component>> queue;
    // Swapping lets Start hooks queue more components without disturbing the vector being walked.
    queue.swap(_startQueue);
    for (const Handle<Component>& handle : queue) {
      Component* component = handle.Get();
      if (!component) continue;
      // Cleared before the checks, so a component skipped here for being disabled can be queued
      // again when it is next enabled.
      component->_startQueued = false;
      if (component->_started || !component->_activeAndEnabled || component->_destroyed) continue;
      component->_started = true;
      component->_startedIndex = _started.size();
      _started.push_back(component);
      component->Start();
    }
  }
}

void Engine::QueueDestroy(Object& object) {
  _destroyQueue.push_back(object.Id());
}

void Engine::SweepDestroyed() {
  // OnDestroy may destroy more, hence the outer loop.
  while (!_destroyQueue.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(_destroyQueue);
    for (ObjectId id : queue) {
      // Ids are queued, not pointers, since destroying a parent also frees children queued behind
      // it. When the lookup gives null, both casts give null and the entry is skipped.
      Object* object = Object::Find(id);
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*gameObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyNow(*component);
      }
    }
  }
  if (_componentHoles > 0) {
    // Erasing keeps the order, and with it the update order, but shifts positions: in A, hole, C
    // the last moves from index 2 to 1, so the stored indices are rewritten.
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_allIndex = i;
    _componentHoles = 0;
  }
  if (_startedHoles > 0) {
    std::erase(_started, nullptr);
    for (size_t i = 0; i < _started.size(); ++i) _started[i]->_startedIndex = i;
    _startedHoles = 0;
  }
}

void Engine::DestroyNow(GameObject& object) {
  if (object._destroying) return;
  object._destroying = true;
  object.RefreshActivation();  // OnDisable, parent first
  CallOnDestroy(object);       // OnDestroy, children first
  // Takes ownership from the parent, or from the scene for a root, so the object is freed here,
  // after all its hooks have run.
  std::unique_ptr<GameObject> owned =
      object._parent ? object._parent->DetachChild(object) : object._scene->Release(object);
  owned.reset();
}

void Engine::CallOnDestroy(GameObject& object) {
  object._destroying = true;
  for (size_t i = 0; i < object._children.size(); ++i) CallOnDestroy(*object._children[i]);
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& component = *object._components[i];
    if (component._destroyed) continue;
    component._destroyed = true;
    if (component._awoken) component.OnDestroy();
    // Comes after OnDestroy so that delayed calls scheduled by that hook are dropped as well.
    _tasks.DropAll(component);
    Unregister(component);
  }
}

void Engine::DestroyNow(Component& component) {
  if (component._destroyed) return;
  Deactivate(component, false);
  component._destroyed = true;
  if (component._awoken) component.OnDestroy();
  _tasks.DropAll(component);
  Unregister(component);
  auto& owned = component._gameObject->_components;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  // Erasing frees the component, so this must stay the last step: the reference is dead
  // afterwards.
  if (it != owned.end()) owned.erase(it);
}

}  // namespace platform
