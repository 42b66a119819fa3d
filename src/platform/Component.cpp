/*
 * Passes a component's requests on to the running engine: enabling goes to its Activate and
 * Deactivate, coroutines and delayed calls to its task scheduler, destruction to its queue. The
 * component itself keeps the flags that decide whether such a request applies yet. The accessors
 * read through the owner pointer, so they need a component already attached to an object.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

Component::~Component() {
  // Normally the engine has already let go (DestroyNow); this covers components of objects that were
  // taken apart without hooks, such as ones added during their own object's OnDestroy.
  if (_allIndex != kNotListed && Engine::HasCurrent()) {
    Engine::Current().Tasks().DropAll(*this);
    Engine::Current().Unregister(*this);
  }
}

Transform& Component::transform() const {
  return _gameObject->transform();
}

const std::string& Component::name() const {
  return _gameObject->name();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before Awake the flag is merely recorded; Engine::Activate reads it once the component has
  // been woken.
  if (!_awoken || _destroyed) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    engine.Activate(*this);
  } else {
    engine.Deactivate(*this, false);
  }
}

TaskHandle Component::StartCoroutine(Task task) {
  // The test is on the object, not the component, so a disabled component of an active object can
  // still start tasks.
  if (!_gameObject->activeInHierarchy() || _destroyed) {
    Log::Line("[Task] cannot start a task on " + name() + ": the object is inactive");
    return {};
  }
  return Engine::Current().Tasks().Start(*this, std::move(task));
}

void Component::StopCoroutine(TaskHandle handle) {
  Engine::Current().Tasks().Stop(handle);
}

void Component::StopAllCoroutines() {
  Engine::Current().Tasks().StopAll(*this);
}

void Component::Invoke(std::string name, double delaySeconds, std::function<void()> call) {
  Engine::Current().Tasks().Invoke(*this, std::move(name), delaySeconds, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delaySeconds, double rateSeconds,
                                std::function<void()> call) {
  // A rate of 0 is what Invoke passes for a single call, so it cannot mean repetition.
  if (rateSeconds <= 0.0) {
    Log::Line("[Task] InvokeRepeating on " + this->name() + " needs a rate above 0; not started");
    return;
  }
  Engine::Current().Tasks().Invoke(*this, std::move(name), delaySeconds, rateSeconds, std::move(call));
}

void Component::CancelInvoke() {
  Engine::Current().Tasks().CancelInvoke(*this, nullptr);
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().Tasks().CancelInvoke(*this, &name);
}

bool Component::IsInvoking() const {
  return Engine::Current().Tasks().IsInvoking(*this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().Tasks().IsInvoking(*this, &name);
}

void Component::RequestDestroy() {
  if (_destroyRequested) return;
  // Keeps a second request from queueing the same id again; the component lives on until the
  // engine sweeps the queue.
  _destroyRequested = true;
  Engine::Current().QueueDestroy(*this);
}

}  // namespace platform
