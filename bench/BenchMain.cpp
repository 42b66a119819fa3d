#include <benchmark/benchmark.h>

#include "platform/Log.h"

namespace {

// The benchmarks measure the game, not the terminal: keep log lines off stderr.
[[maybe_unused]] const bool kQuietLog = [] {
  platform::Log::SetStderrEnabled(false);
  return true;
}();

}  // namespace
