#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/SingletonDynamicManager.h"
#include "platform/Event.h"
#include "services/analytics/AnalyticsSystemLocal.h"
#include "services/analytics/AnalyticsSystemProvider.h"

namespace brickvale {

// The analytics service, made from its template by the application service and kept for the run.
// It owns the fan-out (the analytics, social and attribution providers, in that order) and the local
// system. The analytics provider waits for the service's dependency check, which completes on a
// worker thread; the result is published to the main thread, which polls it once a frame.
class AnalyticsUtil : public tessel::SingletonDynamicManager<AnalyticsUtil> {
 public:
  static constexpr const char* kClassName = "AnalyticsUtil";
  static constexpr const char* kDefaultAppName = "[DEFAULT]";

  AnalyticsUtil();
  ~AnalyticsUtil() override;

  // Registers the template the service is made from.
  static void RegisterTemplate();
  // What the local service's dependency check answers from now on: "available" (the default) lets
  // the analytics provider start; anything else keeps it from starting for the run, as on a phone
  // without the services the analytics need.
  static void SetDependencyStatus(std::string status) { _dependencyStatus = std::move(status); }

  tessel::AnalyticsSystemProvider& provider() { return _provider; }
  tessel::AnalyticsSystemLocal& local() { return _local; }

  // Calls `result(true)` once the dependency check has passed and the app instance exists: at once
  // when it already does, otherwise on the frame it appears. It never reports false; after a failed
  // check it never calls.
  void CreateSdkApp(std::function<void(bool)> result);
  // The app instance's name once the check has passed, else nullptr.
  const std::string* sdkApp() const;

  // Raised with true when the application quits.
  platform::Event<bool> sdkAppDestoryEvent;

 protected:
  bool OnPreInitialize() override;
  bool OnInitialize() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void JoinDependencyCheck();

  tessel::AnalyticsSystemProvider _provider;
  tessel::AnalyticsSystemLocal _local;
  std::thread _taskSdkSync;
  // Written by the check's thread: the name first, then the flag with release order; the main thread
  // reads the flag with acquire order before it reads the name.
  std::string _sdkAppName;
  std::atomic<bool> _sdkInitCompleted{false};
  std::vector<std::function<void(bool)>> _waitingForSdkApp;

  static inline std::string _dependencyStatus = "available";
};

}  // namespace brickvale
