#include "foundation/DebugUtil.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Log.h"

namespace tessel {
namespace {

constexpr int kMaxFrames = 64;

std::string MethodName(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_sname == nullptr) return "?";
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
  // C functions and other unmangled names do not demangle; their raw name is the method name.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.dli_sname);
}

// Captures the stack and finds where printStack's caller begins in it. Kept out of line so that the
// address it returns to lies inside printStack: counting frames instead would go wrong wherever a
// sanitizer's interceptor of backtrace adds frames of its own.
[[gnu::noinline]] int CaptureStack(void** frames, int capacity, int& firstCallerFrame) {
  const int count = backtrace(frames, capacity);
  void* const insidePrintStack = __builtin_return_address(0);
  firstCallerFrame = 0;
  for (int i = 0; i < count; ++i) {
    if (frames[i] == insidePrintStack) {
      firstCallerFrame = i + 1;
      break;
    }
  }
  return count;
}

std::string Tagged(std::string_view tag, std::string_view text) {
  std::string line;
  line.reserve(tag.size() + text.size() + 2);
  line.append("[").append(tag).append("]").append(text);
  return line;
}

}  // namespace

void DebugUtil::print(std::string_view text) {
  platform::Log::Line(Tagged(kProductName, text));
}

void DebugUtil::printStack(std::string_view text) {
  platform::Log::Line(Tagged(kInstallerName, text));
  platform::Log::Line("-------------------- stack list start ------------------");
  void* frames[kMaxFrames];
  int first = 0;
  const int count = CaptureStack(frames, kMaxFrames, first);
  for (int i = first; i < count; ++i) {
    // A return address points just past its call instruction, which may already belong to the next
    // function; one byte back lies inside the call.
    void* callSite = static_cast<char*>(frames[i]) - 1;
    platform::Log::Line("   [" + std::to_string(i - first) + "] <" + MethodName(callSite) +
                        "> File:? (line:?)");
  }
  platform::Log::Line("-------------------- stack list end  ------------------");
}

}  // namespace tessel
