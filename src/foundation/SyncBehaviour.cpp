/*
 * Takes a component through its two start-up phases and passes named calls to its dispatcher. A
 * counter guards the phases, so repeated requests do not run a hook twice. Named calls are looked
 * up in a per-object or a class-wide table, then handed to the dispatcher that Start and Update
 * pump.
 */
#include "foundation/SyncBehaviour.h"

#include "platform/Handle.h"
#include "platform/TaskWaits.h"

namespace tessel {
namespace {

using StaticMethods = std::map<std::string, std::function<void()>, std::less<>>;

StaticMethods& TheStaticMethods() {
  static StaticMethods methods;
  return methods;
}

std::string StaticKey(std::string_view type, std::string_view method) {
  return std::string(type) + "." + std::string(method);
}

}  // namespace

int SyncBehaviour::lastBaseIndex = 0;

SyncBehaviour::SyncBehaviour() : _baseIndex(++lastBaseIndex) {}

bool SyncBehaviour::Initialize() {
  if (_countMethodInitializeCalled < 0) ProcessPreInitialize();
  return true;
}

void SyncBehaviour::ProcessPreInitialize() {
  if (_countMethodInitializeCalled < 0) {
    // The count moves before the hook runs, so a hook that calls Initialize again does not
    // re-enter this phase.
    _countMethodInitializeCalled = 0;
    OnPreInitialize();
  }
}

void SyncBehaviour::ProcessInitialize() {
  // While the count is still -1 neither branch applies, and the request has no effect.
  if (_countMethodInitializeCalled == 0) {
    _countMethodInitializeCalled = 1;
    OnInitialize();
  } else if (_countMethodInitializeCalled > 0) {
    ++_countMethodInitializeCalled;
  }
}

void SyncBehaviour::Awake() {
  // If Initialize was called before waking, the count is already 0 and no routine starts; Start
  // then runs the initialise phase.
  if (_countMethodInitializeCalled < 0) {
    ProcessPreInitialize();
    StartCoroutine(InitializeRoutine());
  }
}

// The first step runs inside Awake, so both phases are done by the time the component is awake; the
// routine only lingers when a subclass holds pre-initialisation back.
platform::Task SyncBehaviour::InitializeRoutine() {
  while (true) {
    if (_countMethodInitializeCalled <= 0) ProcessInitialize();
    co_await platform::NextFrame();
    if (_countMethodInitializeCalled > 0) co_return;
  }
}

void SyncBehaviour::Start() {
  ProcessInitialize();
  _syncHandlerManager.onStart();
  _syncHandlerManager.onUpdate();
}

void SyncBehaviour::Update() {
  _syncHandlerManager.onUpdate();
}

void SyncBehaviour::RegisterMethod(std::string name, std::function<void()> method) {
  // Registering a name again replaces the earlier method.
  _methods[std::move(name)] = std::move(method);
}

void SyncBehaviour::RegisterStaticMethod(std::string type, std::string method, std::function<void()> call) {
  TheStaticMethods()[StaticKey(type, method)] = std::move(call);
}

bool SyncBehaviour::InvokeMethodSync(SyncBehaviour& target, std::string_view method) {
  if (!target._methods.contains(method)) return false;
  // Looked up again when the call runs: the target may be gone by then.
  platform::Handle<SyncBehaviour> handle(target);
  // The name is copied into the call because the caller's string_view may not last until it runs.
  return _syncHandlerManager.SyncCallMethod(std::string(method), [handle, name = std::string(method)] {
    SyncBehaviour* live = handle.Get();
    if (!live) return;
    auto it = live->_methods.find(name);
    if (it != live->_methods.end()) it->second();
  });
}

bool SyncBehaviour::InvokeMethodSync(std::string_view type, std::string_view method) {
  auto it = TheStaticMethods().find(StaticKey(type, method));
  if (it == TheStaticMethods().end()) return false;
  // There is no target to check later, so whatever the registered function captured must still be
  // valid when it runs.
  return _syncHandlerManager.SyncCallMethod(std::string(method), it->second);
}

}  // namespace tessel
