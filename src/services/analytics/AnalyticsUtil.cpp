/*
 * Builds the analytics service and carries the result of the dependency check from a worker thread
 * to the main thread. The check starts in the pre-initialise step, and the two systems start in
 * the step after it. A provider that needs the app leaves a callback, which runs at once or from a
 * later Update. The worker uses members of this object, so it is joined before they go away.
 */
#include "services/analytics/AnalyticsUtil.h"

#include <memory>

#include "foundation/DebugUtil.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/SdkAnalyticsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"

namespace brickvale {

AnalyticsUtil::AnalyticsUtil() {
  _provider.AddProvider(std::make_unique<SdkAnalyticsProvider>(*this));
  _provider.AddProvider(std::make_unique<SocialAnalyticsProvider>());
  _provider.AddProvider(std::make_unique<AttributionAnalyticsProvider>());
}

AnalyticsUtil::~AnalyticsUtil() {
  JoinDependencyCheck();
}

void AnalyticsUtil::RegisterTemplate() {
  platform::Templates::Register(kClassName,
                                [](platform::GameObject& root) { root.AddComponent<AnalyticsUtil>(); });
}

// The worker gets its own copy of the status, so a later SetDependencyStatus cannot change a check
// that is already running.
bool AnalyticsUtil::OnPreInitialize() {
  // Like the phone's, the check answers from a thread of its own.
  _taskSdkSync = std::thread([this, status = _dependencyStatus] {
    if (status != "available") {
      tessel::DebugUtil::print("[AnalyticsUtil] Could not resolve all the analytics dependencies: " + status);
      return;
    }
    _sdkAppName = kDefaultAppName;
    _sdkInitCompleted.store(true, std::memory_order_release);
  });
  return true;
}

bool AnalyticsUtil::OnInitialize() {
  _provider.Initialize();
  _local.Initialize();
  platform::Log::Line("[AnalyticsUtil] initialize Ended.");
  return true;
}

// A non-null result also means the name is completely written, since the acquire load pairs with
// the worker's release store.
const std::string* AnalyticsUtil::sdkApp() const {
  return _sdkInitCompleted.load(std::memory_order_acquire) ? &_sdkAppName : nullptr;
}

void AnalyticsUtil::CreateSdkApp(std::function<void(bool)> result) {
  if (sdkApp()) {
    result(true);
    return;
  }
  _waitingForSdkApp.push_back(std::move(result));
}

void AnalyticsUtil::Update() {
  SingletonDynamicManager::Update();
  if (_waitingForSdkApp.empty() || !sdkApp()) return;
  // Moving the list out first means each callback runs once, and the loop is not disturbed if a
  // callback changes the member list.
  auto waiting = std::move(_waitingForSdkApp);
  _waitingForSdkApp.clear();
  for (auto& result : waiting) result(true);
}

void AnalyticsUtil::OnApplicationQuit() {
  sdkAppDestoryEvent.Raise(true);
  JoinDependencyCheck();
}

void AnalyticsUtil::OnDestroy() {
  JoinDependencyCheck();
  // Callbacks still waiting are dropped without being called.
  _waitingForSdkApp.clear();
}

void AnalyticsUtil::JoinDependencyCheck() {
  // Quit, destroy and the destructor all come through here, so a thread that never started or is
  // already joined must be skipped: joining it again would throw, and destroying it unjoined would
  // end the program.
  if (_taskSdkSync.joinable()) _taskSdkSync.join();
}

}  // namespace brickvale
