#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/SyncHandlerManager.h"
#include "platform/Component.h"

namespace tessel {

// A framework component with two start-up phases of its own: pre-initialise, then initialise.
// `countMethodInitializeCalled` goes -1 (constructed) -> 0 (pre-initialised) -> 1 (initialised) -> 2
// (started), and grows by one with every later initialise request. Both phases run while the
// component wakes; its dispatcher is pumped when it starts and then every frame.
class SyncBehaviour : public platform::Component {
 public:
  SyncBehaviour();

  // Runs the pre-initialise phase if it has not run yet; always true.
  virtual bool Initialize();
  virtual void ProcessPreInitialize();
  virtual void ProcessInitialize();

  // Hands a call of the named method of `target` (see RegisterMethod) to the main thread at priority
  // 0; false, with nothing dispatched, when the target has no method of that name.
  bool InvokeMethodSync(SyncBehaviour& target, std::string_view method);
  // The same for a class-wide method registered with RegisterStaticMethod.
  bool InvokeMethodSync(std::string_view type, std::string_view method);
  // C++ has no reflection: the methods InvokeMethodSync may call are registered by name.
  void RegisterMethod(std::string name, std::function<void()> method);
  static void RegisterStaticMethod(std::string type, std::string method, std::function<void()> call);

  int baseIndex() const { return _baseIndex; }
  int countMethodInitializeCalled() const { return _countMethodInitializeCalled; }
  SyncHandlerManager& syncHandlerManager() { return _syncHandlerManager; }

  // The number handed to the last component made; the first gets 1.
  static int lastBaseIndex;

 protected:
  // The hooks concrete services override; the base ones do nothing and succeed.
  virtual bool OnPreInitialize() { return true; }
  virtual bool OnInitialize() { return true; }

  // Subclasses that override these call them first.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::Task InitializeRoutine();

  int _baseIndex;
  int _countMethodInitializeCalled = -1;
  SyncHandlerManager _syncHandlerManager;
  std::map<std::string, std::function<void()>, std::less<>> _methods;
};

}  // namespace tessel
