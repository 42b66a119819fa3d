/*
 * Keeps the installed clocks in one function-local static, built on first use; a null passed to
 * Install becomes the real clocks, so Current always has an object.
 */
#include "platform/SystemClocks.h"

#include "platform/RealSystemClocks.h"

namespace platform {
namespace {

std::unique_ptr<SystemClocks>& Installed() {
  static std::unique_ptr<SystemClocks> clocks = std::make_unique<RealSystemClocks>();
  return clocks;
}

}  // namespace

SystemClocks& SystemClocks::Current() {
  return *Installed();
}

void SystemClocks::Install(std::unique_ptr<SystemClocks> clocks) {
  Installed() = clocks ? std::move(clocks) : std::make_unique<RealSystemClocks>();
}

}  // namespace platform
