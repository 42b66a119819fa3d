#include "services/application/ApplicationManager.h"

#include "foundation/SystemUtil.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsUtil.h"

namespace brickvale {

bool ApplicationManager::OnPreInitialize() {
  tessel::SystemUtil::SingletonAndCreate(true, true);
  AnalyticsUtil::SingletonAndCreate(true, true);
  return true;
}

bool ApplicationManager::OnInitialize() {
  platform::Log::Line("ApplicationManager Initialize ...");
  return true;
}

}  // namespace brickvale
