/*
 * Keeps one process-wide utility behind a mutex, so installing and fetching it may happen on
 * different threads.
 */
#include "platform/NativeSystemUtility.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<NativeSystemUtility> utility;
};

Installed& InstalledUtility() {
  static Installed state;
  return state;
}

}  // namespace

std::shared_ptr<NativeSystemUtility> NativeSystemUtility::getSingletonAndCreate() {
  Installed& state = InstalledUtility();
  std::lock_guard lock(state.mutex);
  // Returned as a copy of the shared_ptr, which keeps the caller's utility alive if another is
  // installed meanwhile.
  return state.utility;
}

void NativeSystemUtility::Install(std::shared_ptr<NativeSystemUtility> utility) {
  Installed& state = InstalledUtility();
  std::lock_guard lock(state.mutex);
  state.utility = std::move(utility);
}

}  // namespace platform
